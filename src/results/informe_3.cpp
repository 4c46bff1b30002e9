/*
 * Fills each band with four products a x b = p in which one or two terms are replaced by dots. A
 * table fixes the blanks of each exercise, and the same test that hides a term adds its value to
 * the answers, so sheet and answers agree.
 */
#include "results/informe_3.h"

#include "boards/cmental1.h"

TPaginacion_hoja paginacion_informe_3(6);

namespace {
const QString hueco = QStringLiteral(".......");
} // namespace

TForm_informe_3::TForm_informe_3(QWidget *owner)
    : TInforme(owner, paginacion_informe_3)
{
    ui.setupUi(this);
    preparar_informe(ui.QuickReport1, ui.QRMemo_soluciones);
}

QString TForm_informe_3::dibujar_banda()
{
    // Which of a x b = p are blank; the blanks are the answer.
    enum Hueco { A = 1, B = 2, P = 4 };
    // huecos is a bit mask of blank terms: A | B is 3, which matches A and B but not P.
    struct Cuenta
    {
        QLabel *a, *b, *p;
        int huecos;
        const char *apertura; // "~" opens each row of the answers
    };
    const Cuenta cuentas[] = {
        {ui.QRLabel_c1_p1, ui.QRLabel_c1_p2, ui.QRLabel_c1_s, A, "~"},
        {ui.QRLabel_c2_p1, ui.QRLabel_c2_p2, ui.QRLabel_c2_s, P, ""},
        {ui.QRLabel_c3_p1, ui.QRLabel_c3_p2, ui.QRLabel_c3_s, B, "~"},
        {ui.QRLabel_c4_p1, ui.QRLabel_c4_p2, ui.QRLabel_c4_s, A | B, ""},
    };
    QString soluciones;
    for (const Cuenta &cuenta : cuentas) {
        const int32_t a = sacar_numero(1, cmental1_max_producto1);
        const int32_t b = sacar_numero(1, cmental1_max_producto2);
        const int32_t p = a * b;
        QStringList respuesta;
        const std::tuple<QLabel *, int, int32_t> terminos[] = {{cuenta.a, A, a}, {cuenta.b, B, b}, {cuenta.p, P, p}};
        for (const auto &[label, termino, valor] : terminos) {
            const bool en_blanco = cuenta.huecos & termino;
            label->setText(en_blanco ? hueco : QString::number(valor));
            // For 6 x 7 the first exercise answers [6] and the last [6x7]. With both factors blank
            // other pairs may also be right; the drawn one is given.
            if (en_blanco)
                respuesta << QString::number(valor);
        }
        soluciones += QLatin1String(cuenta.apertura) + QLatin1Char('[') + respuesta.join(QLatin1Char('x'))
            + QLatin1Char(']');
    }
    return soluciones + QLatin1Char(' ');
}
