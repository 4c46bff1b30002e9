#include "boards/tablas.h"

TForm_tablas *Form_tablas = nullptr;

TForm_tablas::TForm_tablas(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}

int32_t tablas_aciertos = 0;
int32_t tablas_fallos = 0;

void tablas_borrar_contadores()
{
    tablas_aciertos = 0;
    tablas_fallos = 0;
}
