/*
 * Clears a window's title as the window manager reads it by replacing _NET_WM_NAME (as UTF-8) and
 * WM_NAME with zero-length values. Off xcb, it does nothing.
 */
#include "windows/forms/native_title.h"

#include "windows/forms/x11_connection.h"

#include <QWidget>

namespace pelloric::forms {

void EmptyNativeTitle(QWidget* window) {
#if QT_CONFIG(xcb)
    xcb_connection_t* c = X11Connection();
    if (!c) return;
    // winId() creates the native window if there is none.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t netWmName = InternAtom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = InternAtom(c, "UTF8_STRING");
    // Only _NET_WM_NAME depends on interning; WM_NAME and STRING are predefined atoms.
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // Nothing here awaits a reply, so the flush sends the requests now.
    xcb_flush(c);
#else
    (void)window;
#endif
}

}  // namespace pelloric::forms
