#include "tests/support/X11Frames.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace X11Frames {

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct Tree {
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t parent = XCB_WINDOW_NONE;
    QList<xcb_window_t> children;
};

Tree treeOf(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    Tree tree;
    const ReplyPtr<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr),
                                                 &std::free);
    if (!reply)
        return tree;
    tree.root = reply->root;
    tree.parent = reply->parent;
    const xcb_window_t* ids = xcb_query_tree_children(reply.get());
    for (int i = 0; i < xcb_query_tree_children_length(reply.get()); ++i)
        tree.children << ids[i];
    return tree;
}

// The window's place in its parent and its size, border included.
QRect geometryOf(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    const ReplyPtr<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    if (!g)
        return {};
    return {g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width};
}

QPoint onRoot(xcb_window_t window, xcb_window_t root)
{
    xcb_connection_t* c = connection();
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr),
        &std::free);
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

// The window manager's frame window round a client window; none while the
// client is not framed.
xcb_window_t frameWindow(const QWidget* window)
{
    if (!connection() || !window->windowHandle())
        return XCB_WINDOW_NONE;
    const Tree tree = treeOf(static_cast<xcb_window_t>(window->winId()));
    return tree.parent != tree.root ? tree.parent : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

bool windowManagerRuns()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_property_reply_t> check(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    return check && xcb_get_property_value_length(check.get()) == 4;
}

QRect frameOf(const QWidget* window)
{
    if (!connection())
        return window->frameGeometry();
    xcb_window_t outer = frameWindow(window);
    if (outer == XCB_WINDOW_NONE)
        outer = static_cast<xcb_window_t>(window->winId());
    const Tree tree = treeOf(outer);
    return {onRoot(outer, tree.root), geometryOf(outer).size()};
}

// Openbox's frame holds its title bar as the part with the most parts of its
// own (the label, the icon, the buttons, the corners of the handle), and the
// label is the widest of those that are neither square (the icon and the
// buttons) nor a strip (the handle's corners, the bar's ends).
int titleRoom(const QWidget* window)
{
    const xcb_window_t frame = frameWindow(window);
    if (frame == XCB_WINDOW_NONE)
        return -1;
    QList<QRect> bar;
    for (xcb_window_t part : treeOf(frame).children) {
        const QList<xcb_window_t> parts = treeOf(part).children;
        if (parts.size() <= bar.size())
            continue;
        bar.clear();
        for (xcb_window_t piece : parts)
            bar << geometryOf(piece);
    }
    int height = 0;
    for (const QRect& piece : bar)
        height = std::max(height, piece.height());
    int label = -1;
    for (const QRect& piece : bar)
        if (piece.width() != piece.height() && 2 * piece.height() > height && piece.width() > 4)
            label = std::max(label, piece.width());
    return label;
}

} // namespace X11Frames
