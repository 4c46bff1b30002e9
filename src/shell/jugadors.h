#pragma once

#include "platform/form.h"
#include "ui_jugadors.h"

class TForm_jugadores : public Form
{
    Q_OBJECT
public:
    explicit TForm_jugadores(QWidget *owner = nullptr);

    Ui::TForm_jugadores ui;
};

extern TForm_jugadores *Form_jugadores;
