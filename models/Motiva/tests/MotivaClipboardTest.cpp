// The copied table, read back from the X clipboard by another program while
// the model goes on running, and the table's size limit.
#include "CopiedTable.h"
#include "MotivaWindow.h"

#include <QMessageBox>

namespace {

using MotivaClipboard = MotivaWindow;

TEST_F(MotivaClipboard, CopiesWhileRunningHoldTheRowsSoFarWithDecimalCommas)
{
    EXPECT_EQ(copiedTable(), "t, с\tx, м\ty, м\n");

    choose(Boat);
    click(button("runButton"));
    step(5);
    click(button("copyButton"));
    tick(3);  // the run goes on while another program reads the clipboard
    const QStringList first = tableRows(readClipboardText(), "t, с\tx, м\ty, м\n");
    ASSERT_GE(first.size(), 5);
    EXPECT_EQ(first.first(), "0,0100\t0,0050\t0,0250");  // 0.5 m/s current, 2.5 m/s across
    EXPECT_TRUE(running());

    step(5);
    click(button("copyButton"));
    const QStringList second = tableRows(readClipboardText(), "t, с\tx, м\ty, м\n");
    EXPECT_GE(second.size(), first.size() + 5);
    EXPECT_EQ(second.mid(0, first.size()), first);
    // The rows copied are the points plotted up to the copy.
    const auto x = points(0), y = points(1);
    ASSERT_GE(y.size(), static_cast<std::size_t>(second.size()));
    for (int i = 0; i < second.size(); ++i)
        EXPECT_EQ(second[i], tableCell(x[i].key) + '\t' + tableCell(x[i].value) + '\t' + tableCell(y[i].value)) << i;

    choose(Oscillations);
    click(button("copyButton"));
    EXPECT_EQ(readClipboardText(), "t, ед\tx, ед\ty, ед\n");
}

TEST_F(MotivaClipboard, FullTableStopsTheRunKeepsItsRowsAndSaysSo)
{
    choose(Oscillations);
    const QString header = "t, ед\tx, ед\ty, ед\n";
    table().setProperty("capacity", qlonglong(header.size() + 200));
    click(button("runButton"));
    step(40);
    EXPECT_FALSE(running());
    auto* box = window->findChild<QMessageBox*>("tableFullBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return box->isVisible(); }));
    box->close();

    const auto x = points(0);
    const QStringList table = tableRows(copiedTable(), header);
    ASSERT_EQ(static_cast<std::size_t>(table.size()), x.size());
    EXPECT_GE(table.size(), 8);
    EXPECT_LT(table.size(), 20);

    // A start now only repeats the message; a reset empties the table.
    click(button("runButton"));
    EXPECT_FALSE(running());
    EXPECT_TRUE(pumpUntil([&] {
        for (QMessageBox* shown : window->findChildren<QMessageBox*>("tableFullBox"))
            if (shown->isVisible())
                return true;
        return false;
    }));
    click(button("resetButton"));
    EXPECT_EQ(copiedTable(), header);
    click(button("runButton"));
    EXPECT_TRUE(running());
    for (QMessageBox* open : window->findChildren<QMessageBox*>())
        open->close();
}

}  // namespace
