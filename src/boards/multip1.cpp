/*
 * Describes the easy board without carrying to the TableroUnaCifra engine: two upper digits, no
 * carry variables, and totals shared with the hard boards. The three free functions handed over in
 * the descriptor go on to Form_multip1, which must be set before they run.
 */
#include "boards/multip1.h"

#include "boards/multip1_dif.h"
#include "shell/comun.h"

TForm_multip1 *Form_multip1 = nullptr;
int32_t multip1_cifras_res[3] = {-1, -1, -1};
int32_t multip1_paso = 1;
int32_t multip1_primera_vez = 1;
int32_t multip1_aciertos = 0;
int32_t multip1_fallos = 0;

namespace {
// hermano is a function so that Form_multip1_dif is read when called; a copy taken here would keep
// its initial null.
const DatosUnaCifra datos_multip1{
    .tablero = {ClaseTablero::escrito, cuenta_1cifra_sin, 509, 150, 138, multip1_primera_vez, multip1_aciertos,
                multip1_fallos},
    .cuenta = {multip1_cifras_res, {}, nullptr, multip1_paso},
    .llevada_inicial = 0,
    .regla_multiplicador = ReglaCifra::al_menos_1,
    .reglas = {ReglaCifra::sin_llevar, ReglaCifra::al_menos_1},
    .filtrar_llevadas = true,
    .tipo_hermano = cuenta_1cifra_sin_dif,
    .hermano = [] () -> Tablero * { return Form_multip1_dif; },
    .nueva_cuenta_unidad = multip1_nueva_cuenta,
    .acierto_unidad = multip1_acierto,
    .fallo_unidad = multip1_fallo,
};
} // namespace

void multip1_nueva_cuenta()
{
    Form_multip1->nueva_cuenta();
}

void multip1_acierto()
{
    Form_multip1->acierto();
}

void multip1_fallo()
{
    Form_multip1->fallo(Form_multip1->ui.Memo_res);
}

TForm_multip1::TForm_multip1(QWidget *owner)
    : TableroUnaCifra(datos_multip1, owner)
{
    ui.setupUi(this);
    iniciar_una_cifra();
}
