#pragma once

#include "boards/tablero.h"
#include "ui_multip1_con.h"

class TForm_multip1_con : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_multip1_con(QWidget *owner = nullptr);

    Ui::TForm_multip1_con ui;
};

extern TForm_multip1_con *Form_multip1_con;
extern int32_t multip1_con_primera_vez;
// Running totals of this board alone.
extern int32_t multip1_con_aciertos;
extern int32_t multip1_con_fallos;
