#pragma once

#include "boards/multipn.h"
#include "ui_multip3.h"

class TForm_multip3 : public TableroMultip
{
    Q_OBJECT
public:
    explicit TForm_multip3(QWidget *owner = nullptr);

    Ui::TForm_multip3 ui;
};

extern TForm_multip3 *Form_multip3;
extern int32_t multip3_primera_vez;

// The exercise on the board (see CuentaMultip).
extern int32_t multip3_factor1[4];
extern int32_t multip3_factor2[3];
extern int32_t multip3_filas[3][5];
extern int32_t multip3_llevadas[3][3];
extern int32_t multip3_producto[8];
extern int32_t multip3_fila;
extern int32_t multip3_paso;
extern QString multip3_texto;
extern QString multip3_unidad_txt;
extern QString multip3_llevada_txt;
// Wrap counter of the success animation.
extern int32_t multip3_vueltas_gif;

// Running totals of this board: digits and carries of all players.
extern int32_t multip3_aciertos;
extern int32_t multip3_fallos;

void multip3_nueva_cuenta();
void multip3_acierto();
void multip3_fallo();
// Shows or hides the marking of the digits being multiplied at once, as
// marcar_activos says.
void multip3_marcar_activos();
