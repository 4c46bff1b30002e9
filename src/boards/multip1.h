#pragma once

#include "boards/tablero.h"
#include "ui_multip1.h"

class TForm_multip1 : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_multip1(QWidget *owner = nullptr);

    Ui::TForm_multip1 ui;
};

extern TForm_multip1 *Form_multip1;
extern int32_t multip1_primera_vez;
// Running totals of the boards by one digit without carrying and of the hard one with carrying.
extern int32_t multip1_aciertos;
extern int32_t multip1_fallos;
