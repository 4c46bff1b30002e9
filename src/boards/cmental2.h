#pragma once

#include "boards/cmental1.h"
#include "boards/tablero.h"
#include "ui_cmental2.h"

class TForm_cmental2 : public Tablero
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
