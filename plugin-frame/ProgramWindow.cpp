/*
 * Finds the host program's top-level X window for an embedded window by walking up the window
 * tree, one query per level. It remembers the highest ancestor with WM_STATE and the ancestor just
 * below the root, and prefers the former.
 */
#include "ProgramWindow.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Deep enough for any real window tree, short of a loop in a broken one.
constexpr int maximumDepth = 64;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // Only if it exists: without a window manager the atom may be absent, and then no ancestor is
    // checked for it.
    ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool hasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // A zero-length read returns just the property's type, which is none when the window lacks the
    // property.
    ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr),
        &std::free);
    return reply && reply->type != XCB_ATOM_NONE;
}

}  // namespace

std::uint32_t programTopLevelWindow(std::uint32_t window)
{
    // A connection of its own: X errors come back as replies.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return 0;
    const xcb_atom_t wmState = atom(connection.get(), "WM_STATE");

    xcb_window_t managed = 0;
    xcb_window_t belowRoot = 0;
    xcb_window_t current = window;
    // For W in panel P in client C with WM_STATE in frame F under the root, managed ends as C and
    // belowRoot as F, so C is returned; a window whose parent is the root gives 0.
    for (int depth = 0; depth < maximumDepth; ++depth) {
        ReplyPointer<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), current), nullptr), &std::free);
        if (!tree)
            return 0;
        if (current != window && wmState != XCB_ATOM_NONE && hasProperty(connection.get(), current, wmState))
            managed = current;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            belowRoot = current;
            break;
        }
        current = tree->parent;
    }
    if (managed)
        return managed;
    return belowRoot != window ? belowRoot : 0;
}
