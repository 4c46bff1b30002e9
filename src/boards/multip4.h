/*
 * Declares the four-digit multiplication board, its global pointer and the counters its descriptor
 * hands to Tablero.
 */
#pragma once

#include "boards/tablero.h"
#include "ui_multip4.h"

class TForm_multip4 : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_multip4(QWidget *owner = nullptr);

    Ui::TForm_multip4 ui;
};

extern TForm_multip4 *Form_multip4;
extern int32_t multip4_primera_vez;
// Running totals of this board.
extern int32_t multip4_aciertos;
extern int32_t multip4_fallos;
