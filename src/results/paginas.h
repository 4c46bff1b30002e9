#pragma once

#include "platform/form.h"
#include "ui_paginas.h"

// How many pages of a sheet to print, how long the print zone is and whether
// the answers go at the foot of each page. Shown modally by the print
// commands: it leaves the pages in num_paginas (0 = nothing to print) and the
// zone in longitud_zona; the sheets read RadioButton_soluciones.
class TForm_paginas : public Form
{
    Q_OBJECT
public:
    explicit TForm_paginas(QWidget *owner = nullptr);

    Ui::TForm_paginas ui;

    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void xpButton1Click();
    void xpButton2Click();

protected:
    void FormShow() override;
};

extern TForm_paginas *Form_paginas;
