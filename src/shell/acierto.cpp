#include "shell/acierto.h"

TForm_Acierto *Form_Acierto = nullptr;

TForm_Acierto::TForm_Acierto(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
