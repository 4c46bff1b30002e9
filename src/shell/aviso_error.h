#pragma once

#include "platform/form.h"
#include "ui_aviso_error.h"

class TForm_aviso_error : public Form
{
    Q_OBJECT
public:
    explicit TForm_aviso_error(QWidget *owner = nullptr);

    Ui::TForm_aviso_error ui;
};

extern TForm_aviso_error *Form_aviso_error;
