/*
 * Runs the shared set-up once the QApplication base exists, then stops exceptions at event
 * delivery before they unwind through Qt's event loop, reporting the failed event as not handled.
 */
#include "platform/application.h"

#include "platform/app.h"
#include "platform/messages.h"

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setupApplication(*this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showMessage(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showMessage(QStringLiteral("Error inesperado."));
    }
    return false;
}
