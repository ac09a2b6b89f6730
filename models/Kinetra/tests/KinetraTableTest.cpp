// The recorded table: header, starting history, one row per sample of the
// pendulum and per tick of the pulley, decimal commas on copy, and a run
// stopped when the table is full.
#include "KinetraTestWindow.h"

#include <QMessageBox>

namespace {

class KinetraTable : public KinetraTestWindow {
protected:
    QStringList column(const QStringList& lines, int index)
    {
        QStringList cells;
        for (const QString& line : lines)
            cells << line.section('\t', index, index);
        return cells;
    }
    // The box that says the table is full, while it is shown.
    QMessageBox* fullBox()
    {
        for (QMessageBox* box : window->findChildren<QMessageBox*>("tableFullBox"))
            if (box->isVisible())
                return box;
        return nullptr;
    }
};

TEST_F(KinetraTable, PendulumRowsHoldTimesInMillionthsOfASecond)
{
    choose(Pendulum);
    run(2);
    const QString text = copiedTable();
    ASSERT_TRUE(text.startsWith("t, мс\tx, м\tP, Н\n"));
    const QStringList lines = rows(text);
    ASSERT_EQ(lines.size(), 100 + 8);
    static const QRegularExpression row(QStringLiteral("^-?\\d+,\\d{4}\\t-?\\d+,\\d{4}\\t-?\\d+,\\d{4}$"));
    for (const QString& line : lines)
        EXPECT_TRUE(row.match(line).hasMatch()) << line.toStdString();
    EXPECT_FALSE(text.contains('.'));

    // The history: at rest from -0.5 s in steps of 5 ms, with the static tension.
    const QStringList times = column(lines, 0);
    EXPECT_EQ(times[0], "-500000,0000");
    EXPECT_EQ(times[1], "-495000,0000");
    EXPECT_EQ(times[99], "-5000,0000");
    EXPECT_EQ(column(lines, 1).mid(0, 100).join(""), QString("0,0000").repeated(100));
    EXPECT_NEAR(column(lines, 2)[0].replace(',', '.').toDouble(), 11.84, 5e-3);  // m·g
    // Live: every 5555th substep of 1 us, after it.
    EXPECT_EQ(times.mid(100), QStringList({"1,0000", "5556,0000", "11111,0000", "16666,0000", "16668,0000",
                                           "22223,0000", "27778,0000", "33333,0000"}));
    EXPECT_NEAR(column(lines, 2)[100].replace(',', '.').toDouble(), 8.40, 5e-3);  // m·(g − a)
    // The rows are the plotted points.
    const auto points = graphPoints(*plot().graph(0));
    ASSERT_EQ(points.size(), 108u);
    EXPECT_EQ(column(lines, 1)[107], QString::number(points[107].value, 'f', 4).replace('.', ','));
}

TEST_F(KinetraTable, PulleyWritesFourPointsButOneRowATick)
{
    choose(Pulley);
    run(2);
    const QStringList lines = rows(copiedTable());
    ASSERT_EQ(lines.size(), 100 + 2);
    static const QRegularExpression row(QStringLiteral("^-?\\d+,\\d{4}(\\t-?\\d+,\\d{4}){3}$"));
    for (const QString& line : lines)
        EXPECT_TRUE(row.match(line).hasMatch()) << line.toStdString();
    EXPECT_EQ(column(lines, 0).mid(100), QStringList({"16667,0000", "33334,0000"}));
    // Relaxed: the heavier left weight carried by a stretch of m1·g/k, the
    // block carrying twice its weight.
    EXPECT_EQ(column(lines, 1)[0], "0,0294");
    EXPECT_EQ(column(lines, 2)[0], "1,0000");
    EXPECT_EQ(column(lines, 3)[0], QString::number(2 * 0.75 * 9.80665, 'f', 4).replace('.', ','));
    EXPECT_EQ(graphPoints(*plot().graph(1)).size(), 108u);
}

TEST_F(KinetraTable, CopyTurnsTheStoredPointsToCommasAndTheRunGoesOn)
{
    choose(Pendulum);
    click(button("runButton"));
    tick(2);
    const QString first = copiedTable();
    tick(2);
    click(button("runButton"));
    const QString second = copiedTable();
    EXPECT_TRUE(second.startsWith(first));
    EXPECT_GT(second.size(), first.size());
    EXPECT_FALSE(second.contains('.'));
}

TEST_F(KinetraTable, AFullTableStopsTheRunAndKeepsEverythingRecorded)
{
    choose(Pulley);
    QObject& table = control<QObject>("clipboardTable");
    const int historySize = copiedTable().size();
    table.setProperty("capacity", historySize + 200);  // about five rows

    click(button("runButton"));
    ASSERT_TRUE(pumpUntil([&] { return fullBox() && fullBox()->isVisible(); }, 20000));
    EXPECT_EQ(button("runButton").text(), "Запустить");
    const QString text = copiedTable();
    EXPECT_GE(text.size(), historySize + 200);
    const QStringList lines = rows(text);
    const auto points = graphPoints(*plot().graph(0));
    EXPECT_EQ(points.size(), 100 + 4 * (lines.size() - 100.0));
    EXPECT_EQ(lines.last().section('\t', 1, 1), QString::number(points.back().value, 'f', 4).replace('.', ','));
    fullBox()->close();

    // Starting again only says so again.
    click(button("runButton"));
    tick(3);
    EXPECT_EQ(button("runButton").text(), "Запустить");
    ASSERT_NE(fullBox(), nullptr);
    EXPECT_EQ(rows(copiedTable()), lines);
    fullBox()->close();

    // A reset empties the record: it runs again.
    click(button("resetButton"));
    tick();
    click(button("runButton"));
    tick();
    EXPECT_EQ(button("runButton").text(), "Остановить");
    click(button("runButton"));
}

}  // namespace
