/*
 * Fills each band with three column multiplications whose factors have the digit counts chosen for
 * the printing. Before printing, the layout is adapted to those counts; at each page start the
 * number of bands follows the multiplier's length, and the base class then measures the resulting
 * band height to work out the usable rows.
 */
#include "results/informe_2.h"

#include "shell/comun.h"

TPaginacion_hoja paginacion_informe_2(5);

namespace {

// A number of that many digits; by one digit, from minimo_una_cifra.
int32_t sacar_cifras(int32_t cifras, int32_t minimo_una_cifra)
{
    if (cifras == 1)
        return sacar_numero(minimo_una_cifra, 9);
    // Three digits give desde = 100 and a draw from 100 to 999, so the first digit is not zero.
    int32_t desde = 1;
    for (int32_t i = 1; i < cifras; ++i)
        desde *= 10;
    return sacar_numero(desde, desde * 10 - 1);
}

// Upper factors have one to five digits (any other count is five), multipliers
// one to four (any other count is four), and a one-digit multiplier is never 1.
int32_t sacar_factor1()
{
    return sacar_cifras(cifras_factor1 >= 1 && cifras_factor1 <= 4 ? cifras_factor1 : 5, 1);
}

int32_t sacar_factor2()
{
    return sacar_cifras(cifras_factor2 >= 1 && cifras_factor2 <= 3 ? cifras_factor2 : 4, 2);
}

QString separado(int32_t n)
{
    QString texto;
    return separar_caracteres(texto, QString::number(n), QStringLiteral(" "));
}

} // namespace

TForm_informe_2::TForm_informe_2(QWidget *owner)
    : TInforme(owner, paginacion_informe_2)
{
    ui.setupUi(this);
    connect(ui.QuickReport1, &Report::beforePrint, this, &TForm_informe_2::QuickReport1BeforePrint);
    preparar_informe(ui.QuickReport1, ui.QRMemo_soluciones);
}

void TForm_informe_2::QuickReport1BeforePrint()
{
    // Both adjustments are relative to the current geometry, so running them again on the same
    // window would shift it further.
    if (cifras_factor1 <= 3) {
        for (QLabel *factor : {ui.QRLabel_c1_f1, ui.QRLabel_c1_f2, ui.QRLabel_c2_f1, ui.QRLabel_c2_f2,
                               ui.QRLabel_c3_f1, ui.QRLabel_c3_f2})
            factor->move(factor->x() - 20, factor->y());
    }
    if (cifras_factor2 > 2) {
        ui.QRBand2->resize(ui.QRBand2->width(), ui.QRBand2->height() + 50);
        ui.QRMemo_soluciones->move(ui.QRMemo_soluciones->x(), ui.QRMemo_soluciones->y() + 50);
    }
}

void TForm_informe_2::empezar_pagina()
{
    // A band made 50 taller for a long multiplier leaves room for one band fewer.
    paginacion.bandas_por_pagina = cifras_factor2 > 2 ? 4 : 5;
}

QString TForm_informe_2::dibujar_banda()
{
    const std::pair<QLabel *, QLabel *> cuentas[] = {
        {ui.QRLabel_c1_f1, ui.QRLabel_c1_f2},
        {ui.QRLabel_c2_f1, ui.QRLabel_c2_f2},
        {ui.QRLabel_c3_f1, ui.QRLabel_c3_f2},
    };
    QString soluciones = QStringLiteral("~");
    for (const auto &[arriba, abajo] : cuentas) {
        const int32_t a = sacar_factor1();
        const int32_t b = sacar_factor2();
        arriba->setText(separado(a));
        abajo->setText(separado(b));
        // The largest product, 99999 x 9999 = 999890001, still fits in int32_t.
        soluciones += QLatin1Char('[') + QString::number(a * b) + QLatin1Char(']');
    }
    return soluciones + QLatin1Char(' ');
}
