#include "platform/form.h"

#include "platform/cursors.h"
#include "platform/screen.h"
#include "platform/windowmanager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

namespace {

Form *s_mainForm = nullptr;
bool s_programMinimized = false;
// The frame the window manager last put around a window with a title bar.
QMargins s_lastFrame;
// The windows in the order they were last shown.
QList<QPointer<Form>> s_shownOrder;
// The windows that went with the program when it was minimised.
QList<QPointer<QWidget>> s_minimisedWithProgram;

// Gives each window with key preview the keys of its controls first.
class KeyPreviewFilter : public QObject
{
public:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(obj);
        QWidget *focus = QApplication::focusWidget();
        // Only the first delivery: to the focused control, or to the window itself.
        if (focus ? widget != focus : !widget->isWindow())
            return false;
        auto *form = qobject_cast<Form *>(widget->window());
        if (!form || !form->keyPreview())
            return false;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        int key = keyEvent->key();
        form->FormKeyDown(key, keyEvent->modifiers());
        return key == 0;
    }
};

void installKeyPreview()
{
    static KeyPreviewFilter *filter = nullptr;
    if (!filter) {
        filter = new KeyPreviewFilter;
        qApp->installEventFilter(filter);
    }
}

bool isFixedBorder(const QWidget *w)
{
    return w->minimumSize() == w->maximumSize();
}

bool staysOnTop(const QWidget *w)
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

int menuHeight(const QMainWindow *window)
{
    QWidget *menu = window->menuWidget();
    return menu ? menu->sizeHint().height() : 0;
}

// The program's windows that the window manager shows: not the main one,
// not those that bypass it.
QList<QWidget *> managedWindowsBesides(const QWidget *main)
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w != main && w->isVisible() && (type == Qt::Window || type == Qt::Dialog)
            && !w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
            windows << w;
    }
    return windows;
}

// Minimising the main window minimises the program: every window goes with
// it and comes back with it, whatever the window manager does on its own.
void minimiseProgram(const QWidget *main)
{
    s_minimisedWithProgram.clear();
    for (QWidget *w : managedWindowsBesides(main)) {
        s_minimisedWithProgram << w;
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
}

void restoreProgram()
{
    for (const QPointer<QWidget> &w : std::exchange(s_minimisedWithProgram, {})) {
        if (w && w->isVisible()) {
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            askToActivate(w);
        }
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void setProgramMinimized(bool minimized)
{
    if (minimized == s_programMinimized || !s_mainForm)
        return;
    s_programMinimized = minimized;
    if (minimized)
        minimiseProgram(s_mainForm);
    else
        restoreProgram();
}

} // namespace

Form::Form(QWidget *owner)
    : QMainWindow(owner)
{
    installKeyPreview();
}

Form::~Form()
{
    if (s_mainForm == this)
        s_mainForm = nullptr;
}

void Form::setMainForm(Form *form)
{
    s_mainForm = form;
    // The window manager's word on the main window's state is the program's:
    // Qt does not always hear it.
    watchIconicState(form, setProgramMinimized);
}

bool Form::programMinimized()
{
    return s_programMinimized;
}

void Form::prepareForm()
{
    m_keyPreview = property("keyPreview").toBool();
    applyPixelFonts(this);
    applyColors(this);
    applyScreenCursors(this);
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->statusTip().isEmpty() && !w->toolTip().isEmpty())
            w->setStatusTip(w->toolTip());
    }
    for (QMenu *menu : findChildren<QMenu *>())
        menu->menuAction()->setStatusTip(menu->statusTip());
    const QVariant cw = property("clientWidth");
    const QVariant ch = property("clientHeight");
    if (cw.isValid() && ch.isValid())
        resize(cw.toInt(), ch.toInt() + menuHeight(this));
    applyBorder();
    m_size = size();
}

// The borders as a window manager understands them. A fixed window is a
// dialog to it, which keeps its size; the system menu's Close is the close
// box; no border icons, no box at all.
void Form::applyBorder()
{
    const QString border = property("borderStyle").toString();
    const QString icons = property("borderIcons").toString();
    const bool fixed = border == QLatin1String("dialog") || border == QLatin1String("single");
    Qt::WindowFlags flags = fixed ? Qt::Dialog : Qt::Window;
    m_closeBox = border != QLatin1String("none") && icons != QLatin1String("none");
    if (border == QLatin1String("none")) {
        flags |= Qt::FramelessWindowHint;
    } else if (fixed || !icons.isEmpty()) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons.isEmpty() || icons == QLatin1String("all"))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
        else if (icons == QLatin1String("system"))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (property("stayOnTop").toBool())
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (fixed || border == QLatin1String("none"))
        setFixedSize(size());
}

void Form::Show()
{
    showInFrontOf(parentWidget());
}

