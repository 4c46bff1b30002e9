#include "boards/cmental2.h"

#include "shell/comun.h"

TForm_cmental2 *Form_cmental2 = nullptr;
int32_t cmental2_primera_vez = 1;
int32_t cmental2_max_productos = 10;
int32_t cmental2_max_sumandos = 10;

namespace {
const DatosTablero datos_cmental2{ClaseTablero::mental, cuenta_cmental2, 515, 139, 135,
                                  cmental2_primera_vez, cmental_aciertos, cmental_fallos};
} // namespace

TForm_cmental2::TForm_cmental2(QWidget *owner)
    : Tablero(datos_cmental2, owner)
{
    ui.setupUi(this);
    iniciar();
}
