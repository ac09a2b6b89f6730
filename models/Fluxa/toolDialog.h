#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class plotWidget;

// The plots dialog: the field profiles along one of the two cut lines, and a
// button that switches between the vertical and the horizontal cut line. A
// window of its own; closing it only hides it.
class toolDialog : public QDialog {
    Q_OBJECT

public:
    toolDialog();

    plotWidget& profilePlot() { return *plot; }

signals:
    void setHorizontal();
    void setVertical();

public slots:
    void AxisHandle();

private:
    plotWidget* plot = nullptr;
    QHBoxLayout* buttonRow = nullptr;
    QVBoxLayout* dialogLayout = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* axisButton = nullptr;
};
