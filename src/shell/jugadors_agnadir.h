#pragma once

#include "platform/form.h"
#include "ui_jugadors_agnadir.h"

class TForm_jugadores_agnadir : public Form
{
    Q_OBJECT
public:
    explicit TForm_jugadores_agnadir(QWidget *owner = nullptr);

    Ui::TForm_jugadores_agnadir ui;
};

extern TForm_jugadores_agnadir *Form_jugadores_agnadir;
