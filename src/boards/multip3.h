#pragma once

#include "platform/form.h"
#include "ui_multip3.h"

class TForm_multip3 : public Form
{
    Q_OBJECT
public:
    explicit TForm_multip3(QWidget *owner = nullptr);

    Ui::TForm_multip3 ui;
};

extern TForm_multip3 *Form_multip3;
