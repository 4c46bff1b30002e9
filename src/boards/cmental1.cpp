/*
 * Describes the a x b = c board as data for the TableroMental engine: its labels, the place of the
 * answer box, and the variables for ranges, solution and totals. The engine calls back through
 * three free functions that go on to Form_cmental1, so that pointer must be set before an exercise
 * is drawn or judged.
 */
#include "boards/cmental1.h"

#include "shell/comun.h"

TForm_cmental1 *Form_cmental1 = nullptr;
int32_t cmental1_primera_vez = 1;
int32_t cmental_aciertos = 0;
int32_t cmental_fallos = 0;
int32_t cmental1_max_producto1 = 10;
int32_t cmental1_max_producto2 = 10;
// Rewritten at each draw: for 6 x 7 = 42 it becomes 6, 7 or 42, by the item of the unknown's menu.
int32_t cmental1_solucion = 0;
// Starting at 0, the first right answer goes without the reward and the second gets it.
uint8_t cmental1_sonido_alterno = 0;

namespace {
// The box has the labels' size and lies exactly on the unknown's.
const DatosMental datos_cmental1{
    .tablero = {ClaseTablero::mental, cuenta_cmental1, 514, 139, 135, cmental1_primera_vez, cmental_aciertos,
                cmental_fallos},
    .rangos = {&cmental1_max_producto1, &cmental1_max_producto2},
    .menus_rango = {{cmental1_max_producto1,
                     {{"Hastaelnmeromximo91", 0}, {"Hasta101", 10}, {"Hasta201", 20}, {"Hasta301", 30},
                      {"Hasta401", 40}, {"Hasta501", 50}, {"Hasta901", 90}}},
                    {cmental1_max_producto2,
                     {{"Hastaelnmeromximo92", 0}, {"Hasta102", 10}, {"Hasta202", 20}, {"Hasta302", 30},
                      {"Hasta402", 40}, {"Hasta502", 50}, {"Hasta902", 90}}}},
    .incognitas = {"Enelproducto1", "Enelproducto2", "Enelresultado"},
    .formas = {{nullptr,
                "Memo_res",
                "Color95Button1",
                {{"Label_producto1", [](const TerminosMental &t) { return t[0]; }},
                 {"Label_producto2", [](const TerminosMental &t) { return t[1]; }},
                 {"Label_resultado", [](const TerminosMental &t) { return t[0] * t[1]; }}},
                {{0, 0, 0, 4}, {1, 0, 0, 4}, {2, 0, 0, 4}},
                cmental1_solucion}},
    .opciones = {},
    .sonido_alterno = cmental1_sonido_alterno,
    .nueva_cuenta_unidad = cmental1_nueva_cuenta,
    .acierto_unidad = cmental1_acierto,
    .fallo_unidad = cmental1_fallo,
};
} // namespace

void cmental1_nueva_cuenta()
{
    Form_cmental1->nueva_cuenta();
}

void cmental1_acierto()
{
    Form_cmental1->responder_bien();
}

void cmental1_fallo()
{
    Form_cmental1->responder_mal();
}

TForm_cmental1::TForm_cmental1(QWidget *owner)
    : TableroMental(datos_cmental1, owner)
{
    // iniciar_mental looks widgets and actions up by name, so setupUi must have created them.
    ui.setupUi(this);
    iniciar_mental();
}
