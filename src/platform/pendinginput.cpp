#include "platform/pendinginput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace {

class InputCatcher : public QObject
{
public:
    bool seen = false;

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepted: no shortcut runs, and the key press follows.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            seen = true;
            return true;
        default:
            return false;
        }
    }
};

} // namespace

bool userInputPending()
{
    InputCatcher catcher;
    QCoreApplication::instance()->installEventFilter(&catcher);
    // No timers: the job's window waits for nothing but the user.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::instance()->removeEventFilter(&catcher);
    return catcher.seen;
}
