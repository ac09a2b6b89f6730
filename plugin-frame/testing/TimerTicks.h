#pragma once
// Counts the ticks of a model window's timers: the timers the window runs
// itself (startTimer) and the QTimers it owns, as children of it or of its
// controls, or as members (QTimers without parent).

#include <QObject>

class QWidget;

class TimerTicks : public QObject {
public:
    // The plug-in's application object must exist.
    explicit TimerTicks(QWidget& window);

    int count() const { return count_; }
    // Delivers events until the given number of further ticks has been
    // handled by the model, and no tick beyond them; false when the time is
    // up first.
    bool wait(int ticks = 1, int timeoutMilliseconds = 30000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isModelTimer(QObject& receiver) const;

    QWidget& window_;
    int count_ = 0;
    int limit_ = -1;  // the count a running wait stops at
};
