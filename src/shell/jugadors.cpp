#include "shell/jugadors.h"

TForm_jugadores *Form_jugadores = nullptr;

TForm_jugadores::TForm_jugadores(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
