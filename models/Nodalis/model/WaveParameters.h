#pragma once
// The parameters of one tick of the string model, as the model uses them.

namespace nodalis {

struct WaveParameters {
    double amplitude = 0;       // source amplitude
    double omega = 0;           // angular frequency of the source, 1/s
    double speed = 1;           // wave speed, m/s
    double attenuation = 0;     // 1/m
    double reflectionUp = 0;    // reflection coefficient at the upper end
    double reflectionDown = 0;  // reflection coefficient at the lower end
    double length = 1;          // string length, m
    double tickTime = 0;        // time the front advances per tick, s
};

}  // namespace nodalis
