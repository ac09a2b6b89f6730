/*
 * Grabs a widget's painting as an image and counts the pixels that pass a colour test, such as the
 * marker's red.
 */
#include "PixelColours.h"

#include <QWidget>

QImage grabbedImage(QWidget& widget)
{
    return widget.grab().toImage();
}

int countPixels(const QImage& image, const std::function<bool(QColor)>& test, QRect area)
{
    // A null area means the whole image; any other area is cut to the image, so pixelColor stays
    // in range.
    const QRect within = area.isNull() ? image.rect() : area.intersected(image.rect());
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            count += test(image.pixelColor(x, y));
    }
    return count;
}

bool isMarkerRed(QColor colour)
{
    // Red above 200 with green and blue below 80.
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
}
