#include "boards/multip1_con.h"

TForm_multip1_con *Form_multip1_con = nullptr;

TForm_multip1_con::TForm_multip1_con(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
