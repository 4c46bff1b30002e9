#include "results/Resultados.h"

TForm_Resultados *Form_Resultados = nullptr;

TForm_Resultados::TForm_Resultados(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
