#pragma once
// The Fluxa model window under test, with its cut view, its plots dialog and
// the dialog's plot, found as a user sees them.

#include "Magnetostatics.h"
#include "ModelWindowTest.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <qcustomplot.h>

class FluxaWindowTest : public ModelWindowTest {
protected:
    QWidget& view() { return control<QWidget>("view"); }

    // The plots dialog: a top-level window of its own.
    QDialog& dialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("dialog"))
                return *qobject_cast<QDialog*>(widget);
        }
        throw std::runtime_error("no plots dialog");
    }
    QCustomPlot& plot() { return *dialog().findChild<QCustomPlot*>(QStringLiteral("plot")); }
    QPushButton& dialogButton(const char* name) { return *dialog().findChild<QPushButton*>(QLatin1String(name)); }

    // The drawing square of the cut view: its side and left edge in pixels.
    int side() { return std::min(view().width(), view().height()); }
    int xoff() { return view().width() > view().height() ? (view().width() - view().height()) / 2 : 0; }
    // The view's pixel of a point at axial position z and distance r from the axis, model units.
    QPoint viewPixel(double z, double r)
    {
        return {int(0.5 * side() + xoff() + 0.25 * side() * z), int(0.5 * side() - 0.25 * side() * r)};
    }
    void pressView(QPoint pixel) { QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, pixel); }

    // The read-out's field components in mT: " Br = <r> мТл, Bz = <z> мТл".
    std::pair<double, double> readOut()
    {
        const QStringList parts = label("infoLabel").text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 8)
            return {NAN, NAN};
        return {parts[2].toDouble(), parts[6].toDouble()};
    }

    // Ticks until the profiles are complete (118 ticks from a start).
    void completeProfiles()
    {
        ASSERT_TRUE(pumpUntil([this] { return plot().graph(3)->dataCount() == 352; }, 30000));
    }
};
