#include "boards/multip3.h"

#include "shell/comun.h"

TForm_multip3 *Form_multip3 = nullptr;
int32_t multip3_primera_vez = 1;
int32_t multip3_factor1[4];
int32_t multip3_factor2[3];
int32_t multip3_filas[3][5];
int32_t multip3_llevadas[3][3];
int32_t multip3_producto[8];
int32_t multip3_fila = 1;
int32_t multip3_paso = 1;
QString multip3_texto;
QString multip3_unidad_txt;
QString multip3_llevada_txt;
int32_t multip3_vueltas_gif = 0;
int32_t multip3_aciertos = 0;
int32_t multip3_fallos = 0;

namespace {
const DatosTablero datos_multip3{ClaseTablero::escrito, cuenta_3cifras, 512, 110, 100,
                                 multip3_primera_vez, multip3_aciertos, multip3_fallos};
const CuentaMultip cuenta_multip3{3,
                                 multip3_factor1,
                                 multip3_factor2,
                                 {multip3_filas[0], multip3_filas[1], multip3_filas[2]},
                                 {multip3_llevadas[0], multip3_llevadas[1], multip3_llevadas[2]},
                                 multip3_producto,
                                 multip3_fila,
                                 multip3_paso,
                                 multip3_texto,
                                 multip3_unidad_txt,
                                 multip3_llevada_txt};
const DisenoMultip diseno_multip3{
    440, 40, {405, 365, 325}, 3, AnimacionMultip::aparicion, &multip3_vueltas_gif};
} // namespace

TForm_multip3::TForm_multip3(QWidget *owner)
    : TableroMultip(datos_multip3, cuenta_multip3, diseno_multip3, owner)
{
    ui.setupUi(this);
    iniciar_multip();
}

void multip3_nueva_cuenta() { Form_multip3->nueva_cuenta(); }
void multip3_acierto() { Form_multip3->multip_acierto(); }
void multip3_fallo() { Form_multip3->multip_fallo(); }
void multip3_marcar_activos() { Form_multip3->marcar_activos_ahora(); }
