#include "forms/FrameExtents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace FrameExtents {

namespace {

// A window manager answers at once; the bound only keeps a window manager
// that says it answers and never does from holding the first show long.
constexpr int AnswerMilliseconds = 1000;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

ReplyPtr<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                            xcb_atom_t type, uint32_t length)
{
    return {xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, length), nullptr),
            &std::free};
}

// Whether the window manager lists the request among what it supports.
bool answersRequests(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    const auto supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool framedOnShow()
{
    return connection() != nullptr;
}

std::optional<QMargins> beforeShow(QWindow* window)
{
    if (!window)
        return std::nullopt;
    xcb_connection_t* c = connection();
    if (!c)
        return window->frameMargins();
    const auto w = static_cast<xcb_window_t>(window->winId());
    const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr),
                                                &std::free);
    if (!tree)
        return std::nullopt;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !answersRequests(c, tree->root, request))
        return std::nullopt;

    // An answer left from an earlier frame (other flags) must not be read
    // for this one.
    xcb_delete_property(c, w, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = request;
    xcb_send_event(c, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // The window manager answers on the window's property; Qt's event thread
    // sees the change too, but the first show waits for it here.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    for (;;) {
        const auto reply = property(c, w, extents, XCB_ATOM_CARDINAL, 4);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            // left, right, top, bottom
            return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        }
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(1);
    }
}

} // namespace FrameExtents
