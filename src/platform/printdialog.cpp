/*
 * Asks for print settings through the installed responder, or through a QPrintDialog when none is
 * set.
 */
#include "platform/printdialog.h"

#include "platform/printer.h"

#include <QtPrintSupport/QPrintDialog>

namespace {
std::function<bool(Printer &)> s_responder;
} // namespace

PrintDialog::PrintDialog(QObject *parent)
    : QObject(parent)
{
}

bool PrintDialog::execute(QWidget *owner)
{
    if (s_responder)
        return s_responder(printer());
    // The dialog works on this QPrinter itself, so accepted choices are in it on return.
    QPrintDialog dialog(&printer().qprinter(), owner);
    return dialog.exec() == QDialog::Accepted;
}

void setPrintDialogResponder(std::function<bool(Printer &)> responder)
{
    s_responder = std::move(responder);
}
