/*
 * Builds the scores-folder window and ends it from its two buttons, xpButton1 with mrCancel and
 * xpButton2 with mrOk.
 */
#include "shell/directorio.h"

TForm_directorio *Form_directorio = nullptr;

TForm_directorio::TForm_directorio(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    connect(ui.xpButton1, &QPushButton::clicked, this, &TForm_directorio::xpButton1Click);
    connect(ui.xpButton2, &QPushButton::clicked, this, &TForm_directorio::xpButton2Click);
    prepareForm();
}

void TForm_directorio::xpButton1Click()
{
    setModalResult(mrCancel);
}

void TForm_directorio::xpButton2Click()
{
    setModalResult(mrOk);
}
