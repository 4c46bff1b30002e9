#pragma once

#include "boards/multip1.h"
#include "boards/una_cifra.h"
#include "ui_multip1_dif.h"

// Multiplication by one digit without carrying, hard: a three-digit upper
// factor. Its totals are multip1_aciertos and multip1_fallos.
class TForm_multip1_dif : public TableroUnaCifra
{
    Q_OBJECT
public:
    explicit TForm_multip1_dif(QWidget *owner = nullptr);

    Ui::TForm_multip1_dif ui;
};

extern TForm_multip1_dif *Form_multip1_dif;
extern int32_t multip1_dif_cifras_res[4];
extern int32_t multip1_dif_paso;
extern int32_t multip1_dif_primera_vez;

void multip1_dif_nueva_cuenta();
void multip1_dif_acierto();
void multip1_dif_fallo();
