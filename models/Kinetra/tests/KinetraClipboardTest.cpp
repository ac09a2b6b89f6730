// The copied table, read back from the X clipboard by another program while
// the model goes on running.
#include "KinetraTestWindow.h"

namespace {

class KinetraClipboard : public KinetraTestWindow {
protected:
    QString copy()
    {
        click(button("copyButton"));
        return readClipboardText();
    }
};

TEST_F(KinetraClipboard, CopiesWhileRunningHoldTheRowsSoFarWithDecimalCommas)
{
    choose(Pulley);
    click(button("runButton"));
    tick(3);
    const QString first = copy();  // the run goes on while the clipboard is read
    ASSERT_TRUE(first.startsWith("t, мс\tx1, м\tx2, м\tP, Н\n"));
    EXPECT_FALSE(first.contains('.'));
    const QStringList firstRows = rows(first);
    ASSERT_GE(firstRows.size(), 103);
    static const QRegularExpression row(QStringLiteral("^-?\\d+,\\d{4}(\\t-?\\d+,\\d{4}){3}$"));
    for (const QString& line : firstRows)
        EXPECT_TRUE(row.match(line).hasMatch()) << line.toStdString();

    tick(3);
    const QString second = copy();
    EXPECT_TRUE(second.startsWith(first));
    EXPECT_GE(rows(second).size(), firstRows.size() + 3);
    EXPECT_EQ(button("runButton").text(), "Остановить");
    click(button("runButton"));
}

}  // namespace
