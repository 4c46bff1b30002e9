/*
 * Describes the two-form board as data for the TableroMental engine. One draw of four terms fills
 * both panels: a and b share one range, c and d the other, and each range menu writes the variable
 * that the next draw reads. The totals are those of the simple board, while the ranges, solutions
 * and reward toggle belong to this one.
 */
#include "boards/cmental2.h"

#include "shell/comun.h"

TForm_cmental2 *Form_cmental2 = nullptr;
int32_t cmental2_primera_vez = 1;
// With 90 as both limits the largest results are 90 x 90 + 90 = 8190 and (90 + 90) x 90 = 16200,
// hence boxes of four and five characters.
int32_t cmental2_max_productos = 10;
int32_t cmental2_max_sumandos = 10;
// Both solutions are set at each draw, the hidden form's too, so a change of form needs no new
// exercise.
int32_t cmental2_solucion1 = 0;
int32_t cmental2_solucion2 = 0;
uint8_t cmental2_sonido_alterno = 0;

namespace {
// For the terms 3, 4, 5, 6 Panel1 has 3 x 4 + 5 = 17 and Panel2 (5 + 6) x 3 = 33; the first form
// leaves d unused, the second b.
int32_t a(const TerminosMental &t) { return t[0]; }
int32_t b(const TerminosMental &t) { return t[1]; }
int32_t c(const TerminosMental &t) { return t[2]; }
int32_t d(const TerminosMental &t) { return t[3]; }

// Items of the unknown: inside the brackets, outside them, the result. A box
// reaches 3 pixels left of its label and past its right edge; a term takes
// two characters, the results four, (c + d) x a five.
const DatosMental datos_cmental2{
    .tablero = {ClaseTablero::mental, cuenta_cmental2, 515, 139, 135, cmental2_primera_vez, cmental_aciertos,
                cmental_fallos},
    .rangos = {&cmental2_max_productos, &cmental2_max_productos, &cmental2_max_sumandos, &cmental2_max_sumandos},
    .menus_rango = {{cmental2_max_productos,
                     {{"Hastaelnmeromximo1", 0}, {"Hasta101", 10}, {"Hasta201", 20}, {"Hasta301", 30},
                      {"Hasta401", 40}, {"Hasta501", 50}, {"Hasta901", 90}}},
                    {cmental2_max_sumandos,
                     {{"Hasta102", 10}, {"Hasta202", 20}, {"Hasta302", 30}, {"Hasta402", 40}, {"Hasta502", 50},
                      {"Hasta902", 90}}}},
    .incognitas = {"m_dentroparentesis", "m_fueraparentesis", "m_Enelresultado"},
    .formas = {{"Panel1",
                "Memo_res1",
                "Color95Button2",
                {{"Label_producto1", a},
                 {"Label_producto2", b},
                 {"Label_sumando", c},
                 {"Label_resultado1", [](const TerminosMental &t) { return t[0] * t[1] + t[2]; }}},
                {{1, 3, 6, 2}, {2, 3, 6, 2}, {3, 3, 3, 4}},
                cmental2_solucion1},
               {"Panel2",
                "Memo_res2",
                "Color95Button1",
                {{"Label_sumando1", c},
                 {"Label_sumando2", d},
                 {"Label_producto", a},
                 {"Label_resultado2", [](const TerminosMental &t) { return (t[2] + t[3]) * t[0]; }}},
                {{1, 3, 6, 2}, {2, 3, 6, 2}, {3, 3, 3, 5}},
                cmental2_solucion2}},
    .opciones = {"m_opcion1", "m_opcion2"},
    .sonido_alterno = cmental2_sonido_alterno,
    .nueva_cuenta_unidad = cmental2_nueva_cuenta,
    .acierto_unidad = cmental2_acierto,
    .fallo_unidad = cmental2_fallo,
};
} // namespace

// The descriptor holds plain function pointers, which carry no object, so the board is reached
// through the global pointer.
void cmental2_nueva_cuenta()
{
    Form_cmental2->nueva_cuenta();
}

void cmental2_acierto()
{
    Form_cmental2->responder_bien();
}

void cmental2_fallo()
{
    Form_cmental2->responder_mal();
}

TForm_cmental2::TForm_cmental2(QWidget *owner)
    : TableroMental(datos_cmental2, owner)
{
    ui.setupUi(this);
    iniciar_mental();
}
