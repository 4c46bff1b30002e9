/*
 * Shows a notice with an animation that starts on showing, when the button also takes the focus,
 * and stops when that button closes the window.
 */
#include "shell/aviso_error.h"

TForm_aviso_error *Form_aviso_error = nullptr;

TForm_aviso_error::TForm_aviso_error(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    connect(ui.Button_seguir, &QPushButton::clicked, this, &TForm_aviso_error::Button_seguirClick);
    setDefaultButton(ui.Button_seguir);
    prepareForm();
}

void TForm_aviso_error::FormShow()
{
    ui.Button_seguir->setFocus();
    ui.GIFImage1->setAnimate(true);
}

void TForm_aviso_error::Button_seguirClick()
{
    ui.GIFImage1->setAnimate(false);
    Close();
}
