#include "shell/muchos_aciertos.h"

TForm_muchos_aciertos *Form_muchos_aciertos = nullptr;

TForm_muchos_aciertos::TForm_muchos_aciertos(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
