#pragma once

#include "platform/filedialogs.h"
#include "platform/form.h"
#include "ui_Resultados.h"

class TForm_Resultados : public Form
{
    Q_OBJECT
public:
    explicit TForm_Resultados(QWidget *owner = nullptr);

    Ui::TForm_Resultados ui;
    FileDialog OpenDialog_resultados{FileDialog::Open};
    FileDialog SaveDialog_resultados{FileDialog::Save};

private:
    void FormCreate();
};

extern TForm_Resultados *Form_Resultados;
