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
    if (m_askedState == Qt::WindowNoState)
        s_lastFrame = told;
    // A maximised window stands where the window manager puts it.
    if (!m_placedByGuess || !m_place || !isVisible() || m_askedState != Qt::WindowNoState)
        return;
    m_placedByGuess = false;
    if (told != guessed)
        place(m_place->x(), m_place->y());
}

// The size a placing keeps: the one the game gave, which a late answer of
// the window manager may not yet show, for a fixed window and while a place
// asked holds; otherwise the user may have sized the window.
QSize Form::placedSize() const
{
    return isFixedBorder(this) || m_asked ? m_size : size();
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
    askPlace(QPoint(left + m.left(), top + m.top()));
}

// Where the window area stands for the game: the place it last asked for,
// while the X server still has the window where it stood before, and while
// the request is fresh whatever the server says (fluxbox may put a window it
// just mapped back where it mapped it, xfwm4 keeps one still collapsed
// further on screen than asked); otherwise the server's place.
QPoint Form::heldPlace()
{
    constexpr int fresh_ms = 2000;
    const QPoint there = placeOnServer(this);
    if (m_asked && (m_asked->since.elapsed() < fresh_ms || m_asked->before.contains(there)))
        return m_asked->to;
    m_asked.reset();
    return there;
}

// Qt's view first catches up with the place held: where a stale view already
// says the window stands there, Qt would make no request. A shown window's
// place holds, even where it stands there already (fluxbox, taking a window
// in again just after it gave it up, may put it elsewhere for a moment); a
// hidden window's request is carried out at once, and a maximised one stands
// where the window manager puts it.
void Form::askPlace(QPoint to)
{
    const QPoint held = heldPlace();
    const QSize size = placedSize();
    QList<QPoint> before = m_asked ? m_asked->before << m_asked->to : QList<QPoint>{held};
    before.removeAll(to);
    catchUpWith(held);
    m_asked.reset();
    setGeometry(QRect(to, size));
    if (isVisible() && m_askedState == Qt::WindowNoState) {
        m_asked = AskedPlace{to, before, {}, 0};
        m_asked->since.start();
    }
}

// The window manager's word that the window stands elsewhere than asked,
// borne out by the X server, while the request holds: the request is made
// again, a few times at most.
void Form::askAgainIfPutBack()
{
    constexpr int tries = 3;
    const QPoint held = heldPlace();
    if (!m_asked || m_asked->tries == tries || geometry().topLeft() == held
        || geometry().topLeft() != placeOnServer(this))
        return;
    ++m_asked->tries;
    setGeometry(QRect(held, placedSize()));
}

// Qt's views of the place set to the one held: a resize carries the place
// with it. The widget's view and its window's part: the window takes each
// word of the window manager as it comes in (an answer to an older request,
// or its own placing as it takes the window in), and a resize goes by it.
void Form::catchUpWith(QPoint there)
{
    if (there != geometry().topLeft())
        setGeometry(QRect(there, placedSize()));
    else if (QWindow *window = windowHandle(); window && window->position() != there)
        window->setPosition(there);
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
        catchUpWith(heldPlace());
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
// each showing. It is the place held as the window is hidden, not Qt's view,
// which a window manager's late word may have put back (metacity's, as it
// gave the window up, taken in after the window was placed again).
void Form::setVisible(bool visible)
{
    if (!visible && isVisible() && m_place)
        m_place = heldPlace() - QPoint(frame().left(), frame().top());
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
    // A maximised window's frame may lack the borders a normal one has
    // (xfwm4's): it is the guess only until a normal window is seen.
    if (isVisible() && !isFrameless() && frameGeometry() != geometry()
        && (windowState() == Qt::WindowNoState || s_lastFrame.isNull()))
        s_lastFrame = frame();
    if (event->spontaneous() && isVisible())
        askAgainIfPutBack();
}

void Form::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window the game maximises or minimises stands where the window
    // manager puts it: no place asked before holds.
    if (event->type() == QEvent::WindowStateChange && !event->spontaneous()) {
        m_askedState = windowState() & ~Qt::WindowActive;
        if (m_askedState != Qt::WindowNoState)
            m_asked.reset();
    }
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