void Form::showInFrontOf(QWidget *below)
{
    learnFrame();
    setTransientFor(below);
    if (property("position").toString() == QLatin1String("screenCenter")) {
        const QSize screen = screenSize();
        place(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
    }
    show();
    raise();
    activateWindow();
}

// A modal window stands in front of the last shown window that stays on top
// (the open board), else of the active window, else of its owner.
QWidget *Form::frontWindow() const
{
    for (auto it = s_shownOrder.crbegin(); it != s_shownOrder.crend(); ++it) {
        Form *shown = *it;
        if (shown && shown != this && shown->isVisible() && staysOnTop(shown))
            return shown;
    }
    QWidget *active = QApplication::activeWindow();
    return active && active != this ? active : parentWidget();
}

void Form::setTransientFor(QWidget *below)
{
    QWindow *other = below ? below->window()->windowHandle() : nullptr;
    if (!windowHandle() && !other)
        return;
    winId();
    if (other != windowHandle())
        windowHandle()->setTransientParent(other);
}

int Form::ShowModal()
{
    if (m_modalLoop)
        return mrCancel;
    const QPointer<QWidget> active = QApplication::activeWindow();
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_modalLoop = &loop;
    showInFrontOf(frontWindow());
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    if (isVisible())
        hide();
    setWindowModality(Qt::NonModal);
    setTransientFor(parentWidget());
    // Window managers differ on which window a modal one leaves the focus to
    // (xfwm4 gives it to the main window): once it has given the modal one
    // up, the window that had the focus before gets it back.
    if (active && active != this && active->isVisible()) {
        waitUntilWithdrawn(this);
        active->activateWindow();
        askToActivate(active);
    }
    return m_modalResult;
}

void Form::Close()
{
    if (m_closing)
        return;
    m_closing = true;
    CloseAction action = CloseAction::Hide;
    FormClose(action);
    m_closing = false;
    if (action == CloseAction::None) {
        m_modalResult = mrNone;
        return;
    }
    hide();
    if (m_modalLoop) {
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        m_modalLoop->quit();
    }
    if (this == s_mainForm)
        QCoreApplication::quit();
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone)
        Close();
}

