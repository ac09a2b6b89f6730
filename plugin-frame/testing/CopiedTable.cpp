/*
 * Splits a copied table into rows under gtest expectations, and converts between doubles and cells
 * with a decimal comma.
 */
#include "CopiedTable.h"

#include <gtest/gtest.h>

QStringList tableRows(const QString& table, const QString& header, const QRegularExpression& row)
{
    EXPECT_TRUE(table.startsWith(header)) << table.left(80).toStdString();
    EXPECT_TRUE(table.endsWith('\n'));
    // A point anywhere, header included, means a value was written with a decimal point.
    EXPECT_FALSE(table.contains('.'));
    QStringList lines = table.mid(header.size()).split('\n');
    // With the header alone, split gives one empty string, so the result is empty.
    lines.removeLast();  // after the last line feed
    if (!row.pattern().isEmpty()) {
        for (const QString& line : lines)
            EXPECT_TRUE(row.match(line).hasMatch()) << line.toStdString();
    }
    return lines;
}

QString tableCell(double value)
{
    // For example, 2.5 gives "2,5000".
    return QString::number(value, 'f', 4).replace('.', ',');
}

double cellNumber(const QString& cell)
{
    return QString(cell).replace(',', '.').toDouble();
}
