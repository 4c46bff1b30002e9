#include "boards/multip1_con_dif.h"

#include "shell/comun.h"

TForm_multip1_con_dif *Form_multip1_con_dif = nullptr;
int32_t multip1_con_dif_primera_vez = 1;

namespace {
const DatosTablero datos_multip1_con_dif{ClaseTablero::escrito, cuenta_1cifra_con_dif, 510, 150, 138,
                                         multip1_con_dif_primera_vez, multip1_aciertos, multip1_fallos};
} // namespace

TForm_multip1_con_dif::TForm_multip1_con_dif(QWidget *owner)
    : Tablero(datos_multip1_con_dif, owner)
{
    ui.setupUi(this);
    iniciar();
}
