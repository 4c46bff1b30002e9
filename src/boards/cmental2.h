#pragma once

#include "boards/cmental1.h"
#include "boards/mental.h"
#include "ui_cmental2.h"

// Combined mental arithmetic: (a x b) + c = r1 on Panel1, (c + d) x a = r2 on
// Panel2, one term of the visible form to be found.
class TForm_cmental2 : public TableroMental
{
    Q_OBJECT
public:
    explicit TForm_cmental2(QWidget *owner = nullptr);

    Ui::TForm_cmental2 ui;
};

extern TForm_cmental2 *Form_cmental2;
extern int32_t cmental2_primera_vez;
// Highest values drawn for the factors and the addends (also read by the printed sheets).
extern int32_t cmental2_max_productos;
extern int32_t cmental2_max_sumandos;
// The numbers the answer boxes of the two forms must receive.
extern int32_t cmental2_solucion1;
extern int32_t cmental2_solucion2;
// This board's own reward toggle.
extern uint8_t cmental2_sonido_alterno;

void cmental2_nueva_cuenta();
void cmental2_acierto();
void cmental2_fallo();
