#pragma once

#include "results/informe.h"
#include "ui_informe_4.h"

// Sheet of combined mental arithmetic with blanks: six a band.
class TForm_informe_4 : public TInforme
{
    Q_OBJECT
public:
    explicit TForm_informe_4(QWidget *owner = nullptr);

    Ui::TForm_informe_4 ui;
protected:
    QString dibujar_banda() override;
};

extern TPaginacion_hoja paginacion_informe_4;
