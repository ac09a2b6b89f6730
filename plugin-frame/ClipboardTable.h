#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

// A table kept as text for the clipboard: a header row, then one row per
// sample, cells separated by tabs, rows ended by line feeds. Each column has
// its own count of decimals; numbers are written in fixed notation with a
// point. The copy turns every point of the stored text into a decimal comma.
//
// The window owns the table as a child (object name "clipboardTable"). The
// text stops growing sensibly at capacity() characters: a model checks
// isFull() after each row, stops its run and says so (showTableFullBox).
class ClipboardTable : public QObject {
    Q_OBJECT
    Q_PROPERTY(qlonglong capacity READ capacity WRITE setCapacity)

public:
    enum CellEnd {
        TabBetweenCells,   // a b c
        TabAfterEachCell,  // a b c and a tab before the line feed (data rows only)
    };

    // Characters of text at which the table counts as full.
    static constexpr qlonglong defaultCapacity = qlonglong(1) << 29;

    // A table without columns: its text is empty until setHeader.
    explicit ClipboardTable(QObject* parent, CellEnd cellEnd = TabBetweenCells);
    ClipboardTable(const QStringList& header, const QVector<int>& decimals, QObject* parent,
                   CellEnd cellEnd = TabBetweenCells);
    // The same count of decimals in every column.
    ClipboardTable(const QStringList& header, int decimals, QObject* parent, CellEnd cellEnd = TabBetweenCells);

    // New columns: the text becomes the new header row alone.
    void setHeader(const QStringList& header, const QVector<int>& decimals);
    // Back to the header row alone.
    void reset();
    // One value per column.
    void appendRow(std::initializer_list<double> cells);

    bool isFull() const { return content.size() >= limit; }
    qlonglong capacity() const { return limit; }
    void setCapacity(qlonglong characters) { limit = characters; }

    // Replaces every "." of the stored text by "," and returns the text.
    const QString& replaceDecimalPointsInStoredText();
    // The same replacement, then the text on the system clipboard.
    void copyToClipboard();
    const QString& text() const { return content; }

private:
    QString header;
    QVector<int> decimals;
    CellEnd cellEnd;
    QString content;
    qlonglong limit = defaultCapacity;
};
