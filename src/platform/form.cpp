#include "platform/form.h"

#include "platform/cursors.h"
#include "platform/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

Form *s_mainForm = nullptr;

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

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

int menuHeight(const QMainWindow *window)
{
    QWidget *menu = window->menuWidget();
    return menu ? menu->sizeHint().height() : 0;
}

} // namespace

Form::Form(QWidget *owner)
    : QMainWindow(nullptr)
{
    Q_UNUSED(owner); // every window is a top-level window of the application
    if (!s_mainForm)
        s_mainForm = this;
    installKeyPreview();
}

Form::~Form()
{
    if (s_mainForm == this)
        s_mainForm = nullptr;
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
}

void Form::applyBorder()
{
    const QString border = property("borderStyle").toString();
    const QString icons = property("borderIcons").toString();
    const bool fixed = border == QLatin1String("dialog") || border == QLatin1String("single");
    // Fixed windows are dialogs to the window manager, which keeps their size.
    Qt::WindowFlags flags = fixed ? Qt::Dialog : Qt::Window;
    if (border == QLatin1String("none")) {
        flags |= Qt::FramelessWindowHint;
    } else if (fixed || !icons.isEmpty()) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons.isEmpty() || icons == QLatin1String("all"))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
        else if (icons == QLatin1String("close"))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        else if (icons == QLatin1String("system"))
            flags |= Qt::WindowSystemMenuHint;
    }
    if (property("stayOnTop").toBool())
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (fixed || border == QLatin1String("none"))
        setFixedSize(size());
}

void Form::Show()
{
    if (property("position").toString() == QLatin1String("screenCenter")) {
        const QSize screen = screenSize();
        move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
    }
    show();
    raise();
    activateWindow();
}

int Form::ShowModal()
{
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // A modal window stands above the boards that stay on top, as the
    // classic toolkit lowers them while one is shown.
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (!onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QEventLoop loop;
    m_modalLoop = &loop;
    Show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    if (isVisible())
        hide();
    setWindowModality(Qt::NonModal);
    if (!onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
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

int Form::Left() const { return pos().x(); }
int Form::Top() const { return pos().y(); }
void Form::setLeft(int x) { move(x, pos().y()); }
void Form::setTop(int y) { move(pos().x(), y); }

void Form::setBounds(int x, int y, int w, int h)
{
    move(x, y);
    if (isFixedBorder(this))
        setFixedSize(qMax(w, 0), qMax(h, 0));
    else
        resize(w, h);
}

void Form::setWidth(int w) { setBounds(pos().x(), pos().y(), w, height()); }
void Form::setHeight(int h) { setBounds(pos().x(), pos().y(), width(), h); }

int Form::clientWidth() const { return width(); }
int Form::clientHeight() const { return height() - menuHeight(this); }

void Form::updateNow()
{
    repaint();
    // The window system's answers to the new place and size are taken in (a
    // window just mapped shows what was painted once it is exposed), but no
    // input and no timer: the caller is busy and handles nothing else.
    xcb_connection_t *x11 = x11Connection();
    if (x11)
        free(xcb_get_input_focus_reply(x11, xcb_get_input_focus(x11), nullptr)); // all asked so far is done
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    if (x11)
        xcb_flush(x11);
}

void Form::FormKeyDown(int &key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Close();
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
