#pragma once

#include "platform/form.h"
#include "ui_multip2.h"

class TForm_multip2 : public Form
{
    Q_OBJECT
public:
    explicit TForm_multip2(QWidget *owner = nullptr);

    Ui::TForm_multip2 ui;
};

extern TForm_multip2 *Form_multip2;
