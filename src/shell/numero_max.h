#pragma once

#include "platform/form.h"
#include "ui_numero_max.h"

class TForm_numero_max : public Form
{
    Q_OBJECT
public:
    explicit TForm_numero_max(QWidget *owner = nullptr);

    Ui::TForm_numero_max ui;
};

extern TForm_numero_max *Form_numero_max;
