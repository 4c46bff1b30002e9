#pragma once

#include <QObject>
#include <functional>

class Printer;
class QWidget;

// The print dialog of a window, kept as one of its components: it sets up
// the process's printer (printer(), platform/printer.h) and tells whether the
// user confirmed.
class PrintDialog : public QObject
{
    Q_OBJECT
public:
    explicit PrintDialog(QObject *parent = nullptr);

    // Shows the dialog over owner; true when the user chose to print.
    bool execute(QWidget *owner);
};

// Tests answer the dialogs instead of a user: the responder may change the
// printer as the user would, and returns true to print. An empty function
// restores the dialogs.
void setPrintDialogResponder(std::function<bool(Printer &printer)> responder);
