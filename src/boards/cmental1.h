#pragma once

#include "platform/form.h"
#include "ui_cmental1.h"

class TForm_cmental1 : public Form
{
    Q_OBJECT
public:
    explicit TForm_cmental1(QWidget *owner = nullptr);

    Ui::TForm_cmental1 ui;
};

extern TForm_cmental1 *Form_cmental1;
