/*
 * Keeps a plug-in's end from stalling after the host has taken the clipboard. It asks the X
 * server, over a connection of its own, whether the clipboard's owner belongs to the same X client
 * as the model window. If not, it handles events until Qt drops its own claim or the wait runs
 * out.
 */
#include "ClipboardRelease.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Whether the clipboard's X owner is a window of the client that owns the
// given window; true when the X server cannot be asked.
bool ownedByClientOf(xcb_window_t window)
{
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return true;
    const char name[] = "CLIPBOARD";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, std::strlen(name), name), nullptr),
        &std::free);
    if (!atom)
        return true;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection.get(), xcb_get_selection_owner(connection.get(), atom->atom), nullptr),
        &std::free);
    if (!owner)
        return true;
    // The id bits outside the resource mask name the client: with mask 0x001FFFFF, windows
    // 0x04400007 and 0x0440001A both give 0x04400000, the same client.
    const std::uint32_t client = ~xcb_get_setup(connection.get())->resource_id_mask;
    return owner->owner != XCB_NONE && (owner->owner & client) == (window & client);
}

}  // namespace

void waitForClipboardRelease(QWidget& ownWindow)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // When a window of this client still owns the clipboard, Qt's ownership is current and there
    // is nothing to wait for.
    if (!clipboard->ownsClipboard() || ownedByClientOf(static_cast<xcb_window_t>(ownWindow.winId())))
        return;
    QElapsedTimer waited;
    waited.start();
    while (clipboard->ownsClipboard() && waited.elapsed() < kClipboardReleaseWait) {
        QCoreApplication::processEvents();
        // Lets the reader thread run on a busy machine.
        QThread::msleep(1);
    }
}
