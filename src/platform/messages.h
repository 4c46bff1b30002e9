#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MsgIcon { None, Error, Question, Information, Warning };
enum class MsgButtons { Ok, YesNo };
// Answers, numbered as the classic message-box results.
enum MsgAnswer { idOk = 1, idYes = 6, idNo = 7 };

struct MessageRequest
{
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultAnswer = idOk;
    bool plain = false; // the plain message form: no icon, the application title
};

// A message box over the owner window; returns the answer.
MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &caption,
                     MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                     MsgAnswer defaultAnswer = idOk);
// The plain message form: the text, an OK button, the application title.
void showMessage(const QString &text);

// Tests answer the boxes instead of a user; an empty function restores them.
void setMessageResponder(std::function<MsgAnswer(const MessageRequest &)> responder);
