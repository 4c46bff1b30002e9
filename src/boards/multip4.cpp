#include "boards/multip4.h"

#include "shell/comun.h"

TForm_multip4 *Form_multip4 = nullptr;
int32_t multip4_primera_vez = 1;
int32_t multip4_factor1[5];
int32_t multip4_factor2[4];
int32_t multip4_filas[4][6];
int32_t multip4_llevadas[4][4];
int32_t multip4_producto[10];
int32_t multip4_fila = 1;
int32_t multip4_paso = 1;
QString multip4_texto;
QString multip4_unidad_txt;
QString multip4_llevada_txt;
int32_t multip4_vueltas_gif = 0;
int32_t multip4_aciertos = 0;
int32_t multip4_fallos = 0;

namespace {
const DatosTablero datos_multip4{ClaseTablero::escrito, cuenta_4cifras, 513, 110, 100,
                                 multip4_primera_vez, multip4_aciertos, multip4_fallos};
const CuentaMultip cuenta_multip4{4,
                                 multip4_factor1,
                                 multip4_factor2,
                                 {multip4_filas[0], multip4_filas[1], multip4_filas[2], multip4_filas[3]},
                                 {multip4_llevadas[0], multip4_llevadas[1], multip4_llevadas[2], multip4_llevadas[3]},
                                 multip4_producto,
                                 multip4_fila,
                                 multip4_paso,
                                 multip4_texto,
                                 multip4_unidad_txt,
                                 multip4_llevada_txt};
const DisenoMultip diseno_multip4{
    440, 40, {405, 365, 325, 285}, 3, AnimacionMultip::aplauso, &multip4_vueltas_gif};
} // namespace

TForm_multip4::TForm_multip4(QWidget *owner)
    : TableroMultip(datos_multip4, cuenta_multip4, diseno_multip4, owner)
{
    ui.setupUi(this);
    iniciar_multip();
}

void multip4_nueva_cuenta() { Form_multip4->nueva_cuenta(); }
void multip4_acierto() { Form_multip4->multip_acierto(); }
void multip4_fallo() { Form_multip4->multip_fallo(); }
void multip4_marcar_activos() { Form_multip4->marcar_activos_ahora(); }
