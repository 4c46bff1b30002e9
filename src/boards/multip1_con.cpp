#include "boards/multip1_con.h"

#include "boards/multip1_con_dif.h"
#include "shell/comun.h"

TForm_multip1_con *Form_multip1_con = nullptr;
int32_t multip1_con_cifras_res[3] = {-1, -1, -1};
int32_t multip1_con_llevada = 0;
int32_t multip1_con_paso = 1;
int32_t multip1_con_primera_vez = 1;
int32_t multip1_con_aciertos = 0;
int32_t multip1_con_fallos = 0;

namespace {
// The carry box has no key filter: whatever is typed is judged, and all but
// the carry is a miss.
const DatosUnaCifra datos_multip1_con{
    .tablero = {ClaseTablero::escrito, cuenta_1cifra_con, 509, 150, 138, multip1_con_primera_vez,
                multip1_con_aciertos, multip1_con_fallos},
    .cuenta = {multip1_con_cifras_res, {&multip1_con_llevada, 1}, nullptr, multip1_con_paso},
    .llevada_inicial = 0,
    .regla_multiplicador = ReglaCifra::al_menos_2,
    .reglas = {ReglaCifra::llevando, ReglaCifra::al_menos_2},
    .filtrar_llevadas = false,
    .tipo_hermano = cuenta_1cifra_con_dif,
    .hermano = [] () -> Tablero * { return Form_multip1_con_dif; },
    .nueva_cuenta_unidad = multip1_con_nueva_cuenta,
    .acierto_unidad = multip1_con_acierto,
    .fallo_unidad = multip1_con_fallo,
};
} // namespace

void multip1_con_nueva_cuenta()
{
    Form_multip1_con->nueva_cuenta();
}

void multip1_con_acierto()
{
    Form_multip1_con->acierto();
}

// The caller clears and focuses the box it judged.
void multip1_con_fallo()
{
    Form_multip1_con->fallo();
}

TForm_multip1_con::TForm_multip1_con(QWidget *owner)
    : TableroUnaCifra(datos_multip1_con, owner)
{
    ui.setupUi(this);
    iniciar_una_cifra();
}
