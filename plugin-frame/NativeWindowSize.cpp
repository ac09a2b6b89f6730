#include "NativeWindowSize.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

QSize nativeWindowSize(std::intptr_t window)
{
    // A connection of its own: X errors come back as replies, not as
    // calls of the process's error handler.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    const xcb_get_geometry_cookie_t cookie = xcb_get_geometry(connection.get(), static_cast<xcb_drawable_t>(window));
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(connection.get(), cookie, nullptr), &std::free);
    if (!reply)
        return {};
    return QSize(reply->width, reply->height);
}
