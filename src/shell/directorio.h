#pragma once

#include "platform/form.h"
#include "ui_directorio.h"

// The scores-folder window: created with the others, but no command shows it,
// so the scores file always lies in the start folder.
class TForm_directorio : public Form
{
    Q_OBJECT
public:
    explicit TForm_directorio(QWidget *owner = nullptr);

    Ui::TForm_directorio ui;

    void xpButton1Click();
    void xpButton2Click();
};

extern TForm_directorio *Form_directorio;
