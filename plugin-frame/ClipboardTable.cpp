/*
 * Builds tab-separated text row by row. The header row is rendered once and kept, reset() brings
 * the text back to it, and each appendRow adds one line of fixed-point numbers. The copy rewrites
 * the stored text itself, header included, before putting it on the clipboard.
 */
#include "ClipboardTable.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QString headerRow(const QStringList& cells)
{
    // No header cells give no header row, so the text starts empty.
    return cells.isEmpty() ? QString() : cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace

ClipboardTable::ClipboardTable(QObject* parent, CellEnd cellEnd) : QObject(parent), cellEnd(cellEnd)
{
    setObjectName(QStringLiteral("clipboardTable"));
}

ClipboardTable::ClipboardTable(const QStringList& header, const QVector<int>& decimals, QObject* parent,
                               CellEnd cellEnd)
    : ClipboardTable(parent, cellEnd)
{
    setHeader(header, decimals);
}

ClipboardTable::ClipboardTable(const QStringList& header, int decimals, QObject* parent, CellEnd cellEnd)
    : ClipboardTable(header, QVector<int>(header.size(), decimals), parent, cellEnd)
{
}

void ClipboardTable::setHeader(const QStringList& cells, const QVector<int>& columnDecimals)
{
    header = headerRow(cells);
    decimals = columnDecimals;
    reset();
}

void ClipboardTable::reset()
{
    content = header;
}

void ClipboardTable::appendRow(std::initializer_list<double> cells)
{
    int column = 0;
    for (double cell : cells) {
        if (column > 0 && cellEnd == TabBetweenCells)
            content += QLatin1Char('\t');
        // Columns past the list reuse its last count: with decimals {2, 3}, the row {1.5, 2, 7}
        // becomes "1.50\t2.000\t7.000", and an empty list gives 0 decimals.
        const int places = decimals.isEmpty() ? 0 : decimals.value(column, decimals.last());
        content += QString::number(cell, 'f', places);
        if (cellEnd == TabAfterEachCell)
            content += QLatin1Char('\t');
        ++column;
    }
    content += QLatin1Char('\n');
}

const QString& ClipboardTable::replaceDecimalPointsInStoredText()
{
    content.replace(QLatin1Char('.'), QLatin1Char(','));
    return content;
}

void ClipboardTable::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(replaceDecimalPointsInStoredText(), QClipboard::Clipboard);
}
