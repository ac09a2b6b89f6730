// The plot: the marker placed by a press with any button and shown in the
// read-out, dragging on all three axes and zooming on the value axes only.
#include "KinetraTestWindow.h"

#include "PixelColours.h"

#include <QMouseEvent>

namespace {

class KinetraPlot : public KinetraTestWindow {
protected:
    void SetUp() override
    {
        KinetraTestWindow::SetUp();
        choose(Pulley);
        tick();
    }

    // Red marker pixels in a 30 px square about the pixel.
    int redAround(QPoint pixel)
    {
        return countPixels(grabbedImage(plot()), isMarkerRed, QRect(pixel - QPoint(15, 15), QSize(31, 31)));
    }

    void drag(QPoint from, QPoint to)
    {
        QCustomPlot& p = plot();
        QMouseEvent press(QEvent::MouseButtonPress, from, p.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&p, &press);
        moveOnPlot(p, (from + to) / 2, Qt::LeftButton);
        moveOnPlot(p, to, Qt::LeftButton);
        QMouseEvent release(QEvent::MouseButtonRelease, to, p.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&p, &release);
    }

    QString readOut(QPoint pixel)
    {
        return QStringLiteral("Координаты курсора:\tx = %1 м,\tP = %2 Н,\tt = %3 с")
            .arg(static_cast<float>(plot().yAxis->pixelToCoord(pixel.y())), 0, 'f', 2)
            .arg(static_cast<float>(plot().yAxis2->pixelToCoord(pixel.y())), 0, 'f', 2)
            .arg(static_cast<float>(plot().xAxis->pixelToCoord(pixel.x())), 0, 'f', 2);
    }
};

TEST_F(KinetraPlot, APressWithAnyButtonPlacesTheMarker)
{
    EXPECT_GT(redAround(plotPixel(plot(), 0, 0)), 20);  // at the data point (0, 0) until the first press

    const QRect area = plot().axisRect()->rect();
    const struct {
        Qt::MouseButton button;
        QPoint pixel;
    } presses[] = {
        {Qt::MiddleButton, area.center() + QPoint(60, -40)},
        {Qt::RightButton, area.center() + QPoint(-80, 30)},
        {Qt::LeftButton, area.center() + QPoint(100, 50)},
    };
    QPoint last = plotPixel(plot(), 0, 0);
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button);
        pressOnPlot(plot(), press.pixel, press.button);
        tick();
        EXPECT_EQ(label("infoLabel").text(), readOut(press.pixel));
        EXPECT_GT(redAround(press.pixel), 20);
        EXPECT_EQ(redAround(last), 0);
        last = press.pixel;
    }

    // A reset and a new system leave it where it is.
    const QString kept = label("infoLabel").text();
    click(button("resetButton"));
    pick(Pendulum);
    tick();
    EXPECT_EQ(label("infoLabel").text(), kept);
}

TEST_F(KinetraPlot, DragMovesAllThreeAxesAndTheMarkerWithThem)
{
    const QRect area = plot().axisRect()->rect();
    const QPoint marked = area.center();
    pressOnPlot(plot(), marked, Qt::RightButton);
    tick();
    const QCPRange x = plot().xAxis->range(), y = plot().yAxis->range(), y2 = plot().yAxis2->range();
    const double markedTime = plot().xAxis->pixelToCoord(marked.x());
    const double markedValue = plot().yAxis->pixelToCoord(marked.y());

    drag(marked, marked + QPoint(-50, 40));
    tick();
    EXPECT_GT(plot().xAxis->range().lower, x.lower);
    EXPECT_GT(plot().yAxis->range().lower, y.lower);
    EXPECT_GT(plot().yAxis2->range().lower, y2.lower);
    EXPECT_NEAR(plot().xAxis->range().size(), x.size(), 1e-9);
    // The marker stays on its point of the data.
    const QPoint moved = plotPixel(plot(), markedTime, markedValue);
    EXPECT_NEAR(moved.x(), marked.x() - 50, 2);
    EXPECT_NEAR(moved.y(), marked.y() + 40, 2);
    EXPECT_GT(redAround(moved), 20);
}

TEST_F(KinetraPlot, WheelZoomsTheValueAxesOnly)
{
    const QCPRange x = plot().xAxis->range(), y = plot().yAxis->range(), y2 = plot().yAxis2->range();
    wheelOnPlot(plot(), plot().axisRect()->rect().center(), 120);
    tick();
    EXPECT_EQ(plot().xAxis->range(), x);
    EXPECT_LT(plot().yAxis->range().size(), y.size());
    EXPECT_LT(plot().yAxis2->range().size(), y2.size());
}

// The legend names the graphs a system shows, in their order, and no hidden
// one, after every change of the system.
TEST_F(KinetraPlot, LegendListsTheShownGraphsOnly)
{
    const auto names = [this] {
        QStringList shown;
        for (int i = 0; i < plot().legend->itemCount(); ++i)
            shown << static_cast<QCPPlottableLegendItem*>(plot().legend->item(i))->plottable()->name();
        return shown;
    };
    const QStringList pulley = {QStringLiteral("Координата левого груза"), QStringLiteral("Координата правого груза"),
                                QStringLiteral("Вес блока с грузами P")};
    const QStringList pendulum = {QStringLiteral("Координата оси маятника"), QStringLiteral("Сила натяжения нити P")};
    EXPECT_EQ(names(), pulley);
    choose(Pendulum);
    EXPECT_EQ(names(), pendulum);
    choose(Pulley);
    EXPECT_EQ(names(), pulley);
}

}  // namespace
