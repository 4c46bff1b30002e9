#include "boards/cmental2.h"

TForm_cmental2 *Form_cmental2 = nullptr;

TForm_cmental2::TForm_cmental2(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
