#pragma once

#include <QApplication>

// The application object: a failure raised inside any event handler is shown
// in the plain message form and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
