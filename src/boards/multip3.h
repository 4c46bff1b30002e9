/*
 * Declares the three-digit multiplication board, its global pointer and the counters its
 * descriptor hands to Tablero.
 */
#pragma once

#include "boards/tablero.h"
#include "ui_multip3.h"

class TForm_multip3 : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_multip3(QWidget *owner = nullptr);

    Ui::TForm_multip3 ui;
};

extern TForm_multip3 *Form_multip3;
extern int32_t multip3_primera_vez;
// Running totals of this board.
extern int32_t multip3_aciertos;
extern int32_t multip3_fallos;
