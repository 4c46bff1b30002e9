#pragma once

#include "results/informe.h"
#include "ui_informe_3.h"

// Sheet of simple mental multiplications with blanks: four a band.
class TForm_informe_3 : public TInforme
{
    Q_OBJECT
public:
    explicit TForm_informe_3(QWidget *owner = nullptr);

    Ui::TForm_informe_3 ui;
protected:
    QString dibujar_banda() override;
};

extern TPaginacion_hoja paginacion_informe_3;
