#pragma once

#include "platform/form.h"
#include "ui_numero_max.h"

// Sets tabla_max, the highest times table and multiplier digit, to 3..9.
// Shown modally; the caller reads tabla_max afterwards.
class TForm_numero_max : public Form
{
    Q_OBJECT
public:
    explicit TForm_numero_max(QWidget *owner = nullptr);

    Ui::TForm_numero_max ui;

    void xpButton1Click();
    void xpButton2Click();

protected:
    void FormShow() override;
};

extern TForm_numero_max *Form_numero_max;
