#include "boards/multip3.h"

TForm_multip3 *Form_multip3 = nullptr;

TForm_multip3::TForm_multip3(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
