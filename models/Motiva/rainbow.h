#pragma once

#include <QImage>
#include <QPointF>
#include <QVector>
#include <QWidget>

// The scene: the river with its banks, the ground under the ball, or a dark
// field for the oscillations, with the trajectory drawn point by point and a
// small circle on its last point.
//
// The drawn trajectory is kept in a picture that takes only the points added
// since the last paint; a paint shows the picture and draws the circle on
// top. The picture is drawn anew when the trajectory is emptied, the system
// changes or the size changes, so that it always equals a drawing of the
// whole trajectory.
class rainbow : public QWidget {
    Q_OBJECT

public:
    explicit rainbow(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // 0 no system, 1 boat, 2 throw, 3 oscillations.
    int mode() const { return sceneMode; }
    void setMode(int mode);

    const QVector<QPointF>& trajectory() const { return points; }
    void clearTrajectory();

public slots:
    // Appends a point in the scene's normalised coordinates; no repaint.
    void addPointToTrajectory(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redrawPicture();
    void drawNewPoints();
    void drawBackground(QPainter& painter) const;
    QPoint pixelOf(const QPointF& point) const;
    QPen trajectoryPen() const;

    int sceneMode = 0;
    QVector<QPointF> points;
    QImage picture;
    int pointsInPicture = 0;
    bool pictureCurrent = false;
};
