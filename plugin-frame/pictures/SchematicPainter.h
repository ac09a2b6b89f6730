#pragma once

#include <QPainter>
#include <QPointF>
#include <QString>

class QPaintDevice;

// Draws circuit diagrams in the style of a physics textbook: black wires on
// white, resistors as boxes, plates for capacitors and sources, half-turns
// for coils. Wires are drawn first; an element then covers its own stretch of
// wire, centred on the given point along the given direction.
class SchematicPainter {
public:
    explicit SchematicPainter(QPaintDevice& device);

    void wire(std::initializer_list<QPointF> points);
    void resistor(QPointF centre, Qt::Orientation along);
    void capacitor(QPointF centre, Qt::Orientation along);
    void coil(QPointF centre, Qt::Orientation along);
    // A DC source; the long (positive) plate faces `positiveTowards`.
    void source(QPointF centre, Qt::Orientation along, QPointF positiveTowards);
    // A key lever from its pivot to `leverEnd`.
    void lever(QPointF pivot, QPointF leverEnd);
    void junction(QPointF point);
    void contact(QPointF point);
    // An element's name in italics with an optional subscript, e.g. R with 1.
    void label(QPointF baseLeft, const QString& name, const QString& subscript = QString());
    void text(QPointF baseLeft, const QString& line, int pixelSize);

private:
    void cover(QPointF centre, Qt::Orientation along, double length);

    QPainter painter;
    QPen linePen;
};
