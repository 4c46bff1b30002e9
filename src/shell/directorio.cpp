#include "shell/directorio.h"

TForm_directorio *Form_directorio = nullptr;

TForm_directorio::TForm_directorio(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
