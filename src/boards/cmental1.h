#pragma once

#include "boards/mental.h"
#include "ui_cmental1.h"

// Simple mental arithmetic: a x b = c, one of the three to be found.
class TForm_cmental1 : public TableroMental
{
    Q_OBJECT
public:
    explicit TForm_cmental1(QWidget *owner = nullptr);

    Ui::TForm_cmental1 ui;
};

extern TForm_cmental1 *Form_cmental1;
extern int32_t cmental1_primera_vez;
// Running totals of both mental-arithmetic boards.
extern int32_t cmental_aciertos;
extern int32_t cmental_fallos;
// Highest values drawn for the two factors (also read by the printed sheets).
extern int32_t cmental1_max_producto1;
extern int32_t cmental1_max_producto2;
// The number the answer box must receive.
extern int32_t cmental1_solucion;
// The next right answer on this board calls the reward routine; flips at each one.
extern uint8_t cmental1_sonido_alterno;

void cmental1_nueva_cuenta();
void cmental1_acierto();
void cmental1_fallo();
