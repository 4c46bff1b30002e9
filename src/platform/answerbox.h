#pragma once

#include <QChar>
#include <QLineEdit>
#include <functional>

// Sees each character typed into a box before the box does; setting it to 0
// drops it (the only change the box takes). Backspace arrives as 8, Enter as 13.
using KeyPressHandler = std::function<void(QChar &key)>;

// Backspace and the digits 0-9 pass; every other character, Enter and all
// characters above 127 included, is dropped.
void digitKeyFilter(QChar &key);

// A one-line answer box: centred text, an optional maximum length (the
// QLineEdit's), and a key-press handler that sees every typed character:
// the keys that type one (Enter and Backspace too, Ctrl+letter as its control
// character, the text of an input method), but not the keys that type none
// (arrows, Delete, function keys). With wantReturns, an Enter that the
// handler lets through puts a line break "\n" into the text.
class AnswerBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool wantReturns READ wantReturns WRITE setWantReturns)
public:
    explicit AnswerBox(QWidget *parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }
    bool wantReturns() const { return m_wantReturns; }
    void setWantReturns(bool on) { m_wantReturns = on; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // The character a key types, or a null character for a key that types none.
    static QChar typedCharacter(const QKeyEvent *event);
    bool passes(QChar key) const;

    KeyPressHandler m_keyPress;
    bool m_wantReturns = false;
};
