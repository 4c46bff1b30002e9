#pragma once

#include "platform/form.h"
#include "ui_ver_tabla.h"

class TForm_ver_tabla : public Form
{
    Q_OBJECT
public:
    explicit TForm_ver_tabla(QWidget *owner = nullptr);

    Ui::TForm_ver_tabla ui;
};

extern TForm_ver_tabla *Form_ver_tabla;
