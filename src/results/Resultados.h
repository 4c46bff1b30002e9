#pragma once

#include "platform/form.h"
#include "ui_Resultados.h"

class TForm_Resultados : public Form
{
    Q_OBJECT
public:
    explicit TForm_Resultados(QWidget *owner = nullptr);

    Ui::TForm_Resultados ui;
};

extern TForm_Resultados *Form_Resultados;
