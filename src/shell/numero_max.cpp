#include "shell/numero_max.h"

TForm_numero_max *Form_numero_max = nullptr;

TForm_numero_max::TForm_numero_max(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
