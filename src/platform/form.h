#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

class QEventLoop;

// Modal results, numbered as the classic dialog results.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class CloseAction { None, Hide };

// Base of every window of the game. A window is created once, hidden, and is
// shown and hidden again for the whole run; closing only hides it.
//
// Window settings come from dynamic properties of the root object of its
// .ui description (all optional):
//   borderStyle   "sizeable" (default), "dialog", "single", "none"
//   borderIcons   "all" (default), "close", "system", "none"
//   stayOnTop     bool
//   keyPreview    bool: FormKeyDown sees every key before the focused control
//   position      "designed" (default, at the .ui geometry) or "screenCenter"
//   clientWidth, clientHeight   designed client area (below any menu bar)
//   color         QColor: the window's background
// Font sizes in the .ui files are character heights in pixels. A widget with
// the int property "screenCursor" gets that registered screen cursor, and a
// widget's toolTip is also its long hint (statusTip) unless it has its own.
class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(QWidget *owner = nullptr);
    ~Form() override;

    // Non-modal showing.
    void Show();
    // Modal showing: returns the modal result that closed the window.
    int ShowModal();
    // Runs the close handler (even while hidden) and hides the window unless
    // the handler refused.
    void Close();
    // Ends a modal showing with this result (closes the window).
    void setModalResult(int result);
    int modalResult() const { return m_modalResult; }
    bool isShowingModal() const { return m_modalLoop != nullptr; }

    // Geometry of the outer window, as the game sees it.
    int Left() const;
    int Top() const;
    void setLeft(int x);
    void setTop(int y);
    void setBounds(int x, int y, int w, int h);
    // Width and height of the window's area (menu bar included).
    void setWidth(int w);
    void setHeight(int h);
    int clientWidth() const;
    int clientHeight() const;

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // The button that Enter presses when no control takes the key.
    void setDefaultButton(QPushButton *button) { m_defaultButton = button; }

    // Paints the window now, while the thread is busy and handles no events.
    void updateNow();

    // Called by the key preview for every key pressed while the window is active.
    // Setting key to 0 swallows it.
    virtual void FormKeyDown(int &key, Qt::KeyboardModifiers shift);

protected:
    // Applies the .ui settings; every window calls it after setupUi().
    void prepareForm();

    virtual void FormShow() {}
    virtual void FormClose(CloseAction &action) { Q_UNUSED(action); }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyBorder();
    int m_modalResult = mrNone;
    QEventLoop *m_modalLoop = nullptr;
    bool m_keyPreview = false;
    bool m_closing = false;
    QPointer<QPushButton> m_defaultButton;
};

// Sets every explicitly chosen font of the tree to its size in pixels.
void applyPixelFonts(QWidget *root);
// The colours of the .ui descriptions: "color" is a widget's background (the
// window's own for the root), "fontColor" its text colour.
void applyColors(QMainWindow *root);
void setColor(QWidget *widget, const QColor &color);
void setFontColor(QWidget *widget, const QColor &color);
