#include "boards/multip1.h"

TForm_multip1 *Form_multip1 = nullptr;

TForm_multip1::TForm_multip1(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
