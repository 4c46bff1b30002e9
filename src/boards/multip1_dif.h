#pragma once

#include "platform/form.h"
#include "ui_multip1_dif.h"

class TForm_multip1_dif : public Form
{
    Q_OBJECT
public:
    explicit TForm_multip1_dif(QWidget *owner = nullptr);

    Ui::TForm_multip1_dif ui;
};

extern TForm_multip1_dif *Form_multip1_dif;
