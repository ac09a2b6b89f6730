#pragma once

#include <QWidget>

// The cylinder with its closed end on the left and the piston with its rod
// at the bound piston position, drawn by code.
class rainbow : public QWidget {
    Q_OBJECT

public:
    // The mechanical system drawn: 1 is the piston; any other draws nothing.
    enum { NoSystem = 0, Piston = 1 };

    explicit rainbow(QWidget* parent = nullptr);

    // The piston position (1 at the open end, 0 at the closed end) read at
    // every paint.
    void bindPistonPosition(const double& position) { pistonPosition = &position; }

    int system = NoSystem;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const double* pistonPosition = nullptr;
};
