/*
 * Maps a slider value v to 840000 / (v + 1200) nm, so 500 gives about 494.1 nm.
 */
#include "SliderScales.h"

double wavelengthFromSlider(int value)
{
    return 840000.0 / (value + 1200.0);
}
