#pragma once

#include "platform/form.h"
#include "ui_cmental2.h"

class TForm_cmental2 : public Form
{
    Q_OBJECT
public:
    explicit TForm_cmental2(QWidget *owner = nullptr);

    Ui::TForm_cmental2 ui;
};

extern TForm_cmental2 *Form_cmental2;
