#include "boards/ver_tabla.h"

TForm_ver_tabla *Form_ver_tabla = nullptr;

TForm_ver_tabla::TForm_ver_tabla(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
