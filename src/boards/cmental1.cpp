#include "boards/cmental1.h"

TForm_cmental1 *Form_cmental1 = nullptr;

TForm_cmental1::TForm_cmental1(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
