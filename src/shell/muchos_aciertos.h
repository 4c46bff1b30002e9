#pragma once

#include "platform/form.h"
#include "ui_muchos_aciertos.h"

class TForm_muchos_aciertos : public Form
{
    Q_OBJECT
public:
    explicit TForm_muchos_aciertos(QWidget *owner = nullptr);

    Ui::TForm_muchos_aciertos ui;
};

extern TForm_muchos_aciertos *Form_muchos_aciertos;
