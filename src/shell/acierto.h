#pragma once

#include "platform/form.h"
#include "ui_acierto.h"

// The reward window: 20 more points for every player, the clock stopped, and
// "Seguir" leading to the funny face. It is left only through "Seguir".
class TForm_Acierto : public Form
{
    Q_OBJECT
public:
    explicit TForm_Acierto(QWidget *owner = nullptr);

    Ui::TForm_Acierto ui;

    void TextAnimator1Click();

protected:
    void FormShow() override;

private:
    void FormCreate();
};

extern TForm_Acierto *Form_Acierto;
