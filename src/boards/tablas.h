#pragma once

#include "boards/tablero.h"
#include "ui_tablas.h"

class TForm_tablas : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_tablas(QWidget *owner = nullptr);

    Ui::TForm_tablas ui;
};

extern TForm_tablas *Form_tablas;
extern int32_t tablas_primera_vez;

// Right and wrong products in the drill, all players together.
extern int32_t tablas_aciertos;
extern int32_t tablas_fallos;

void tablas_borrar_contadores();
