/*
 * Fills each band with three multiplications by a one-digit-style multiplier drawn up to
 * tabla_max, writing every digit into its own label. Digits are chosen so that no carry passes
 * from one column to the next, and the products are returned as the band's answers.
 */
#include "results/informe_1.h"

#include "platform/rng.h"
#include "shell/comun.h"

TPaginacion_hoja paginacion_informe_1(6);

namespace {

// A digit whose product by m carries nothing.
int32_t cifra_sin_llevar(int32_t m)
{
    // With m = 4 the digits 0, 1 and 2 pass, while 3 gives 12 and is drawn again. Zero passes for
    // any m, so the loop ends.
    int32_t c;
    do
        c = sacar_numero(0, 9);
    while (c * m > 9);
    return c;
}

} // namespace

TForm_informe_1::TForm_informe_1(QWidget *owner)
    : TInforme(owner, paginacion_informe_1)
{
    ui.setupUi(this);
    preparar_informe(ui.QuickReport1, ui.QRMemo_soluciones);
}

QString TForm_informe_1::dibujar_banda()
{
    struct Cuenta
    {
        QLabel *centenas, *decenas, *unidades, *multiplicador;
    };
    const Cuenta cuentas[] = {
        {ui.QRLabel_c1_c_f1, ui.QRLabel_c1_d_f1, ui.QRLabel_c1_u_f1, ui.QRLabel_c1_u_f2},
        {ui.QRLabel_c2_c_f1, ui.QRLabel_c2_d_f1, ui.QRLabel_c2_u_f1, ui.QRLabel_c2_u_f2},
        {ui.QRLabel_c3_c_f1, ui.QRLabel_c3_d_f1, ui.QRLabel_c3_u_f1, ui.QRLabel_c3_u_f2},
    };
    QString soluciones = QStringLiteral("~");
    for (const Cuenta &cuenta : cuentas) {
        // The first two have two digits over the multiplier, the third three.
        const bool tres_cifras = &cuenta == &cuentas[2];
        const int32_t m = sacar_numero(1, tabla_max);
        const int32_t u = cifra_sin_llevar(m);
        // As the leading digit of a two-digit number, d may give a product above 9: 72 x 4 = 288.
        const int32_t d = tres_cifras ? cifra_sin_llevar(m) : sacar_numero(1, 9);
        const int32_t c = tres_cifras ? sacar_numero(1, 9) : 0;
        cuenta.multiplicador->setText(QString::number(m));
        cuenta.unidades->setText(QString::number(u));
        cuenta.decenas->setText(QString::number(d));
        if (tres_cifras)
            cuenta.centenas->setText(QString::number(c));
        const int32_t producto = (c * m) * 100 + (d * m) * 10 + u * m;
        soluciones += QLatin1Char('[') + QString::number(producto) + QLatin1Char(']');
    }
    return soluciones;
}
