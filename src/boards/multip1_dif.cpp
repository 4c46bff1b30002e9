#include "boards/multip1_dif.h"

TForm_multip1_dif *Form_multip1_dif = nullptr;

TForm_multip1_dif::TForm_multip1_dif(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
