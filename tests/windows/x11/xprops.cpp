/*
 * Reads and changes what the X server holds for the game's windows, over the same xcb connection
 * Qt uses. Property fetches raw bytes, and Values splits them into 32-bit numbers; WmTitle,
 * SizeHintsOf, Iconic, Stacking and ActiveWindow each read one property through them. Iconify,
 * Activate, Maximize and MoveResize send client messages through ToWindowManager, so the window
 * manager handles them as a pager's requests. AddTopPanel and ClickScreen act on the server
 * directly, and each flushes before returning, so their effects reach the server at once.
 */
#include "tests/windows/x11/xprops.h"

#include "windows/forms/x11_connection.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <xcb/xtest.h>

namespace pelloric::test::x11 {

xcb_connection_t* Connection() { return forms::X11Connection(); }

xcb_atom_t Atom(const char* name) { return forms::InternAtom(Connection(), name); }

std::optional<QByteArray> Property(xcb_window_t window, const char* name) {
    xcb_connection_t* c = Connection();
    const xcb_atom_t property = Atom(name);
    if (property == XCB_ATOM_NONE) return std::nullopt;
    // Asks for at most 4096 32-bit units, 16384 bytes, from offset 0, without deleting the
    // property.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    if (!reply) return std::nullopt;
    std::optional<QByteArray> value;
    // A reply of type none means the property is not set, so it gives nullopt rather than an empty
    // array.
    if (reply->type != XCB_ATOM_NONE)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

std::optional<QByteArray> Property(const QWidget* w, const char* name) {
    return Property(xcb_window_t(w->winId()), name);
}

QList<uint32_t> Values(xcb_window_t window, const char* name) {
    QList<uint32_t> values;
    const QByteArray bytes = Property(window, name).value_or(QByteArray());
    // Whole 4-byte groups only, in the machine's byte order: 12 bytes give three values, and 10
    // bytes give two, dropping the last two bytes.
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
        uint32_t v = 0;
        std::memcpy(&v, bytes.constData() + i, 4);
        values << v;
    }
    return values;
}

QList<uint32_t> Values(const QWidget* w, const char* name) { return Values(xcb_window_t(w->winId()), name); }

QString WmTitle(xcb_window_t window) {
    const auto net = Property(window, "_NET_WM_NAME");
    if (net && !net->isEmpty()) return QString::fromUtf8(*net);
    return QString::fromLatin1(Property(window, "WM_NAME").value_or(QByteArray()));
}

QString WmTitle(const QWidget* w) { return WmTitle(xcb_window_t(w->winId())); }

SizeHints SizeHintsOf(const QWidget* w) {
    constexpr uint32_t kMinSize = 16;   // the flags of the two sizes
    constexpr uint32_t kMaxSize = 32;
    // WM_SIZE_HINTS holds flags at 0, four position and size fields at 1 to 4, the least size at 5
    // and 6, and the most at 7 and 8.
    const QList<uint32_t> h = Values(w, "WM_NORMAL_HINTS");
    SizeHints hints;
    // Fewer than nine values, or no property at all, leave both sizes empty.
    if (h.size() < 9) return hints;
    if (h[0] & kMinSize) hints.least = QSize(int(h[5]), int(h[6]));
    if (h[0] & kMaxSize) hints.most = QSize(int(h[7]), int(h[8]));
    return hints;
}

// The ICCCM iconic state, read back from WM_STATE and sent in WM_CHANGE_STATE to ask for
// iconifying.
constexpr uint32_t kIconicState = 3;   // WM_STATE and WM_CHANGE_STATE

bool Iconic(const QWidget* w) {
    const QList<uint32_t> state = Values(w, "WM_STATE");
    return !state.isEmpty() && state.front() == kIconicState;
}

// The root of the connection's first screen, which holds the window manager's lists and receives
// its requests.
static xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

QList<uint32_t> Stacking() { return Values(Root(), "_NET_CLIENT_LIST_STACKING"); }

uint32_t ActiveWindow() {
    const QList<uint32_t> active = Values(Root(), "_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? 0 : active.front();
}

// A client message to the root window, where the window manager listens.
static void ToWindowManager(const QWidget* w, const char* type, std::array<uint32_t, 5> data) {
    // The message names the game's window, while the event itself goes to the root window.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(w->winId());
    event.type = Atom(type);
    std::copy(data.begin(), data.end(), event.data.data32);
    // EWMH requests must be sent to the root window with both substructure masks, or the window
    // manager never sees them.
    xcb_send_event(Connection(), 0, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited, so the flush is what sends the request now.
    xcb_flush(Connection());
}

constexpr uint32_t kFromPager = 2;   // the source indication of a request made for the player

void Iconify(const QWidget* w) { ToWindowManager(w, "WM_CHANGE_STATE", {kIconicState, 0, 0, 0, 0}); }

void Activate(const QWidget* w) { ToWindowManager(w, "_NET_ACTIVE_WINDOW", {kFromPager, XCB_CURRENT_TIME, 0, 0, 0}); }

void Maximize(const QWidget* w) {
    ToWindowManager(w, "_NET_WM_STATE",
                    {1 /* add */, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                     kFromPager, 0});
}

void MoveResize(const QWidget* w, const QRect& client) {
    constexpr uint32_t kStaticGravity = 10;   // the client area itself is placed
    constexpr uint32_t kAllFour = 0xF00;      // x, y, width and height are given
    // Static gravity, the four fields flagged as present, and a pager as source: 10 | 0xF00 |
    // 0x2000 = 0x2F0A.
    ToWindowManager(w, "_NET_MOVERESIZE_WINDOW",
                    {kStaticGravity | kAllFour | (kFromPager << 12), uint32_t(client.x()), uint32_t(client.y()),
                     uint32_t(client.width()), uint32_t(client.height())});
}

static void SetValues(xcb_window_t w, const char* name, xcb_atom_t type, const QList<uint32_t>& values) {
    // Replaces the whole property with 32-bit items; the count is in items, not bytes.
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, w, Atom(name), type, 32, uint32_t(values.size()),
                        values.constData());
}

xcb_window_t AddTopPanel(int height) {
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t width = screen->width_in_pixels;
    const xcb_window_t panel = xcb_generate_id(c);
    // A borderless window at the screen's top-left corner, spanning the full width.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, panel, screen->root, 0, 0, uint16_t(width), uint16_t(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    SetValues(panel, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {Atom("_NET_WM_WINDOW_TYPE_DOCK")});
    const uint32_t h = uint32_t(height);
    SetValues(panel, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, h, 0});
    // STRUT_PARTIAL reserves the top h pixels from x 0 to width - 1, so a 1920-wide screen
    // reserves x 0 to 1919. Callers wait for the work area to change before relying on it.
    SetValues(panel, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, h, 0, 0, 0, 0, 0, 0, width - 1, 0, 0});
    xcb_map_window(c, panel);
    xcb_flush(c);
    return panel;
}

void ClickScreen(QPoint at) {
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // XTEST moves the pointer to absolute root coordinates, then presses and releases button 1
    // wherever the pointer now lies.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root, int16_t(at.x()), int16_t(at.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

}  // namespace pelloric::test::x11
