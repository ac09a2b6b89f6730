#pragma once

#include "CoilWinding.h"
#include "CutViewScene.h"
#include "FieldProfiles.h"
#include "PointField.h"

#include <QColor>
#include <QWidget>

class ClipboardTable;
class toolDialog;

// The coil model and its cut view: a plane through the coil's axis in
// millimetres, the coil body and winding, the two cut lines, a cross at the
// pressed point with its coordinates and a line along the field there. Every
// paint sends the field read-out of that point. It also builds the field
// profiles along the cut lines, a few points per tick, into the plots
// dialog's graphs and the clipboard table. The window repaints it every tick:
// the scene and the field at the pressed point are kept between paints, and
// the dialog's plot is drawn again only when its content has changed.
class rainbow : public QWidget {
    Q_OBJECT

public:
    explicit rainbow(QWidget* parent = nullptr);

    // The plots dialog whose graphs receive the profiles; not owned.
    void setDialog(toolDialog* plotsDialog) { dialog = plotsDialog; }

signals:
    void newInfoString(QString str);

public slots:
    void setR(int _R);
    void setL(int _L);
    void setRho(int _rho);
    void setScale(int _val);
    void buildPlot();
    void setRPlot(int _r);
    void setZPlot(int _z);
    void setNotActual();
    void setVerticalAxis();
    void setHorizontalAxis();
    void setTableToClipboard();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restartTable();

    int pressX = 0;
    int pressY = 0;
    CoilWinding coil;
    float current = 0.5f;
    float rPlot = 0.0f;
    float zPlot = 0.0f;
    QColor verticalLineColor{235, 180, 180};
    QColor horizontalLineColor{0, 0, 240};
    FieldProfiles profiles;
    CutViewScene scene;
    PointField pressedField;
    // The dialog's plot no longer shows its graphs as they are.
    bool plotStale = true;
    ClipboardTable* table = nullptr;
    toolDialog* dialog = nullptr;
};
