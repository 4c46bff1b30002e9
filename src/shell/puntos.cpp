#include "shell/puntos.h"

TForm_puntos *Form_puntos = nullptr;

TForm_puntos::TForm_puntos(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
