#include "platform/windowmanager.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace {

// A window manager answers at once; one that never answers costs this much
// at a window's first showing, for the frame asked.
constexpr int answer_wait_ms = 300;
// A window manager busy on a saturated processor may take longer to give a
// window up; one shown again before that may be lost (matchbox unmaps it
// once more as it catches up).
constexpr int withdrawal_wait_ms = 1500;

// xcb allocates replies with malloc and leaves them to the caller, so they need free rather than
// delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Interned once each: the program has one connection.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    static QHash<QByteArray, xcb_atom_t> interned;
    const QByteArray key(name);
    if (const auto found = interned.constFind(key); found != interned.cend())
        return *found;
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(strlen(name)), name), nullptr));
    if (!reply)
        return XCB_ATOM_NONE;
    interned.insert(key, reply->atom);
    return reply->atom;
}

bool supported(xcb_connection_t *c, xcb_window_t root, xcb_atom_t what)
{
    // The length is in units of 32 bits, so up to 4096 atoms are read.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, false, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
    // A property that is not set comes back with format 0, so this covers absence as well as a
    // wrong type.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, what) != atoms + count;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
bool readExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents, QMargins &margins)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, false, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return false;
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The property has right before top, QMargins has top before right: 1, 1, 30, 1 becomes left
    // 1, top 30, right 1, bottom 1.
    margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

xcb_window_t defaultRoot(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// A request to the window manager about a window (EWMH client message).
void tellWindowManager(xcb_connection_t *c, xcb_window_t window, const char *request,
                       std::initializer_list<uint32_t> data = {})
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, request);
    // The event has room for five values, so the list may hold no more; values not given stay 0.
    std::copy(data.begin(), data.end(), event.data.data32);
    // Sent to the root with both substructure masks, as EWMH asks, because the window manager
    // listens there and not on the window.
    xcb_send_event(c, false, defaultRoot(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    // Without the flush the message could stay in the client's buffer.
    xcb_flush(c);
}

constexpr uint32_t withdrawnState = 0;
constexpr uint32_t normalState = 1;
constexpr uint32_t iconicState = 3;

// WM_STATE's state; withdrawn when the window manager has none.
uint32_t wmState(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_atom_t wmStateAtom = atom(c, "WM_STATE");
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, false, window, wmStateAtom, wmStateAtom, 0, 2), nullptr));
    // The property holds the state and an icon window; 4 bytes are enough, since only the state is
    // used.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return withdrawnState;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

// Calls changed() each time a property of a window changes.
class PropertyWatch : public QAbstractNativeEventFilter
{
public:
    PropertyWatch(QWidget *window, xcb_atom_t property, std::function<void(xcb_window_t)> changed)
        : m_window(window)
        , m_property(property)
        , m_changed(std::move(changed))
    {
    }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !m_window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->atom == m_property && notify->window == xcb_window_t(m_window->internalWinId()))
            m_changed(notify->window);
        return false;
    }

private:
    QPointer<QWidget> m_window;
    xcb_atom_t m_property;
    std::function<void(xcb_window_t)> m_changed;
};

// Lives as long as the application.
void watchProperty(xcb_connection_t *c, QWidget *window, const char *property,
                   std::function<void(xcb_window_t)> changed)
{
    qGuiApp->installNativeEventFilter(new PropertyWatch(window, atom(c, property), std::move(changed)));
}

// Polls until done() holds, for as long as a window manager takes to answer.
bool waitForWindowManager(const std::function<bool()> &done, int ms = answer_wait_ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

bool windowManagerPresent()
{
    // Once one has been seen it is taken to stay.
    static bool seen = false;
    xcb_connection_t *c = connection();
    if (seen || !c)
        return seen;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, false, defaultRoot(c), check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    seen = reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4;
    return seen;
}

void syncWithWindowSystem()
{
    if (xcb_connection_t *c = connection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void flushToWindowSystem()
{
    if (xcb_connection_t *c = connection())
        xcb_flush(c);
}

void watchIconicState(QWidget *window, std::function<void(bool iconic)> iconified)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    watchProperty(c, window, "WM_STATE", [c, iconified, iconic = false](xcb_window_t id) mutable {
        const bool now = wmState(c, id) == iconicState;
        if (now != iconic)
            iconified(iconic = now);
    });
}

// The frame as its frame window stands around the window: the window's
// ancestor below the root. Its left and top are the window's own place within
// it, which stays put while the window manager moves the frame (two places
// read one after the other might not). None while the window is not framed.
QMargins frameInTree(xcb_connection_t *c, xcb_window_t window)
{
    const auto geometry = [c](xcb_window_t w) {
        return Reply<xcb_get_geometry_reply_t>(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    };
    int left = 0, top = 0;
    QSize inner;
    xcb_window_t w = window;
    for (;;) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree || !tree->parent)
            return {};
        if (tree->parent == tree->root)
            break;
        const auto g = geometry(w);
        if (!g)
            return {};
        if (w == window)
            inner = QSize(g->width, g->height);
        left += g->x + g->border_width;
        top += g->y + g->border_width;
        w = tree->parent;
    }
    const auto outer = geometry(w);
    if (w == window || !outer)
        return {};
    // The sizes may be read on either side of a resize: the left and top
    // place the window.
    return QMargins(left, top, std::max(0, outer->width - inner.width() - left),
                    std::max(0, outer->height - inner.height() - top));
}

void watchFrame(QWidget *window, std::function<void(QMargins)> framed)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (supported(c, defaultRoot(c), extents)) {
        watchProperty(c, window, "_NET_FRAME_EXTENTS", [c, extents, framed](xcb_window_t id) {
            QMargins margins;
            if (readExtents(c, id, extents, margins))
                framed(margins);
        });
        return;
    }
    // One that tells no frame (matchbox) has framed the window once it has
    // taken it in, which it says in WM_STATE.
    watchProperty(c, window, "WM_STATE", [c, framed](xcb_window_t id) {
        if (wmState(c, id) == normalState)
            framed(frameInTree(c, id));
    });
}

QMargins askFrameExtents(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow())
        return {};
    // No native window is made for a window manager that would not answer.
    if (!supported(c, defaultRoot(c), atom(c, "_NET_REQUEST_FRAME_EXTENTS")))
        return {};
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    QMargins margins;
    if (readExtents(c, id, extents, margins))
        return margins;
    tellWindowManager(c, id, "_NET_REQUEST_FRAME_EXTENTS");
    if (!waitForWindowManager([&] { return readExtents(c, id, extents, margins); }))
        return {};
    return margins;
}

void askToActivate(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (c && window->internalWinId())
        tellWindowManager(c, xcb_window_t(window->internalWinId()), "_NET_ACTIVE_WINDOW", {1});
}

// Given up, and back on the root window: a window manager may say so before
// it has taken its frame away (fluxbox), and a place asked meanwhile would
// be taken within the frame.
void waitUntilWithdrawn(QWidget *window)
{
    xcb_connection_t *c = connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (!c || !id)
        return;
    const auto onRoot = [&] {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
        return !tree || tree->parent == tree->root;
    };
    waitForWindowManager([&] { return wmState(c, id) == withdrawnState && onRoot(); }, withdrawal_wait_ms);
}

QPoint placeOnServer(QWidget *window)
{
    xcb_connection_t *c = connection();
    const auto id = xcb_window_t(window->internalWinId());
    if (!c || !id)
        return window->geometry().topLeft();
    Reply<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, defaultRoot(c), 0, 0), nullptr));
    return reply ? QPoint(reply->dst_x, reply->dst_y) : window->geometry().topLeft();
}
