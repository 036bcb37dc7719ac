/*
 * Sends a user's input to other programs' X11 windows over Qt's own XCB connection. Each public
 * function first asks the server for what it needs (the root window, atoms, titles, root
 * coordinates, keycodes) with a blocking request and reply. It then fills a 32-byte core event and
 * hands it to send(), which delivers it straight to the target window. Replies come back as
 * malloc'd memory and are held by unique_ptr with std::free. Every function other than available()
 * uses connection() without a null check, so callers check available() first.
 */
#include "tests/app/tools/browser/kvtweb/X11Input.h"

#include <QGuiApplication>
#include <QList>

#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace X11Input {

namespace {

// Null when there is no QGuiApplication or its platform is not X11.
xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The root of the setup's first screen.
xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// only_if_exists is 0, so the server creates the atom if it is missing; a failed reply gives
// XCB_ATOM_NONE.
xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString title(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    // The EWMH name first, then the legacy WM_NAME; the first one that is non-empty wins.
    for (const xcb_atom_t property : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
            &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     xcb_get_property_value_length(reply.get()));
    }
    return QString();
}

QPoint onRoot(xcb_window_t window, QPoint point)
{
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(c,
                                        xcb_translate_coordinates(c, window, root(),
                                                                  static_cast<int16_t>(point.x()),
                                                                  static_cast<int16_t>(point.y())),
                                        nullptr),
        &std::free);
    // With no reply, the window-relative point is used unchanged as the root point.
    return reply ? QPoint(reply->dst_x, reply->dst_y) : point;
}

xcb_keycode_t keycode(std::uint32_t keySymbol)
{
    xcb_connection_t* c = connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Every keycode from min to max, e.g. 8..255 gives 248 codes.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr),
        &std::free);
    if (!reply)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int perCode = reply->keysyms_per_keycode;
    // The mapping is a flat table of count rows, each holding perCode symbols; the first keycode
    // carrying the symbol in any column wins.
    for (int code = 0; code < count; ++code)
        for (int i = 0; i < perCode; ++i)
            if (symbols[code * perCode + i] == keySymbol)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    // No keycode carries the symbol.
    return 0;
}

// Core events are 32 bytes, as xcb_send_event takes them.
template <typename Event> void send(xcb_window_t window, const Event& event)
{
    static_assert(sizeof(Event) == 32, "a core event");
    // Propagate is 0 and the mask is empty, so the event goes only to the client that created the
    // window.
    xcb_send_event(connection(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

} // namespace

bool available()
{
    return connection() != nullptr;
}

Window findWindow(const QString& wanted)
{
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, root()), nullptr), &std::free);
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // Only direct children of the root are compared, and the comparison is exact.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (title(children[i]) == wanted)
            return children[i];
    return 0;
}

void click(Window window, QPoint point)
{
    const QPoint global = onRoot(window, point);
    // A press and then a release, as one click.
    for (const uint8_t type : {uint8_t(XCB_BUTTON_PRESS), uint8_t(XCB_BUTTON_RELEASE)}) {
        xcb_button_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        // Button 1, the left button.
        event.detail = 1;
        event.time = XCB_CURRENT_TIME;
        event.root = root();
        event.event = window;
        event.child = XCB_NONE;
        event.root_x = static_cast<int16_t>(global.x());
        event.root_y = static_cast<int16_t>(global.y());
        event.event_x = static_cast<int16_t>(point.x());
        event.event_y = static_cast<int16_t>(point.y());
        // The release carries the button-1 mask, because the button is held while it is released.
        event.state = type == XCB_BUTTON_RELEASE ? uint16_t(XCB_BUTTON_MASK_1) : uint16_t(0);
        event.same_screen = 1;
        send(window, event);
    }
}

void key(Window window, std::uint32_t keySymbol)
{
    // A keycode of 0 from a symbol that is not mapped is still sent.
    const xcb_keycode_t code = keycode(keySymbol);
    for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        event.detail = code;
        event.time = XCB_CURRENT_TIME;
        event.root = root();
        event.event = window;
        event.child = XCB_NONE;
        event.same_screen = 1;
        send(window, event);
    }
}

void close(Window window)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes data32 the five words of the message.
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    // Asks the window to close, as a window manager's close button does.
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    send(window, event);
}

} // namespace X11Input
