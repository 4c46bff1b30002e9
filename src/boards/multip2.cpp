#include "boards/multip2.h"

#include "shell/comun.h"

TForm_multip2 *Form_multip2 = nullptr;
int32_t multip2_primera_vez = 1;
int32_t multip2_aciertos = 0;
int32_t multip2_fallos = 0;

namespace {
const DatosTablero datos_multip2{ClaseTablero::escrito, cuenta_2cifras, 511, 100, 110,
                                 multip2_primera_vez, multip2_aciertos, multip2_fallos};
} // namespace

TForm_multip2::TForm_multip2(QWidget *owner)
    : Tablero(datos_multip2, owner)
{
    ui.setupUi(this);
    iniciar();
}

void multip2_marcar_activos()
{
    // The marking frame and the multiplier digits come with the board's exercise.
}
