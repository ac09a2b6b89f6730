/*
 * Builds tab-separated text. reset restores the header row alone, and appendRow adds one line of
 * fixed-notation numbers. withDecimalCommas rewrites the stored text in place, so its commas stay
 * in later copies.
 */
#include "ClipboardTable.h"

ClipboardTable::ClipboardTable(const QStringList &headerCells, int decimals)
    : header(headerCells.join(QLatin1Char('\t')) + QLatin1Char('\n')), decimals(decimals), content(header)
{
}

void ClipboardTable::reset()
{
    content = header;
}

void ClipboardTable::appendRow(std::initializer_list<double> cells)
{
    bool first = true;
    for (double cell : cells) {
        if (!first)
            content += QLatin1Char('\t');
        content += QString::number(cell, 'f', decimals);
        first = false;
    }
    content += QLatin1Char('\n');
}

const QString &ClipboardTable::withDecimalCommas()
{
    content.replace(QLatin1Char('.'), QLatin1Char(','));
    return content;
}
