#pragma once

#include <QMargins>
#include <QPoint>
#include <functional>

class QWidget;

// What the X11 window manager says of a window and is asked about it: its
// frame, its iconic state, the focus; and the round trips to the X server
// that a window busy in a loop needs. Without X11 (the offscreen platform)
// there is nobody to ask: no frame, no state, nothing done.

// An X11 window manager runs: it frames the windows, places them and tells
// their states, in its own time. Otherwise the platform does that itself, at
// once (offscreen).
bool windowManagerPresent();

// Returns once the X server has carried out every request made so far, so
// that the events it sends back about them are in.
void syncWithWindowSystem();
// Sends the requests made so far to the X server.
void flushToWindowSystem();

// The frame the window manager puts, or will put, around a top-level window:
// for a window not yet mapped it is asked for (_NET_REQUEST_FRAME_EXTENTS)
// and waited for a moment. Null when nobody says.
QMargins askFrameExtents(QWidget *window);

// Calls iconified(true) each time the window manager iconifies the window, and
// iconified(false) when it brings it back (ICCCM WM_STATE), whether or not Qt
// notices: some window managers iconify without telling it the Qt way.
void watchIconicState(QWidget *window, std::function<void(bool iconic)> iconified);

// Calls framed(frame) each time the window manager tells the frame it puts
// around the window, which some tell right only once the window is mapped;
// where it tells none, once it has taken the window in, with the frame its
// frame window puts around it.
void watchFrame(QWidget *window, std::function<void(QMargins frame)> framed);

// Asks the window manager to make the window the active one now, bringing it
// back if it is iconified (mapping it again is not enough for matchbox). The
// request carries no time, which stands for now: Qt's own carries the time
// of the last event it had, which a window manager's own later focus change
// outdates (xfwm4).
void askToActivate(QWidget *window);

// Once a window is hidden: waits a moment, if need be, until the window
// manager has given it up (ICCCM), and so done what it does then, such as
// giving the focus to another window.
void waitUntilWithdrawn(QWidget *window);
// Where the X server has the window's area, which Qt may not have heard yet.
QPoint placeOnServer(QWidget *window);
