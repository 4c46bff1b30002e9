/*
 * Puts a handler between typed text and QLineEdit: key presses and input-method text both go
 * through passes(), and what it drops never reaches the edit.
 */
#include "platform/answerbox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
} // namespace

void digitKeyFilter(QChar &key)
{
    const char16_t c = key.unicode();
    // Ctrl+V arrives as a control character, so it is dropped as well.
    if (c != kBackspace && (c < u'0' || c > u'9'))
        key = QChar();
}

AnswerBox::AnswerBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    // Dropped text would pass by the key-press handler.
    setAcceptDrops(false);
}

QChar AnswerBox::typedCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace: return QChar(kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(kEnter);
    // Delete and Tab may carry text of their own, which a digit filter would drop; a null
    // character lets them act as editing keys.
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar();
    default: return event->text().isEmpty() ? QChar() : event->text().at(0);
    }
}

// The handler changes a copy, and only whether it became null counts. Without a handler every
// typed character passes.
bool AnswerBox::passes(QChar key) const
{
    if (m_keyPress)
        m_keyPress(key);
    return !key.isNull();
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    const QChar typed = typedCharacter(event);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!passes(typed)) {
        event->accept();
        return;
    }
    if (typed.unicode() == kEnter && m_wantReturns) {
        // QLineEdit inserts nothing on Enter, so the break is put in here.
        insert(QStringLiteral("\n"));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || !m_keyPress) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString commit;
    for (QChar c : event->commitString()) {
        // With the digit filter "a5b" commits "5". Backspace and Enter pass that test or may do
        // so, but have no place as literal text.
        if (passes(c) && c.unicode() != kBackspace && c.unicode() != kEnter)
            commit += c;
    }
    // The commit text is replaced through a new event that keeps the composition and the
    // replacement range.
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}
