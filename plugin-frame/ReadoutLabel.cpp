/*
 * Lays out and paints a label's text to fit the label's width. shownLines keeps the whole text as
 * one line when it fits. Otherwise it splits the text into groups at double tabs, and each group
 * into quantities (or into words, for a text with no separator and no " = "). It then packs the
 * pieces greedily into lines. paintEvent draws those lines joined by newlines with wrapping off,
 * using the same tab stop that the measuring uses, so drawn widths match measured ones.
 */
#include "ReadoutLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace {

int tabStop(const QFontMetrics& metrics)
{
    return 8 * metrics.averageCharWidth();
}

int textWidth(const QString& line, const QFontMetrics& metrics)
{
    return metrics.size(Qt::TextExpandTabs | Qt::TextSingleLine, line, tabStop(metrics)).width();
}

// The quantities of a group, each with the separator that follows it.
QStringList quantities(const QString& group)
{
    QStringList pieces;
    int start = 0;
    for (int i = 0; i < group.size(); ++i) {
        const bool tab = group[i] == QLatin1Char('\t');
        const bool commaSpace =
            group[i] == QLatin1Char(',') && i + 1 < group.size() && group[i + 1] == QLatin1Char(' ');
        if (!tab && !commaSpace)
            continue;
        if (commaSpace)
            ++i;
        // For "a = 1, b = 2\tc = 3" the pieces are "a = 1, ", "b = 2\t" and "c = 3": a comma-space
        // pair stays with the quantity before it, and the last piece, with no separator, is added
        // after the loop.
        pieces.append(group.mid(start, i + 1 - start));
        start = i + 1;
    }
    if (start < group.size())
        pieces.append(group.mid(start));
    return pieces;
}

// Trailing separators take no room at the end of a line.
QString withoutTrailingSpace(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

}  // namespace

ReadoutLabel::ReadoutLabel(int lines, QWidget* parent) : QLabel(parent)
{
    setMinimumWidth(1);
    setFixedHeight(lines * fontMetrics().lineSpacing());
}

QStringList ReadoutLabel::shownLines(const QString& text, const QFontMetrics& metrics, int width)
{
    if (textWidth(text, metrics) <= width)
        return {text};
    QStringList lines;
    QString line;
    const auto place = [&](const QString& piece) {
        const QString longer = line + piece;
        // A piece starts a new line only when the current line is non-empty, so a piece wider than
        // the whole width still gets a line of its own, overflowing rather than split; separators
        // at the line's end are not measured.
        if (!line.isEmpty() && textWidth(withoutTrailingSpace(longer), metrics) > width) {
            lines.append(withoutTrailingSpace(line));
            line = piece;
        } else {
            line = longer;
        }
    };
    // A text without separators, such as a prompt, breaks between words.
    const bool phrase = quantities(text).size() == 1 && !text.contains(QStringLiteral(" = "));
    for (const QString& group : text.split(QStringLiteral("\t\t"))) {
        for (const QString& quantity : phrase ? group.split(QLatin1Char(' ')) : quantities(group))
            place(phrase ? quantity + QLatin1Char(' ') : quantity);
        // Each double-tab group closes its line, so once the text breaks, every group begins on a
        // fresh line.
        if (!line.isEmpty())
            lines.append(withoutTrailingSpace(line));
        line.clear();
    }
    return lines;
}

void ReadoutLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = contentsRect();
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setTabStopDistance(tabStop(fontMetrics()));
    option.setWrapMode(QTextOption::NoWrap);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, shownLines(text(), fontMetrics(), contentsRect().width()).join(QLatin1Char('\n')), option);
}
