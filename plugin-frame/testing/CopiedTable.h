#pragma once
// A table as a model copies it: the header line, then a line per row with
// the cells between tabs and a decimal comma, every line ended by a line feed.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The rows below the header. Expects (as a test's failure) the table to
// start with the header, to end with a line feed, to hold no decimal point
// and, when a pattern is given, every row to match it.
QStringList tableRows(const QString& table, const QString& header,
                      const QRegularExpression& row = QRegularExpression());
// A value as a cell of four decimals after a comma.
QString tableCell(double value);
// The number of a cell with a decimal comma.
double cellNumber(const QString& cell);
