// The record graph drawn: a record denser than the pixel columns is a band
// that spans, in each column, the range of the values recorded there, at
// least as high as the 2 px pen, with no gap to the next column; a sparse one
// keeps its 2 px pen.
#include "PixelColours.h"
#include "RecordGraph.h"
#include "TestApplication.h"

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

const QColor penColour(0, 180, 40);

bool isPen(QColor c)
{
    return c.green() > c.red() + 60;
}

class RecordGraphTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }

    void SetUp() override
    {
        plot.show();
        plot.resize(400, 300);
        graph = new RecordGraph(plot.xAxis, plot.yAxis);
        graph->setPen(QPen(penColour, 2));
        plot.yAxis->setRange(-1.5, 1.5);
    }

    QImage painted()
    {
        plot.replot();
        return plot.toPixmap().toImage();
    }

    QCustomPlot plot;
    RecordGraph* graph = nullptr;
};

// A chirp: a few slow swings on the left, hundreds of periods to the column on the right.
double chirp(double t)
{
    return std::sin(2 * M_PI * (2 * t + 400 * t * t)) * (0.2 + 0.8 * t);
}

TEST_F(RecordGraphTest, ADenseRecordIsABandOverTheRangeOfEachColumn)
{
    const int count = 200000;
    for (int i = 0; i < count; ++i)
        graph->addData(double(i) / count, chirp(double(i) / count));
    plot.xAxis->setRange(0, 1);
    const QImage image = painted();

    // The range of the values recorded from pixel column x to column x + width.
    const auto pixelRange = [&](int x, int width) {
        const double from = plot.xAxis->pixelToCoord(x), to = plot.xAxis->pixelToCoord(x + width);
        double low = 2, high = -2;
        for (int i = std::max(0, int(std::ceil(from * count))); i < count && double(i) / count < to; ++i) {
            low = std::min(low, chirp(double(i) / count));
            high = std::max(high, chirp(double(i) / count));
        }
        return std::make_pair(plot.yAxis->coordToPixel(high), plot.yAxis->coordToPixel(low));
    };
    const QRect rect = plot.axisRect()->rect();
    int checked = 0;
    for (int x = rect.left() + 2; x < rect.right() - 2; ++x) {
        int top = -1, bottom = -1;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (isPen(image.pixelColor(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        SCOPED_TRACE(x);
        ASSERT_GE(top, 0);
        // At least the column's own values, at most those of it and its
        // neighbours (the sampling's columns need not meet the pixels').
        const auto own = pixelRange(x, 1), around = pixelRange(x - 1, 3);
        EXPECT_LE(top, own.first + 2);
        EXPECT_GE(bottom, own.second - 2);
        EXPECT_GE(top, around.first - 2);
        EXPECT_LE(bottom, around.second + 2);
        // Solid from top to bottom: no gaps in the band.
        EXPECT_EQ(countPixels(image, isPen, QRect(x, top, 1, bottom - top + 1)), bottom - top + 1);
        ++checked;
    }
    EXPECT_GT(checked, rect.width() - 10);
}

TEST_F(RecordGraphTest, ASparseRecordKeepsItsPen)
{
    for (int i = 0; i <= 100; ++i)
        graph->addData(i, 0.5);
    plot.xAxis->setRange(0, 100);
    const QImage image = painted();
    const int x = plot.axisRect()->rect().center().x();
    double width = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        width += std::max(0, c.green() - c.red()) / 180.0;
    }
    EXPECT_NEAR(width, 2.0, 0.25);
}

struct Record {
    std::string name;
    std::function<double(double)> value;
};

// Records of 200000 points on [0, 1]: the shapes that drew too little.
const Record records[] = {
    {"flat", [](double) { return 0.3; }},
    {"slow ramp", [](double t) { return -1.0 + 2.0 * t; }},
    {"fast oscillation", [](double t) { return std::sin(2 * M_PI * 3000 * t); }},
    {"step", [](double t) { return t < 0.5 ? -1.0 : 1.0; }},
};

// The pen's pixels of one column: first and last row, and how many.
struct ColumnRun {
    int top = -1, bottom = -1, count = 0;
};

TEST_F(RecordGraphTest, EveryColumnOfAReducedRecordHasAtLeastThePensHeightAndMeetsItsNeighbour)
{
    for (const Record& record : records) {
        graph->data()->clear();
        const int count = 200000;
        for (int i = 0; i < count; ++i)
            graph->addData(double(i) / count, record.value(double(i) / count));
        // The whole record, a part of it, a narrow part still reduced.
        for (const auto& [from, to] : {std::pair{-0.1, 1.1}, {0.0, 1.0}, {0.3, 0.7}, {0.49, 0.51}}) {
            plot.xAxis->setRange(from, to);
            const QImage image = painted();
            const QRect rect = plot.axisRect()->rect();
            // The columns between the record's ends, clear of the left axis's ticks.
            const int first = std::max(rect.left() + 6, int(std::ceil(plot.xAxis->coordToPixel(0.0))) + 1);
            const int last =
                std::min(rect.right() - 1, int(std::floor(plot.xAxis->coordToPixel(1.0 - 1.0 / count))) - 1);
            ASSERT_GT(last - first, 100);
            ColumnRun previous;
            for (int x = first; x <= last; ++x) {
                SCOPED_TRACE(record.name + " from " + std::to_string(from) + " column " + std::to_string(x));
                ColumnRun run;
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    if (isPen(image.pixelColor(x, y))) {
                        run.top = run.top < 0 ? y : run.top;
                        run.bottom = y;
                        ++run.count;
                    }
                }
                ASSERT_GE(run.count, 2);
                EXPECT_EQ(run.count, run.bottom - run.top + 1) << "a gap within the column";
                if (previous.count > 0) {
                    EXPECT_LE(run.top, previous.bottom + 1) << "a gap to the column before";
                    EXPECT_LE(previous.top, run.bottom + 1) << "a gap to the column before";
                }
                previous = run;
            }
        }
    }
}

}  // namespace
