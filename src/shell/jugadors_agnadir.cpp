#include "shell/jugadors_agnadir.h"

TForm_jugadores_agnadir *Form_jugadores_agnadir = nullptr;

TForm_jugadores_agnadir::TForm_jugadores_agnadir(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
