#pragma once

#include "boards/tablero.h"
#include "ui_multip2.h"

class TForm_multip2 : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_multip2(QWidget *owner = nullptr);

    Ui::TForm_multip2 ui;
};

extern TForm_multip2 *Form_multip2;
extern int32_t multip2_primera_vez;
// Running totals of this board.
extern int32_t multip2_aciertos;
extern int32_t multip2_fallos;

// Shows or hides the marking of the digits being multiplied at once, as
// marcar_activos says.
void multip2_marcar_activos();
