/*
 * Sets up the board for cuenta_3cifras directly on Tablero, with its own totals; setupUi creates
 * the widgets before iniciar runs.
 */
#include "boards/multip3.h"

#include "shell/comun.h"

TForm_multip3 *Form_multip3 = nullptr;
int32_t multip3_primera_vez = 1;
int32_t multip3_aciertos = 0;
int32_t multip3_fallos = 0;

namespace {
const DatosTablero datos_multip3{ClaseTablero::escrito, cuenta_3cifras, 512, 110, 100,
                                 multip3_primera_vez, multip3_aciertos, multip3_fallos};
} // namespace

TForm_multip3::TForm_multip3(QWidget *owner)
    : Tablero(datos_multip3, owner)
{
    ui.setupUi(this);
    iniciar();
}
