#pragma once

#include "platform/form.h"
#include "ui_directorio.h"

class TForm_directorio : public Form
{
    Q_OBJECT
public:
    explicit TForm_directorio(QWidget *owner = nullptr);

    Ui::TForm_directorio ui;
};

extern TForm_directorio *Form_directorio;
