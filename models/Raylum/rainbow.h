#pragma once

#include <QWidget>

class LensBench;
class SpaceVector;

// The optical bench: axis and lens plane, the ray paths, the lens outline,
// on request the normal and tangent marks and the reverse rays, and a red
// cross with a read-out of its place in centimetres. A left-button drag pans
// the drawing; any other button places the cross. The input handlers only
// change fields: the window's timer repaints.
class rainbow : public QWidget {
    Q_OBJECT

public:
    explicit rainbow(const LensBench& bench, QWidget* parent = nullptr);

public slots:
    // "toogle" as the slots have always been named (the window connects them).
    void toogleShowNormals(bool isShown);
    void toogleShowReverseRays(bool isShown);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint toPixel(double x, double y) const;
    QPoint toPixel(const SpaceVector& v) const;
    QString readOut() const;
    void drawPaths(QPainter& painter) const;
    void drawOutline(QPainter& painter) const;
    void drawMarks(QPainter& painter) const;
    void drawReverseRays(QPainter& painter) const;
    void drawCross(QPainter& painter) const;

    const LensBench& bench;
    bool showNormals = false;
    bool showReverseRays = false;
    int panX = 0;
    bool dragging = false;
    int cursorX = 0;
    int cursorY = 0;
    int dragX = 0;
    int sideY = 1;
    int sideX = 1;
};
