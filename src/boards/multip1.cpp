#include "boards/multip1.h"

#include "shell/comun.h"

TForm_multip1 *Form_multip1 = nullptr;
int32_t multip1_primera_vez = 1;
int32_t multip1_aciertos = 0;
int32_t multip1_fallos = 0;

namespace {
const DatosTablero datos_multip1{ClaseTablero::escrito, cuenta_1cifra_sin, 509, 150, 138,
                                 multip1_primera_vez, multip1_aciertos, multip1_fallos};
} // namespace

TForm_multip1::TForm_multip1(QWidget *owner)
    : Tablero(datos_multip1, owner)
{
    ui.setupUi(this);
    iniciar();
}
