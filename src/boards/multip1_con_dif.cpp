#include "boards/multip1_con_dif.h"

TForm_multip1_con_dif *Form_multip1_con_dif = nullptr;

TForm_multip1_con_dif::TForm_multip1_con_dif(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
