#include "boards/multip1_dif.h"

#include "shell/comun.h"

TForm_multip1_dif *Form_multip1_dif = nullptr;
int32_t multip1_dif_primera_vez = 1;

namespace {
const DatosTablero datos_multip1_dif{ClaseTablero::escrito, cuenta_1cifra_sin_dif, 510, 150, 138,
                                     multip1_dif_primera_vez, multip1_aciertos, multip1_fallos};
} // namespace

TForm_multip1_dif::TForm_multip1_dif(QWidget *owner)
    : Tablero(datos_multip1_dif, owner)
{
    ui.setupUi(this);
    iniciar();
}
