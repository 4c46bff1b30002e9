#pragma once

#include "boards/una_cifra.h"
#include "ui_multip1.h"

// Multiplication by one digit without carrying, easy: a two-digit upper factor.
class TForm_multip1 : public TableroUnaCifra
{
    Q_OBJECT
public:
    explicit TForm_multip1(QWidget *owner = nullptr);

    Ui::TForm_multip1 ui;
};

extern TForm_multip1 *Form_multip1;
extern int32_t multip1_cifras_res[3];
extern int32_t multip1_paso;
extern int32_t multip1_primera_vez;
// Running totals of the boards by one digit without carrying and of the hard one with carrying.
extern int32_t multip1_aciertos;
extern int32_t multip1_fallos;

void multip1_nueva_cuenta();
void multip1_acierto();
void multip1_fallo();
