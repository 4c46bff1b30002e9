/*
 * Describes the hard board with carrying to the TableroUnaCifra engine: three upper digits, two
 * carries and their text. Its free functions go on to Form_multip1_con_dif, which must be set
 * before they run. Hits and misses go to the totals of multip1, not to those of its easy sibling.
 */
#include "boards/multip1_con_dif.h"

#include "boards/multip1_con.h"
#include "shell/comun.h"

TForm_multip1_con_dif *Form_multip1_con_dif = nullptr;
int32_t multip1_con_dif_cifras_res[4] = {-1, -1, -1, -1};
// One carry for the units and one for the tens: in 345 x 6 = 2070 they are 3 and 2. The start of
// -1 is no possible carry.
int32_t multip1_con_dif_llevadas[2] = {-1, -1};
QString multip1_con_dif_llevada_txt;
int32_t multip1_con_dif_paso = 1;
int32_t multip1_con_dif_primera_vez = 1;

namespace {
const DatosUnaCifra datos_multip1_con_dif{
    .tablero = {ClaseTablero::escrito, cuenta_1cifra_con_dif, 510, 150, 138, multip1_con_dif_primera_vez,
                multip1_aciertos, multip1_fallos},
    .cuenta = {multip1_con_dif_cifras_res, multip1_con_dif_llevadas, &multip1_con_dif_llevada_txt,
               multip1_con_dif_paso},
    .llevada_inicial = -1,
    .regla_multiplicador = ReglaCifra::al_menos_2,
    .reglas = {ReglaCifra::llevando, ReglaCifra::llevando, ReglaCifra::al_menos_1},
    .filtrar_llevadas = true,
    .tipo_hermano = cuenta_1cifra_con,
    .hermano = [] () -> Tablero * { return Form_multip1_con; },
    .nueva_cuenta_unidad = multip1_con_dif_nueva_cuenta,
    .acierto_unidad = multip1_con_dif_acierto,
    .fallo_unidad = multip1_con_dif_fallo,
};
} // namespace

void multip1_con_dif_nueva_cuenta()
{
    Form_multip1_con_dif->nueva_cuenta();
}

void multip1_con_dif_acierto()
{
    Form_multip1_con_dif->acierto();
}

// The caller clears and focuses the box it judged.
void multip1_con_dif_fallo()
{
    Form_multip1_con_dif->fallo();
}

TForm_multip1_con_dif::TForm_multip1_con_dif(QWidget *owner)
    : TableroUnaCifra(datos_multip1_con_dif, owner)
{
    ui.setupUi(this);
    iniciar_una_cifra();
}
