#pragma once

#include "boards/multipn.h"
#include "ui_multip4.h"

class TForm_multip4 : public TableroMultip
{
    Q_OBJECT
public:
    explicit TForm_multip4(QWidget *owner = nullptr);

    Ui::TForm_multip4 ui;
};

extern TForm_multip4 *Form_multip4;
extern int32_t multip4_primera_vez;

// The exercise on the board (see CuentaMultip).
extern int32_t multip4_factor1[5];
extern int32_t multip4_factor2[4];
extern int32_t multip4_filas[4][6];
extern int32_t multip4_llevadas[4][4];
extern int32_t multip4_producto[10];
extern int32_t multip4_fila;
extern int32_t multip4_paso;
extern QString multip4_texto;
extern QString multip4_unidad_txt;
extern QString multip4_llevada_txt;
// Wrap counter of the success animation.
extern int32_t multip4_vueltas_gif;

// Running totals of this board: digits and carries of all players.
extern int32_t multip4_aciertos;
extern int32_t multip4_fallos;

void multip4_nueva_cuenta();
void multip4_acierto();
void multip4_fallo();
// Shows or hides the marking of the digits being multiplied at once, as
// marcar_activos says.
void multip4_marcar_activos();
