#include "boards/multip1_con.h"

#include "shell/comun.h"

TForm_multip1_con *Form_multip1_con = nullptr;
int32_t multip1_con_primera_vez = 1;
int32_t multip1_con_aciertos = 0;
int32_t multip1_con_fallos = 0;

namespace {
const DatosTablero datos_multip1_con{ClaseTablero::escrito, cuenta_1cifra_con, 509, 150, 138,
                                     multip1_con_primera_vez, multip1_con_aciertos, multip1_con_fallos};
} // namespace

TForm_multip1_con::TForm_multip1_con(QWidget *owner)
    : Tablero(datos_multip1_con, owner)
{
    ui.setupUi(this);
    iniciar();
}
