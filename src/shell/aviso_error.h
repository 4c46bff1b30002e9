#pragma once

#include "platform/form.h"
#include "ui_aviso_error.h"

// The wrong-answer window. A caller may give Label1 and Label2 other texts
// for one showing.
class TForm_aviso_error : public Form
{
    Q_OBJECT
public:
    explicit TForm_aviso_error(QWidget *owner = nullptr);

    Ui::TForm_aviso_error ui;

    void Button_seguirClick();

protected:
    void FormShow() override;
};

extern TForm_aviso_error *Form_aviso_error;
