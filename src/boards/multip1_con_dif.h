#pragma once

#include "boards/multip1.h"
#include "boards/tablero.h"
#include "ui_multip1_con_dif.h"

class TForm_multip1_con_dif : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_multip1_con_dif(QWidget *owner = nullptr);

    Ui::TForm_multip1_con_dif ui;
};

extern TForm_multip1_con_dif *Form_multip1_con_dif;
extern int32_t multip1_con_dif_primera_vez;
