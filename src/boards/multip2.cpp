#include "boards/multip2.h"

#include "shell/comun.h"

TForm_multip2 *Form_multip2 = nullptr;
int32_t multip2_primera_vez = 1;
int32_t multip2_factor1[3];
int32_t multip2_factor2[2];
int32_t multip2_filas[2][4];
int32_t multip2_llevadas[2][2];
int32_t multip2_producto[6];
int32_t multip2_fila = 1;
int32_t multip2_paso = 1;
QString multip2_texto;
QString multip2_unidad_txt;
QString multip2_llevada_txt;
int32_t multip2_aciertos = 0;
int32_t multip2_fallos = 0;

namespace {
const DatosTablero datos_multip2{ClaseTablero::escrito, cuenta_2cifras, 511, 100, 110,
                                 multip2_primera_vez, multip2_aciertos, multip2_fallos};
const CuentaMultip cuenta_multip2{2,
                                 multip2_factor1,
                                 multip2_factor2,
                                 {multip2_filas[0], multip2_filas[1]},
                                 {multip2_llevadas[0], multip2_llevadas[1]},
                                 multip2_producto,
                                 multip2_fila,
                                 multip2_paso,
                                 multip2_texto,
                                 multip2_unidad_txt,
                                 multip2_llevada_txt};
const DisenoMultip diseno_multip2{462, 60, {408, 347}, 2, AnimacionMultip::carrera, nullptr};
} // namespace

TForm_multip2::TForm_multip2(QWidget *owner)
    : TableroMultip(datos_multip2, cuenta_multip2, diseno_multip2, owner)
{
    ui.setupUi(this);
    iniciar_multip();
}

void multip2_nueva_cuenta() { Form_multip2->nueva_cuenta(); }
void multip2_acierto() { Form_multip2->multip_acierto(); }
void multip2_fallo() { Form_multip2->multip_fallo(); }
void multip2_marcar_activos() { Form_multip2->marcar_activos_ahora(); }
