/*
 * Describes the hard board without carrying to the TableroUnaCifra engine: three upper digits,
 * with no carry variables. It adds to the totals of multip1, its easy sibling, but keeps its own
 * digits and step. Its free functions need Form_multip1_dif to be set.
 */
#include "boards/multip1_dif.h"

#include "shell/comun.h"

TForm_multip1_dif *Form_multip1_dif = nullptr;
// Four cells are enough for three digits by one: 999 x 9 = 8991.
int32_t multip1_dif_cifras_res[4] = {-1, -1, -1, -1};
int32_t multip1_dif_paso = 1;
int32_t multip1_dif_primera_vez = 1;

namespace {
const DatosUnaCifra datos_multip1_dif{
    .tablero = {ClaseTablero::escrito, cuenta_1cifra_sin_dif, 510, 150, 138, multip1_dif_primera_vez,
                multip1_aciertos, multip1_fallos},
    .cuenta = {multip1_dif_cifras_res, {}, nullptr, multip1_dif_paso},
    .llevada_inicial = 0,
    .regla_multiplicador = ReglaCifra::al_menos_1,
    .reglas = {ReglaCifra::sin_llevar, ReglaCifra::sin_llevar, ReglaCifra::al_menos_1},
    .filtrar_llevadas = true,
    .tipo_hermano = cuenta_1cifra_sin,
    .hermano = [] () -> Tablero * { return Form_multip1; },
    .nueva_cuenta_unidad = multip1_dif_nueva_cuenta,
    .acierto_unidad = multip1_dif_acierto,
    .fallo_unidad = multip1_dif_fallo,
};
} // namespace

void multip1_dif_nueva_cuenta()
{
    Form_multip1_dif->nueva_cuenta();
}

void multip1_dif_acierto()
{
    Form_multip1_dif->acierto();
}

void multip1_dif_fallo()
{
    // Names the box to act on, since this board has a single answer box to judge.
    Form_multip1_dif->fallo(Form_multip1_dif->ui.Memo_res);
}

TForm_multip1_dif::TForm_multip1_dif(QWidget *owner)
    : TableroUnaCifra(datos_multip1_dif, owner)
{
    ui.setupUi(this);
    iniciar_una_cifra();
}
