/*
 * Reads what the window manager holds of a window straight from the X server, and makes two
 * requests of it. Each function first checks for an X connection and a created native window.
 * HeldOf fetches WM_STATE and _NET_WM_STATE together, and NativelyIconic and
 * NativelyAwayFromNormal each pick from its result. AtomsOf keeps the interned atoms for the
 * readers and for RestoreAsTaskBar. Without xcb, every function returns false or does nothing.
 */
#include "windows/forms/native_state.h"

#include "windows/forms/x11_connection.h"

#include <QWidget>
#include <algorithm>

namespace pelloric::forms {

#if QT_CONFIG(xcb)
namespace {

struct Atoms {
    xcb_connection_t* connection = nullptr;
    xcb_atom_t wmState, netWmState, hidden, maxVert, maxHorz, fullScreen, activeWindow;
};

// Interns all seven atoms on the first call and again whenever the connection differs from the
// cached one. An atom the server cannot intern is XCB_ATOM_NONE.
const Atoms& AtomsOf(xcb_connection_t* c) {
    static Atoms atoms;
    if (atoms.connection != c) {
        atoms = {c,
                 InternAtom(c, "WM_STATE"),
                 InternAtom(c, "_NET_WM_STATE"),
                 InternAtom(c, "_NET_WM_STATE_HIDDEN"),
                 InternAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                 InternAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                 InternAtom(c, "_NET_WM_STATE_FULLSCREEN"),
                 InternAtom(c, "_NET_ACTIVE_WINDOW")};
    }
    return atoms;
}

struct Held {
    bool iconic = false;   // WM_STATE IconicState, or _NET_WM_STATE_HIDDEN
    // Maximised either way or full-screen.
    bool enlarged = false;
};

Held HeldOf(const QWidget* window) {
    Held held;
    xcb_connection_t* c = X11Connection();
    // Checked before winId(), which would otherwise create the native window.
    if (!c || !window->testAttribute(Qt::WA_WState_Created)) return held;
    const Atoms& a = AtomsOf(c);
    const auto id = xcb_window_t(window->winId());
    // Both requests are sent before either reply is awaited. WM_STATE asks for one 32-bit item;
    // _NET_WM_STATE asks for up to 32 atoms.
    const auto wmCookie = xcb_get_property(c, 0, id, a.wmState, a.wmState, 0, 1);
    const auto netCookie = xcb_get_property(c, 0, id, a.netWmState, XCB_ATOM_ATOM, 0, 32);
    // IconicState in the ICCCM's WM_STATE.
    constexpr uint32_t kIconicState = 3;
    if (xcb_get_property_reply_t* r = xcb_get_property_reply(c, wmCookie, nullptr)) {
        // The value length is in bytes, so 4 means at least one 32-bit item.
        if (r->format == 32 && xcb_get_property_value_length(r) >= 4)
            held.iconic = *static_cast<const uint32_t*>(xcb_get_property_value(r)) == kIconicState;
        std::free(r);
    }
    if (xcb_get_property_reply_t* r = xcb_get_property_reply(c, netCookie, nullptr)) {
        if (r->format == 32) {
            const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            const auto* end = begin + xcb_get_property_value_length(r) / 4;
            // Skips atoms that failed to intern, so they never count as present.
            auto has = [&](xcb_atom_t atom) { return atom != XCB_ATOM_NONE && std::find(begin, end, atom) != end; };
            held.iconic = held.iconic || has(a.hidden);
            held.enlarged = has(a.maxVert) || has(a.maxHorz) || has(a.fullScreen);
        }
        std::free(r);
    }
    return held;
}

}  // namespace

bool NativelyIconic(const QWidget* window) { return HeldOf(window).iconic; }

bool NativelyAwayFromNormal(const QWidget* window) {
    const Held held = HeldOf(window);
    return held.iconic || held.enlarged;
}

bool FocusWithoutRestoring(const QWidget* window) {
    xcb_connection_t* c = X11Connection();
    // False leaves the caller to activate the window as usual.
    if (!c || !window->testAttribute(Qt::WA_WState_Created)) return false;
    // A window iconified meanwhile can no longer take the focus: the server's
    // refusal is the answer wanted, not an error to report.
    const auto cookie = xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
                                                    XCB_CURRENT_TIME);
    // Waits for the server to handle the request; any error is freed unread, and the function
    // returns true either way.
    std::free(xcb_request_check(c, cookie));
    return true;
}

void RestoreAsTaskBar(const QWidget* window) {
    xcb_connection_t* c = X11Connection();
    if (!c || !window->testAttribute(Qt::WA_WState_Created)) return;
    constexpr uint32_t kFromPager = 2;   // a request made for the player, which focus rules do not stop
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = AtomsOf(c).activeWindow;
    // In _NET_ACTIVE_WINDOW, the first item is the source indication and the second is the
    // timestamp.
    event.data.data32[0] = kFromPager;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // The root of the setup's first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Sent to the root with the substructure masks, where the window manager listens for such
    // client messages.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited, so the request must be flushed to leave the buffer.
    xcb_flush(c);
}

#else

// Without X, Qt's own state is all there is.
bool NativelyIconic(const QWidget*) { return false; }
bool NativelyAwayFromNormal(const QWidget*) { return false; }
bool FocusWithoutRestoring(const QWidget*) { return false; }
void RestoreAsTaskBar(const QWidget*) {}

#endif

}  // namespace pelloric::forms
