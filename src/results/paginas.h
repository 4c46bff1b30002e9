#pragma once

#include "platform/form.h"
#include "ui_paginas.h"

class TForm_paginas : public Form
{
    Q_OBJECT
public:
    explicit TForm_paginas(QWidget *owner = nullptr);

    Ui::TForm_paginas ui;
};

extern TForm_paginas *Form_paginas;
