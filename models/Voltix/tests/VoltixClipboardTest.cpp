// The copied table, read back from the X clipboard by another program while
// the model goes on running.
#include "CopiedTable.h"
#include "VoltixTestWindow.h"

#include <QRegularExpression>

namespace {

const QString header = QStringLiteral("t, секунд\tV, Вольт\tI, Ампер\n");

class VoltixClipboard : public VoltixTestWindow {
protected:
    // The clipboard after a click on the copy button. The model goes on
    // while the clipboard is read; rowsAtCopy is its count of plotted rows
    // when the button was clicked.
    QString copy()
    {
        click(button("copyButton"));
        rowsAtCopy = static_cast<int>(points(0).size());
        return readClipboardText();
    }

    // The rows after the header, each checked for three cells with 4 decimals
    // after a comma.
    QStringList rows(const QString& table)
    {
        static const QRegularExpression row(QStringLiteral("^-?\\d+,\\d{4}\\t-?\\d+,\\d{4}\\t-?\\d+,\\d{4}$"));
        return tableRows(table, header, row);
    }

    // The rows the plot's points give: time, graph 0 and graph 1.
    QStringList plottedRows()
    {
        const auto voltage = points(0), current = points(1);
        QStringList lines;
        for (std::size_t i = 0; i < voltage.size(); ++i)
            lines << tableCell(voltage[i].key) + '\t' + tableCell(voltage[i].value) + '\t' +
                         tableCell(current[i].value);
        return lines;
    }

    int rowsAtCopy = 0;
};

TEST_F(VoltixClipboard, WithoutACircuitTheHeaderAloneIsCopied)
{
    EXPECT_EQ(copy(), header);
}

TEST_F(VoltixClipboard, CopiesDuringTheRunHoldTheRowsSoFarWithDecimalCommas)
{
    runCircuit(1, 1);
    tick(5);
    const QStringList firstRows = rows(copy());
    ASSERT_GE(firstRows.size(), 5);
    EXPECT_EQ(firstRows.first().section('\t', 0, 0), "0,0000");  // 25 us
    EXPECT_EQ(firstRows, plottedRows().mid(0, rowsAtCopy));

    tick(5);
    const QStringList secondRows = rows(copy());
    EXPECT_EQ(secondRows, plottedRows().mid(0, rowsAtCopy));
    EXPECT_GE(secondRows.size(), firstRows.size() + 5);
    EXPECT_EQ(secondRows.mid(0, firstRows.size()), firstRows);

    // After a stop: the rows of the stopped run; after a new circuit: none.
    click(button("runButton"));
    EXPECT_EQ(rows(copy()), plottedRows());
    chooseItem(box("circuitBox"), 3);
    EXPECT_EQ(copy(), header);
}

TEST_F(VoltixClipboard, NegativeValuesKeepTheirSign)
{
    runCircuit(2, 2);
    tick(10);
    click(button("supplyButton"));  // the coil voltage turns negative
    tick(5);
    const QStringList lines = rows(copy());
    const QString last = lines.last();
    EXPECT_TRUE(last.section('\t', 1, 1).startsWith('-')) << last.toStdString();
    EXPECT_FALSE(last.section('\t', 2, 2).startsWith('-')) << last.toStdString();
    EXPECT_EQ(lines, plottedRows().mid(0, rowsAtCopy));
}

}  // namespace
