#pragma once

#include "platform/form.h"
#include "ui_multip1_con_dif.h"

class TForm_multip1_con_dif : public Form
{
    Q_OBJECT
public:
    explicit TForm_multip1_con_dif(QWidget *owner = nullptr);

    Ui::TForm_multip1_con_dif ui;
};

extern TForm_multip1_con_dif *Form_multip1_con_dif;
