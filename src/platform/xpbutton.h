#pragma once

#include <QPushButton>

// A push button in the style of the dialogs: rounded corners, a light
// gradient face, and a blue border while the mouse is over it or it has the
// focus. The caption takes the button's font and text colour.
class XpButton : public QPushButton
{
    Q_OBJECT
public:
    explicit XpButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
