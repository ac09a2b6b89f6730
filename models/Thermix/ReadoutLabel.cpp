/*
 * Paints a read-out of tab-separated fields with fixed tab stops and word wrap. Where the single
 * line is wider than the label, each double tab becomes a line break before drawing.
 */
#include "ReadoutLabel.h"

#include <QPainter>
#include <QTextOption>

ReadoutLabel::ReadoutLabel(QWidget *parent) : QLabel(parent) {}

void ReadoutLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF area = contentsRect();
    const int tabStop = 8 * fontMetrics().averageCharWidth();
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setTabStopDistance(tabStop);
    option.setWrapMode(QTextOption::WordWrap);

    // One line if it fits, else one line per group of fields.
    QString shown = text();
    // Measured in a box 2^20 px wide so that nothing wraps and the width of the text on one line
    // is seen.
    const QRect oneLine = fontMetrics().boundingRect(QRect(0, 0, 1 << 20, height()), Qt::TextExpandTabs, shown, tabStop);
    if (oneLine.width() > area.width())
        shown.replace(QStringLiteral("\t\t"), QStringLiteral("\n"));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, shown, option);
}
