#pragma once
// The table of the three oscillograms as exported: a header with the
// probes' heights, then one row per sample of the first series given, every
// line ended by CR LF, cells separated by tabs, numbers in the user's format.

#include <string>

namespace nodalis {

class FastLineSeries;
class NumberFormat;

class OscillogramTable {
public:
    struct Column {
        const std::string& height;  // the probe's text
        const FastLineSeries& series;
    };

    // Columns in the order of the file: probe 2, probe 1, probe 0.
    static std::string build(const Column (&columns)[3], const NumberFormat& format);
};

}  // namespace nodalis
