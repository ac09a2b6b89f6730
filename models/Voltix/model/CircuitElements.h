#pragma once

// The element values of a circuit, scaled from the integer positions of the
// window's four element sliders.
struct CircuitElements {
    double voltage;      // source voltage in volts
    double secondValue;  // coil circuit: R2 in ohms; otherwise the capacitance in farads
    double inductance;   // in henries
    double resistance;   // R (R1 in the coil circuit) in ohms

    static CircuitElements fromSliders(int voltage, int capacitanceOrR2, int inductance, int resistance, bool coil);
};
