#include "shell/aviso_error.h"

TForm_aviso_error *Form_aviso_error = nullptr;

TForm_aviso_error::TForm_aviso_error(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
