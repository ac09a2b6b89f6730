#pragma once

#include "DynamicsModel.h"

#include <QWidget>

// The drawing of the chosen system beside the plot, 250 px wide: Maxwell's
// pendulum on its thread under the ceiling, or the pulley with its two
// weights, or a prompt when no system is chosen. It reads the model's state
// when it paints; every size is a fixed fraction of the shorter side.
class rainbow : public QWidget {
    Q_OBJECT

public:
    explicit rainbow(QWidget* parent = nullptr);

    // The model the drawing shows; it must outlive the scene.
    void setModelState(const DynamicsModel::State& state) { model = &state; }

    int system = DynamicsModel::NoSystem;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPendulum(QPainter& painter, int side) const;
    void drawPulley(QPainter& painter, int side) const;
    void drawPositions(QPainter& painter, float x1, float x2) const;
    void drawPrompt(QPainter& painter, int side) const;

    const DynamicsModel::State* model = nullptr;
};
