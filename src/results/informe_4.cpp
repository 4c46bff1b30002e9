/*
 * Fills each band with six exercises that combine an addition and a multiplication, each with one
 * term left blank. A table gives the form, labels and blank of each; the loop draws three numbers,
 * computes the result, writes the four terms and adds the hidden one to the answers.
 */
#include "results/informe_4.h"

#include "boards/cmental2.h"

TPaginacion_hoja paginacion_informe_4(4);

TForm_informe_4::TForm_informe_4(QWidget *owner)
    : TInforme(owner, paginacion_informe_4)
{
    ui.setupUi(this);
    preparar_informe(ui.QuickReport1, ui.QRMemo_soluciones);
}

QString TForm_informe_4::dibujar_banda()
{
    // P: (a x b) + c = r; Q: (a + b) x m = r. The terms are written first,
    // second, third and result; one of them is blank and is the answer.
    enum Forma { P, Q };
    // terminos must follow the order of valores, because hueco, from 0 to 3, indexes both.
    struct Cuenta
    {
        Forma forma;
        QLabel *terminos[4];
        int hueco;
        const char *vacio;
        const char *apertura; // "~" opens each row of the answers
    };
    const Cuenta cuentas[] = {
        {P, {ui.QRLabel_c1_p1, ui.QRLabel_c1_p2, ui.QRLabel_c1_s, ui.QRLabel_c1_r}, 2, ".....", "~"},
        {P, {ui.QRLabel_c2_p1, ui.QRLabel_c2_p2, ui.QRLabel_c2_s, ui.QRLabel_c2_r}, 1, ".......", ""},
        {Q, {ui.QRLabel_c3_s1, ui.QRLabel_c3_s2, ui.QRLabel_c3_p, ui.QRLabel_c3_r}, 1, ".......", "~"},
        {P, {ui.QRLabel_c4_p1, ui.QRLabel_c4_p2, ui.QRLabel_c4_s, ui.QRLabel_c4_r}, 3, ".......", ""},
        {Q, {ui.QRLabel_c5_s1, ui.QRLabel_c5_s2, ui.QRLabel_c5_p, ui.QRLabel_c5_r}, 2, ".......", "~"},
        {Q, {ui.QRLabel_c6_s1, ui.QRLabel_c6_s2, ui.QRLabel_c6_p, ui.QRLabel_c6_r}, 0, ".......", ""},
    };
    QString soluciones;
    for (const Cuenta &cuenta : cuentas) {
        // The limits swap with the form: a and b are factors in P but addends in Q, and c is the
        // opposite.
        const int32_t max_ab = cuenta.forma == P ? cmental2_max_productos : cmental2_max_sumandos;
        const int32_t max_c = cuenta.forma == P ? cmental2_max_sumandos : cmental2_max_productos;
        const int32_t a = sacar_numero(1, max_ab);
        const int32_t b = sacar_numero(1, max_ab);
        const int32_t c = sacar_numero(1, max_c);
        // With a = 3, b = 4 and c = 5, P gives 17 and Q gives 35. Draws start at 1, so no factor
        // is zero and the blank has a single solution.
        const int32_t valores[4] = {a, b, c, cuenta.forma == P ? a * b + c : (a + b) * c};
        for (int i = 0; i < 4; ++i)
            cuenta.terminos[i]->setText(i == cuenta.hueco ? QString::fromLatin1(cuenta.vacio)
                                                          : QString::number(valores[i]));
        soluciones += QLatin1String(cuenta.apertura) + QLatin1Char('[') + QString::number(valores[cuenta.hueco])
            + QLatin1Char(']');
    }
    return soluciones + QLatin1Char(' ');
}
