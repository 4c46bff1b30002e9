#pragma once

#include "platform/form.h"
#include "ui_acierto.h"

class TForm_Acierto : public Form
{
    Q_OBJECT
public:
    explicit TForm_Acierto(QWidget *owner = nullptr);

    Ui::TForm_Acierto ui;
};

extern TForm_Acierto *Form_Acierto;
