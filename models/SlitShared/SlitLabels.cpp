/*
 * Builds the parameter labels' texts from the slit width and from the wavelength and point-count
 * sliders, formatting the numbers with asprintf.
 */
#include "SlitLabels.h"

#include "SliderScales.h"

QString holeWidthLabel(double holeWidth)
{
    return QStringLiteral("Ширина щели d = ") + QString::asprintf("%4.3f", holeWidth) + QStringLiteral(" мкм : ");
}

QString wavelengthLabel(int sliderValue)
{
    return QStringLiteral("Длина волны падающего света (") +
           QString::asprintf("%3.0f", wavelengthFromSlider(sliderValue)) + QStringLiteral(" нм) : ");
}

QString pointCountLabel(int sliderValue)
{
    // %f reads a double, so the int slider value is converted before it is formatted.
    return QStringLiteral("Точек на графике (") + QString::asprintf("%3.0f", static_cast<double>(sliderValue)) +
           QStringLiteral(" шт.) : ");
}
