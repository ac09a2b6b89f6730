#pragma once
// The parameter labels of the slit model windows, numbers always with ".".

#include <QString>

// "Ширина щели d = 20.000 мкм : " for the width in µm.
QString holeWidthLabel(double holeWidth);
// "Длина волны падающего света (494 нм) : " for the wavelength slider's value.
QString wavelengthLabel(int sliderValue);
// "Точек на графике (500 шт.) : " for the point-count slider's value.
QString pointCountLabel(int sliderValue);
