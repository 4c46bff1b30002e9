#pragma once

#include "boards/multipn.h"
#include "ui_multip2.h"

class TForm_multip2 : public TableroMultip
{
    Q_OBJECT
public:
    explicit TForm_multip2(QWidget *owner = nullptr);

    Ui::TForm_multip2 ui;
};

extern TForm_multip2 *Form_multip2;
extern int32_t multip2_primera_vez;

// The exercise on the board (see CuentaMultip).
extern int32_t multip2_factor1[3];
extern int32_t multip2_factor2[2];
extern int32_t multip2_filas[2][4];
extern int32_t multip2_llevadas[2][2];
extern int32_t multip2_producto[6];
extern int32_t multip2_fila;
extern int32_t multip2_paso;
extern QString multip2_texto;
extern QString multip2_unidad_txt;
extern QString multip2_llevada_txt;

// Running totals of this board: digits and carries of all players.
extern int32_t multip2_aciertos;
extern int32_t multip2_fallos;

void multip2_nueva_cuenta();
void multip2_acierto();
void multip2_fallo();
// Shows or hides the marking of the digits being multiplied at once, as
// marcar_activos says.
void multip2_marcar_activos();
