#include "boards/cmental1.h"

#include "shell/comun.h"

TForm_cmental1 *Form_cmental1 = nullptr;
int32_t cmental1_primera_vez = 1;
int32_t cmental_aciertos = 0;
int32_t cmental_fallos = 0;
int32_t cmental1_max_producto1 = 10;
int32_t cmental1_max_producto2 = 10;

namespace {
const DatosTablero datos_cmental1{ClaseTablero::mental, cuenta_cmental1, 514, 139, 135,
                                  cmental1_primera_vez, cmental_aciertos, cmental_fallos};
} // namespace

TForm_cmental1::TForm_cmental1(QWidget *owner)
    : Tablero(datos_cmental1, owner)
{
    ui.setupUi(this);
    iniciar();
}