// The frame as the window manager tells it; where it tells none, as Qt knows
// it once the window is framed, and before that, the guess. Qt's own view
// may lag behind what it is told, and leaves out the border of the frame
// window itself (fluxbox has one).
QMargins Form::frame() const
{
    if (isFrameless())
        return {};
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (m_frameTold || outer == inner)
        return m_frame;
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// Asked of the window manager once, before the window is first mapped, so
// that it is mapped where its frame is to be, not one title bar lower.
void Form::learnFrame()
{
    if (m_frameAsked || isFrameless())
        return;
    m_frameAsked = true;
    m_frame = askFrameExtents(this);
    m_frameTold = !m_frame.isNull();
    // A window manager that does not say gives its titled windows alike
    // frames (matchbox): the frame last seen is the guess, of which the left
    // and top place the window. Where there is none the platform frames the
    // window itself.
    if (m_frame.isNull() && windowManagerPresent())
        m_frame = s_lastFrame;
    watchFrame(this, [this](QMargins told) { frameTold(told); });
}

// A window placed by a guessed frame is put right once the window manager
// tells the frame it gave (fluxbox tells none before mapping). An empty frame
// tells nothing.
void Form::frameTold(QMargins told)
{
    if (told.isNull())
        return;
    const QMargins guessed = std::exchange(m_frame, told);
    m_frameTold = true;
    // A maximised window stands where the window manager puts it.
    if (!m_placedByGuess || !m_place || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    m_placedByGuess = false;
    if (told == guessed)
        return;
    const QPoint mapped = placeOnServer(this);
    place(m_place->x(), m_place->y());
    holdPlace(mapped);
}

// The size a placing keeps: for a fixed window, the one the game gave, which
// a late answer of the window manager may not yet show.
QSize Form::placedSize() const
{
    return isFixedBorder(this) ? m_size : size();
}

// Such a window stands by its own area: a window manager may still tell a
// frame for it (xfwm4 does), which it does not draw.
bool Form::isFrameless() const
{
    return windowFlags().testAnyFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
}

QPoint Form::framePlace() const
{
    if (m_place && !isVisible())
        return *m_place;
    return geometry().topLeft() - QPoint(frame().left(), frame().top());
}

int Form::Left() const { return framePlace().x(); }
int Form::Top() const { return framePlace().y(); }
void Form::setLeft(int x) { place(x, Top()); }
void Form::setTop(int y) { place(Left(), y); }

void Form::place(int left, int top)
{
    // Without a window manager to ask the platform places the frame itself.
    if (!windowManagerPresent()) {
        move(left, top);
        return;
    }
    m_place = QPoint(left, top);
    m_placedByGuess = frameGeometry() == geometry();
    const QMargins m = frame();
    catchUpWithServer();
    m_asked.reset();
    setGeometry(QRect(QPoint(left + m.left(), top + m.top()), placedSize()));
}

// A window just mapped, put right once its frame was told: the window
// manager's word that it stands where it was mapped, borne out by the X
// server, is that it put it back there after the request (fluxbox may, as it
// finishes mapping it). While the request is fresh it is made again, a few
// times at most. A window the user has moved meanwhile is left where it is.
void Form::holdPlace(QPoint from)
{
    if (from == geometry().topLeft())
        return;
    m_asked = AskedPlace{from, geometry().topLeft(), {}, 0};
    m_asked->since.start();
}

void Form::holdPlaceAsked()
{
    constexpr int fresh_ms = 2000;
    constexpr int tries = 3;
    if (!m_asked)
        return;
    const QPoint there = placeOnServer(this);
    if (there == m_asked->to || m_asked->since.elapsed() > fresh_ms || m_asked->tries == tries
        || windowState() != Qt::WindowNoState) {
        m_asked.reset();
        return;
    }
    if (there == m_asked->from && geometry().topLeft() == there) {
        ++m_asked->tries;
        setGeometry(QRect(m_asked->to, placedSize()));
    }
}

// Qt's view of where the window stands catches up with the X server's. A
// window manager's late or inexact word on it (metacity's as it gave the
// window up, taken in after the window was placed again; fluxbox's, off by
// its frame's border) would have a move taken for done, or a resize, which
// gives the place too, send the window back where that word put it.
void Form::catchUpWithServer()
{
    const QPoint there = placeOnServer(this);
    if (there != geometry().topLeft())
        setGeometry(QRect(there, placedSize()));
}

void Form::setBounds(int x, int y, int w, int h)
{
    place(x, y);
    resizeTo(QSize(w, h));
}

void Form::setWidth(int w) { resizeTo(QSize(w, Height())); }
void Form::setHeight(int h) { resizeTo(QSize(Width(), h)); }

void Form::resizeTo(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (isVisible() && windowManagerPresent())
        catchUpWithServer();
    if (isFixedBorder(this))
        setFixedSize(size);
    else
        resize(size);
    // As Qt holds it within the window's limits, before any answer of the
    // window system.
    m_size = this->size();
}

int Form::clientWidth() const { return width(); }
int Form::clientHeight() const { return height() - menuHeight(this); }

void Form::updateNow()
{
    repaint();
    // The window system's answers to the new place and size are taken in (a
    // window just mapped shows what was painted once it is exposed), but no
    // input and no timer: the caller is busy and handles nothing else.
    syncWithWindowSystem();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    flushToWindowSystem();
}

void Form::FormKeyDown(int &key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    s_shownOrder.removeAll(this);
    s_shownOrder << this;
    learnFrame();
    if (m_place) {
        // Where it stood, not where the window manager left it when it gave
        // it up.
        waitUntilWithdrawn(this);
        place(m_place->x(), m_place->y());
    }
    FormShow();
}

// The place is kept while the window is hidden: window managers put a window
// they give up where its frame was, which would move it one frame lower at
// each showing. It is read from the X server while the window is still
// mapped: Qt's view may be one that a window manager's late word put back
// (metacity's, as it gave the window up, taken in after the window was
// placed again).
void Form::setVisible(bool visible)
{
    if (!visible && isVisible() && m_place)
        m_place = placeOnServer(this) - QPoint(frame().left(), frame().top());
    if (!visible)
        m_asked.reset();
    QMainWindow::setVisible(visible);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
    // A window with no close box takes no close request of the window system.
    if (event->spontaneous() && !m_closeBox)
        return;
    Close();
}

void Form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (isVisible() && !isFrameless() && frameGeometry() != geometry())
        s_lastFrame = frame();
    if (event->spontaneous() && isVisible())
        holdPlaceAsked();
}

void Form::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window manager's own word decides (watchIconicState).
    if (event->type() == QEvent::WindowStateChange && this == s_mainForm && !windowManagerPresent())
        setProgramMinimized(isMinimized());
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible()) {
        m_defaultButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void setColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setFontColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, color);
    widget->setPalette(palette);
}

void applyColors(QMainWindow *root)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Only the dynamic properties of the descriptions: a widget's own
        // "color" property is its business.
        const QList<QByteArray> names = w->dynamicPropertyNames();
        if (names.contains("color"))
            setColor(w == root && root->centralWidget() ? root->centralWidget() : w,
                     w->property("color").value<QColor>());
        if (names.contains("fontColor"))
            setFontColor(w, w->property("fontColor").value<QColor>());
    }
}

void applyPixelFonts(QWidget *root)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont f = w->font();
        if (f.pointSize() > 0) {
            f.setPixelSize(f.pointSize());
            w->setFont(f);
        }
    }
}
