#pragma once

#include "results/informe.h"
#include "ui_informe_2.h"

// Sheet of column multiplications with the digit counts of the print
// command (cifras_factor1 over cifras_factor2): three a band.
class TForm_informe_2 : public TInforme
{
    Q_OBJECT
public:
    explicit TForm_informe_2(QWidget *owner = nullptr);

    Ui::TForm_informe_2 ui;

    // Before the first page: short upper factors move left, long multipliers
    // get room for their partial products.
    void QuickReport1BeforePrint();

protected:
    void empezar_pagina() override;
    QString dibujar_banda() override;
};

extern TPaginacion_hoja paginacion_informe_2;
