#include "shell/acierto.h"

#include "shell/comun.h"
#include "shell/muchos_aciertos.h"

TForm_Acierto *Form_Acierto = nullptr;

namespace {
constexpr int32_t puntos_premio = 20;
} // namespace

TForm_Acierto::TForm_Acierto(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    connect(ui.TextAnimator1, &TextAnimator::clicked, this, &TForm_Acierto::TextAnimator1Click);
    FormCreate();
    prepareForm();
}

void TForm_Acierto::FormCreate()
{
    // Below the client area: never seen, but it takes the focus so that the
    // keys typed while the window is open do nothing.
    ui.Button_nulo->move(ui.Button_nulo->x(), 500);
}

void TForm_Acierto::FormShow()
{
    ui.Label1->setText(QStringLiteral(
        "¡¡ Muy bien !!\n\nEstás jugando tan bien que has ganado 20 puntos más.\n\n"
        "Pulsa  'Seguir'  para ver la cara graciosa que tienes"));
    for (int p = 1; p <= num_jugadores && p <= max_jugadores; ++p)
        puntos_jugadores[p].puntuacion += puntos_premio;
    mostrar_puntos();
    reloj_activo = 0;
    ui.Button_nulo->setFocus();
    ui.GIFImage1->setAnimate(true);
    ui.GIFImage2->setAnimate(true);
}

void TForm_Acierto::TextAnimator1Click()
{
    Form_muchos_aciertos->ShowModal();
    ui.GIFImage1->setAnimate(false);
    ui.GIFImage2->setAnimate(false);
    Close();
}
