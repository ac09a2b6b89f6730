#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

// A table kept as text for the clipboard: a header row, then one row per
// sample, cells separated by tabs, rows ended by line feeds. Numbers are
// written in fixed notation with a point; the copy turns every point of the
// text into a decimal comma.
class ClipboardTable
{
public:
    ClipboardTable(const QStringList &headerCells, int decimals);

    // Back to the header row alone.
    void reset();
    void appendRow(std::initializer_list<double> cells);

    // Replaces every "." of the stored text by "," and returns the text.
    const QString &withDecimalCommas();
    const QString &text() const { return content; }

private:
    QString header;
    int decimals;
    QString content;
};
