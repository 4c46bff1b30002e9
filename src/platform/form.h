#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <optional>

class QEventLoop;

// Modal results, numbered as the classic dialog results.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class CloseAction { None, Hide };

// Base of every window of the game. A window is created once, hidden, and is
// shown and hidden again for the whole run; closing only hides it.
//
// A window belongs to its owner, as the window system sees it: it stands in
// front of it and goes and comes back with the program when the main window
// is minimised. A window shown modally stands in front of the window it was
// opened from.
//
// Window settings come from dynamic properties of the root object of its
// .ui description (all optional):
//   borderStyle   "sizeable" (default), "dialog", "single", "none"
//   borderIcons   "all" (default: close, minimise and maximise boxes),
//                 "system" (the system menu: a close box only), "none" (no
//                 box; the window system's close requests are refused)
//   stayOnTop     bool
//   keyPreview    bool: FormKeyDown sees every key before the focused control
//   position      "designed" (default, at the .ui geometry) or "screenCenter"
//   clientWidth, clientHeight   designed client area (below any menu bar)
//   color         QColor: the window's background
// On X11 with a window manager, which answers in its own time, a window
// trusts these, and never Qt's own views of its place, the widget's and its
// window's (a window manager's late word sets them back):
//   frame   the one the window manager told (or its frame window shows,
//           where it tells none); before that, the one Qt sees once the
//           window is framed; before that, a guess (the frame last told
//           around a normal titled window).
//   place   while hidden, the frame's place the game gave or the window had
//           as it was hidden. While shown, the place the game last asked
//           for, for two seconds and then as long as the X server still has
//           the window where it stood before (the window manager has not
//           carried the request out yet, or put it back): every resize
//           carries that place, and a window hidden meanwhile keeps it. Once
//           that is over, the window manager or the user chose the place the
//           server shows.
//   state   the one the game gave: a window the game maximised is not placed
//           nor held, whatever Qt's view says while the window manager takes
//           it in.
// Font sizes in the .ui files are character heights in pixels. A widget with
// the int property "screenCursor" gets that registered screen cursor, and a
// widget's toolTip is also its long hint (statusTip) unless it has its own.
class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(QWidget *owner = nullptr);
    ~Form() override;

    // The program's main window: closing it ends the program, minimising it
    // minimises the program.
    static void setMainForm(Form *form);
    // The program is minimised: its main window is.
    static bool programMinimized();

    // Non-modal showing.
    void Show();
    // Modal showing: returns the modal result that closed the window. A
    // window already showing modally is not shown again: mrCancel.
    int ShowModal();
    // Runs the close handler (even while hidden) and hides the window unless
    // the handler refused.
    void Close();
    void setVisible(bool visible) override;
    // Ends a modal showing with this result (closes the window).
    void setModalResult(int result);
    int modalResult() const { return m_modalResult; }
    bool isShowingModal() const { return m_modalLoop != nullptr; }

    // Place of the outer window (its frame included), as the game sees it.
    int Left() const;
    int Top() const;
    void setLeft(int x);
    void setTop(int y);
    void place(int left, int top);
    void setBounds(int x, int y, int w, int h);
    // Width and height of the window's area (menu bar included), as the game
    // last gave them. The window system's answers, late ones too, do not
    // change them: a window stepped in size steps from these, and a fixed
    // window's size hints are these.
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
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
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void applyBorder();
    void showInFrontOf(QWidget *below);
    QWidget *frontWindow() const;
    void setTransientFor(QWidget *below);
    QMargins frame() const;
    bool isFrameless() const;
    void frameTold(QMargins told);
    QSize placedSize() const;
    void learnFrame();
    QPoint framePlace() const;
    void resizeTo(QSize size);
    QPoint heldPlace();
    void askPlace(QPoint to);
    void catchUpWith(QPoint there);
    void askAgainIfPutBack();
    int m_modalResult = mrNone;
    QEventLoop *m_modalLoop = nullptr;
    bool m_keyPreview = false;
    bool m_closing = false;
    bool m_closeBox = true;
    bool m_frameAsked = false;
    bool m_placedByGuess = false;
    bool m_frameTold = false;
    QMargins m_frame;
    QSize m_size;
    std::optional<QPoint> m_place; // the frame's place, on X11 once given, kept while hidden
    // The window area's place last asked of the window manager while the
    // window shows, and the places the X server may still show until it is
    // carried out: where the window stood when asked, and places asked before.
    struct AskedPlace
    {
        QPoint to;
        QList<QPoint> before;
        QElapsedTimer since;
        int tries;
    };
    std::optional<AskedPlace> m_asked;
    // The state the game last gave the window, which Qt's view follows only
    // as the window manager tells it.
    Qt::WindowStates m_askedState = Qt::WindowNoState;
    QPointer<QPushButton> m_defaultButton;
};

// Sets every explicitly chosen font of the tree to its size in pixels.
void applyPixelFonts(QWidget *root);
// The colours of the .ui descriptions: "color" is a widget's background (the
// window's own for the root), "fontColor" its text colour.
void applyColors(QMainWindow *root);
void setColor(QWidget *widget, const QColor &color);
void setFontColor(QWidget *widget, const QColor &color);
