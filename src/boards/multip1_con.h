#pragma once

#include "platform/form.h"
#include "ui_multip1_con.h"

class TForm_multip1_con : public Form
{
    Q_OBJECT
public:
    explicit TForm_multip1_con(QWidget *owner = nullptr);

    Ui::TForm_multip1_con ui;
};

extern TForm_multip1_con *Form_multip1_con;
