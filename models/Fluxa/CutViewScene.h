#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

class QPainter;

// What the cut view shows that stays the same from tick to tick: the white
// ground, the grid with its millimetre numbers, the two cut lines, the coil
// body and its winding. Painted once into an image and drawn from there until
// something it is painted from changes.
class CutViewScene {
public:
    // Everything the scene is painted from.
    struct Look {
        QSize size;
        qreal devicePixelRatio = 1.0;
        QFont font;
        float radius = 0.0f;
        float length = 0.0f;
        float density = 0.0f;
        float rPlot = 0.0f;
        float zPlot = 0.0f;
        QColor verticalLineColor;
        QColor horizontalLineColor;

        bool operator==(const Look& other) const;
        bool operator!=(const Look& other) const { return !(*this == other); }
    };

    // The drawing square of a view of that size, 4 model units (400 mm)
    // across: its side, its left edge and half its side, in pixels.
    struct Square {
        int side;
        int xoff;
        float half;
    };
    static Square drawingSquare(QSize size);

    // Draws the scene of the look at the painter's origin, painting it anew
    // only when the look differs from the last one.
    void draw(QPainter& painter, const Look& look);

private:
    static void paint(QPainter& painter, const Look& look);

    Look painted;
    QImage image;
};
