#pragma once

#include "platform/form.h"
#include "ui_multip4.h"

class TForm_multip4 : public Form
{
    Q_OBJECT
public:
    explicit TForm_multip4(QWidget *owner = nullptr);

    Ui::TForm_multip4 ui;
};

extern TForm_multip4 *Form_multip4;
