#pragma once

#include "boards/una_cifra.h"
#include "ui_multip1_con.h"

// Multiplication by one digit with carrying, easy: a two-digit upper factor
// whose units column always carries.
class TForm_multip1_con : public TableroUnaCifra
{
    Q_OBJECT
public:
    explicit TForm_multip1_con(QWidget *owner = nullptr);

    Ui::TForm_multip1_con ui;
};

extern TForm_multip1_con *Form_multip1_con;
extern int32_t multip1_con_cifras_res[3];
extern int32_t multip1_con_llevada;
extern int32_t multip1_con_paso;
extern int32_t multip1_con_primera_vez;
// Running totals of this board alone.
extern int32_t multip1_con_aciertos;
extern int32_t multip1_con_fallos;

void multip1_con_nueva_cuenta();
void multip1_con_acierto();
void multip1_con_fallo();
