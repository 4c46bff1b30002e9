/*
 * Shows message boxes and hands back the answer. Both public calls fill a MessageRequest and pass
 * it to ask(), which gives it to the installed responder if there is one and otherwise runs a
 * modal QMessageBox, holding the caller until it is closed.
 */
#include "platform/messages.h"

#include "platform/app.h"

#include <QApplication>
#include <QMessageBox>

namespace {

std::function<MsgAnswer(const MessageRequest &)> s_responder;

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer ask(QWidget *owner, const MessageRequest &request)
{
    if (s_responder)
        return s_responder(request);
    QMessageBox box(qtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton, owner);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (request.buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any default but idNo selects Yes: a caller who leaves the parameter at idOk gets Yes as
        // the button for Enter.
        box.setDefaultButton(request.defaultAnswer == idNo ? QMessageBox::No : QMessageBox::Yes);
        // Escape or closing the box counts as No.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? idYes : idNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // Dismissing the box without pressing OK also gives idOk.
    return idOk;
}

} // namespace

MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &caption,
                     MsgIcon icon, MsgButtons buttons, MsgAnswer defaultAnswer)
{
    MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultAnswer = defaultAnswer;
    return ask(owner, request);
}

void showMessage(const QString &text)
{
    MessageRequest request;
    request.text = text;
    request.caption = applicationTitle();
    request.plain = true;
    // With no active window the owner is null and the box has no parent.
    ask(QApplication::activeWindow(), request);
}

void setMessageResponder(std::function<MsgAnswer(const MessageRequest &)> responder)
{
    s_responder = std::move(responder);
}
