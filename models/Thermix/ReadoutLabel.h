#pragma once

#include <QLabel>

// A label for a read-out of tab-separated fields. Tabs advance to stops of
// eight average character widths; when the text is wider than the label,
// its lines break where two tabs stand between two groups of fields, and
// within a group only where it is still too wide. The text itself is kept
// as set.
class ReadoutLabel : public QLabel
{
public:
    explicit ReadoutLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
