#pragma once

#include "boards/tablero.h"
#include "ui_cmental1.h"

class TForm_cmental1 : public Tablero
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
