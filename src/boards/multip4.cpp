#include "boards/multip4.h"

TForm_multip4 *Form_multip4 = nullptr;

TForm_multip4::TForm_multip4(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
