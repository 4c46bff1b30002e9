#pragma once

#include "results/informe.h"
#include "ui_informe_1.h"

// Sheet of one-digit multiplications without carrying: three a band.
class TForm_informe_1 : public TInforme
{
    Q_OBJECT
public:
    explicit TForm_informe_1(QWidget *owner = nullptr);

    Ui::TForm_informe_1 ui;
protected:
    QString dibujar_banda() override;
};

extern TPaginacion_hoja paginacion_informe_1;
