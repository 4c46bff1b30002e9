/*
 * Sets up the board for cuenta_4cifras directly on Tablero, with its own totals; setupUi creates
 * the widgets before iniciar runs.
 */
#include "boards/multip4.h"

#include "shell/comun.h"

TForm_multip4 *Form_multip4 = nullptr;
int32_t multip4_primera_vez = 1;
int32_t multip4_aciertos = 0;
int32_t multip4_fallos = 0;

namespace {
const DatosTablero datos_multip4{ClaseTablero::escrito, cuenta_4cifras, 513, 110, 100,
                                 multip4_primera_vez, multip4_aciertos, multip4_fallos};
} // namespace

TForm_multip4::TForm_multip4(QWidget *owner)
    : Tablero(datos_multip4, owner)
{
    ui.setupUi(this);
    iniciar();
}
