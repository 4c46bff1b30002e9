#include "boards/tablas.h"

#include "shell/comun.h"

TForm_tablas *Form_tablas = nullptr;
int32_t tablas_primera_vez = 1;
int32_t tablas_aciertos = 0;
int32_t tablas_fallos = 0;

namespace {
const DatosTablero datos_tablas{ClaseTablero::tablas, cuenta_tablas, 508, 120, 120,
                                tablas_primera_vez, tablas_aciertos, tablas_fallos};
} // namespace

TForm_tablas::TForm_tablas(QWidget *owner)
    : Tablero(datos_tablas, owner)
{
    ui.setupUi(this);
    iniciar();
}

void tablas_borrar_contadores()
{
    tablas_aciertos = 0;
    tablas_fallos = 0;
}
