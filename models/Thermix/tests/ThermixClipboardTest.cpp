// The copied table read back from the X clipboard by another program while
// the model goes on running.
#include "ThermixTestWindow.h"

namespace {

class ThermixClipboard : public ThermixTestWindow {
protected:
    QString copyAndRead()
    {
        click(button("copyButton"));
        return readClipboardText();
    }
};

TEST_F(ThermixClipboard, CopiesWhileRunningHoldDecimalCommasOnly)
{
    EXPECT_EQ(copyAndRead(), header());

    click(button("runButton"));
    click(button("driveButton"));
    tick(5);
    const QString first = copyAndRead();
    const auto firstRows = rows(first);
    ASSERT_GE(firstRows.size(), 5u);
    EXPECT_NEAR(firstRows[0].time, 0.01, 1e-9);

    tick(5);  // rows added after the first copy carry points until the next
    const QString second = copyAndRead();
    const auto secondRows = rows(second);
    ASSERT_GE(secondRows.size(), firstRows.size() + 5);
    EXPECT_TRUE(second.startsWith(first));
    EXPECT_LT(secondRows.back().volume, firstRows.back().volume);  // compressing
    saveScreenshot("running");
}

TEST_F(ThermixClipboard, AFullTableStopsTheRunAndKeepsItsRows)
{
    QObject* table = window->findChild<QObject*>("clipboardTable");
    ASSERT_NE(table, nullptr);
    // Room for the header and about ten rows.
    const int capacity = header().size() + 10 * 40;
    table->setProperty("capacity", capacity);
    click(button("runButton"));
    advance(30);
    EXPECT_EQ(button("runButton").text(), "Запустить");
    ASSERT_TRUE(pumpUntil([&] {
        auto* box = window->findChild<QWidget*>("tableFullBox");
        return box && box->isVisible();
    }));
    // Every row up to the one that filled it.
    const QString text = copyAndRead();
    const auto kept = rows(text);
    const int lastRow = text.size() - text.lastIndexOf('\n', -2) - 1;
    EXPECT_GE(text.size(), capacity);
    EXPECT_LT(text.size() - lastRow, capacity);
    EXPECT_NEAR(kept.back().time, 0.01 * kept.size(), 1e-9);
    advance(5);
    EXPECT_EQ(copyAndRead(), text);
    window->findChild<QWidget*>("tableFullBox")->close();
}

}  // namespace
