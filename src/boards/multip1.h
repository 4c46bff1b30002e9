#pragma once

#include "platform/form.h"
#include "ui_multip1.h"

class TForm_multip1 : public Form
{
    Q_OBJECT
public:
    explicit TForm_multip1(QWidget *owner = nullptr);

    Ui::TForm_multip1 ui;
};

extern TForm_multip1 *Form_multip1;
