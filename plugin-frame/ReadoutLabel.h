#pragma once

#include <QLabel>
#include <QStringList>

class QFontMetrics;

// A read-out of quantities such as "t = 0.00 с", separated by tabs or by
// ", ". Tabs advance to stops of eight average character widths. When the
// text is wider than the label, its lines break only between quantities:
// first where two tabs stand between two groups of quantities, then at a
// tab or after ", " within a group; a quantity is never split. A text
// without such separators, such as a prompt, breaks between words. The label is
// a fixed number of lines high and claims no width of its own, so that a new
// read-out moves nothing around it. The text itself is kept as set.
class ReadoutLabel : public QLabel {
public:
    explicit ReadoutLabel(int lines = 2, QWidget* parent = nullptr);

    // The lines the text is shown in, for the given width.
    static QStringList shownLines(const QString& text, const QFontMetrics& metrics, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
};
