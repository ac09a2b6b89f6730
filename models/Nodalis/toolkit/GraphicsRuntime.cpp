#include "GraphicsRuntime.h"

#include <glib-object.h>

namespace nodalis {

namespace {

// The quark's text is copied by GLib, so nothing here refers to this module.
GQuark countKey()
{
    return g_quark_from_string("nodalis-graphics-runtime-starts");
}

void setCount(int count)
{
    g_type_set_qdata(G_TYPE_OBJECT, countKey(), GINT_TO_POINTER(count));
}

}  // namespace

int GraphicsRuntime::startCount()
{
    return GPOINTER_TO_INT(g_type_get_qdata(G_TYPE_OBJECT, countKey()));
}

GraphicsRuntime::Status GraphicsRuntime::probe()
{
    return startCount() > 0 ? Status::Ok : Status::NotInitialized;
}

std::uintptr_t GraphicsRuntime::startup()
{
    const int count = startCount() + 1;
    setCount(count);
    return static_cast<std::uintptr_t>(count);
}

void GraphicsRuntime::shutdown(std::uintptr_t token)
{
    const int count = startCount();
    if (token == 0 || count == 0)
        return;
    setCount(count - 1);
}

}  // namespace nodalis
