#include "results/paginas.h"

TForm_paginas *Form_paginas = nullptr;

TForm_paginas::TForm_paginas(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    prepareForm();
}
