#pragma once

#include "boards/multip1.h"
#include "boards/una_cifra.h"
#include "ui_multip1_con_dif.h"

// Multiplication by one digit with carrying, hard: a three-digit upper factor
// whose units and tens columns always carry. Its totals are multip1_aciertos
// and multip1_fallos.
class TForm_multip1_con_dif : public TableroUnaCifra
{
    Q_OBJECT
public:
    explicit TForm_multip1_con_dif(QWidget *owner = nullptr);

    Ui::TForm_multip1_con_dif ui;
};

extern TForm_multip1_con_dif *Form_multip1_con_dif;
extern int32_t multip1_con_dif_cifras_res[4];
extern int32_t multip1_con_dif_llevadas[2];
extern QString multip1_con_dif_llevada_txt;
extern int32_t multip1_con_dif_paso;
extern int32_t multip1_con_dif_primera_vez;

void multip1_con_dif_nueva_cuenta();
void multip1_con_dif_acierto();
void multip1_con_dif_fallo();
