#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

class QWidget;
class QWindow;

// While the model window is embedded in the host's panel, keeps every other
// top-level window of the model (dialogs, lists of combo boxes, menus, tool
// tips) transient for the host program's top-level window: a window manager
// keeps them above the program and does not list them on their own.
//
// Qt gives a window created inside the model window that window as its
// transient parent; embedded, the model window is no top level, so Qt refuses
// it with the warning "<window> must be a top level window." and leaves the
// new window without one. That warning, about the model window only, is
// dropped while an object of this class lives; every other message goes on
// to the handler installed before it.
class HostTransientParent : public QObject {
public:
    explicit HostTransientParent(QWidget& modelWindow);
    ~HostTransientParent() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The host's top-level window, looked up until it is found.
    QWindow* programWindow();

    QWidget& modelWindow_;
    std::unique_ptr<QWindow> programWindow_;
};
