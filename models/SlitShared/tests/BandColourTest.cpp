// The band's colour of the light at a wavelength, scaled by the band value.
#include "BandColour.h"

#include <gtest/gtest.h>

TEST(BandColour, FollowsTheSpectrumAndFadesToBlack)
{
    const struct {
        double wavelength;
        double value;
        int red, green, blue;
    } cases[] = {
        {541.0, 1.0, 0, 255, 0},               // the middle of the scale: pure green
        {840000.0 / 1201.0, 1.0, 252, 2, 0},   // the slider's red end, 699.4 nm
        {840000.0 / 2200.0, 1.0, 0, 1, 253},   // its violet end, 381.8 nm
        {840000.0 / 1700.0, 1.0, 0, 180, 74},  // the default 494 nm: blue-green
        {620.0, 1.0, 125, 129, 0},             // orange: red and green
        {541.0, 0.5, 0, 127, 0},               // half the brightness
        {699.4, 0.0, 0, 0, 0},                 // no light: black
        {381.8, 0.0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const BandColour colour = bandColour(c.wavelength, c.value);
        EXPECT_EQ(colour.red, c.red) << c.wavelength << " nm, " << c.value;
        EXPECT_EQ(colour.green, c.green) << c.wavelength << " nm, " << c.value;
        EXPECT_EQ(colour.blue, c.blue) << c.wavelength << " nm, " << c.value;
    }
}

TEST(BandColour, ChannelsStayWithinTheirRange)
{
    // Beyond the scale's ends and above full brightness nothing leaves 0 to 255.
    for (double wavelength : {300.0, 381.0, 701.0, 800.0})
        for (double value : {0.0, 1.0, 1.5}) {
            const BandColour colour = bandColour(wavelength, value);
            for (int channel : {colour.red, colour.green, colour.blue}) {
                EXPECT_GE(channel, 0) << wavelength << " nm, " << value;
                EXPECT_LE(channel, 255) << wavelength << " nm, " << value;
            }
        }
}
