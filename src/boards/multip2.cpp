#include "boards/multip2.h"

TForm_multip2 *Form_multip2 = nullptr;

TForm_multip2::TForm_multip2(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
