#pragma once

#include "platform/form.h"
#include "ui_puntos.h"

class TForm_puntos : public Form
{
    Q_OBJECT
public:
    explicit TForm_puntos(QWidget *owner = nullptr);

    Ui::TForm_puntos ui;
};

extern TForm_puntos *Form_puntos;
