#include "shell/jugadors.h"

#include "results/fichero_resultados.h"
#include "shell/comun.h"
#include "shell/menu.h"

TForm_jugadores *Form_jugadores = nullptr;
TPersiana persiana_jugadores = {};

namespace {

constexpr int tema_jugadores = 502;

} // namespace

TForm_jugadores::TForm_jugadores(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    cajas = {ui.Edit_jugador1, ui.Edit_jugador2, ui.Edit_jugador3, ui.Edit_jugador4, ui.Edit_jugador5,
             ui.Edit_jugador6, ui.Edit_jugador7, ui.Edit_jugador8, ui.Edit_jugador9, ui.Edit_jugador10};
    Timer_persiana.setObjectName(QStringLiteral("Timer_persiana"));
    Timer_persiana.setInterval(1);
    connect(&Timer_persiana, &QTimer::timeout, this, &TForm_jugadores::Timer_persianaTimer);
    connect(ui.Button_jugar, &QPushButton::clicked, this, &TForm_jugadores::Button_jugarClick);
    connect(ui.Button_cancelar, &QPushButton::clicked, this, &TForm_jugadores::Button_cancelarClick);
    prepareForm();
    FormCreate();
}

void TForm_jugadores::FormCreate()
{
    persiana_al_crear(this, persiana_jugadores, Timer_persiana);
}

void TForm_jugadores::FormShow()
{
    for (QLineEdit *caja : cajas)
        caja->clear();
    ui.Edit_jugador1->setFocus();
    persiana_al_mostrar(this, Timer_persiana);
}

void TForm_jugadores::Timer_persianaTimer()
{
    persiana_al_tick(this, persiana_jugadores, Timer_persiana);
}

void TForm_jugadores::FormClose(CloseAction &)
{
    persiana_al_cerrar(this, persiana_jugadores, Timer_persiana);
}

void TForm_jugadores::Button_jugarClick()
{
    int32_t n = num_jugadores;
    // A count of 0 starts a new group, so old results and points go first. Otherwise the names are
    // appended: with 3 players, two new names become 4 and 5.
    if (n == 0) {
        borrar_resultados();
        borrar_puntos();
        reiniciar_tablas();
    }
    for (QLineEdit *caja : cajas) {
        const QString nombre = sin_blancos(caja->text());
        // Blank boxes leave no gap in the numbering, and names past max_jugadores are dropped.
        if (!nombre.isEmpty() && n < max_jugadores)
            poner_nombre_jugador(++n, nombre);
    }
    // At least one player must exist, or jugador_valido would refuse every score.
    if (n == 0) {
        n = 1;
        poner_nombre_jugador(1, QStringLiteral("Sin nombre"));
    }
    // Set before mostrar_jugador_actual, which checks the current player against it.
    num_jugadores = n;
    Form_menu->activar_botones_turno();
    jugador_actual = 1;
    mostrar_jugador_actual();
    setModalResult(mrOk);
}

void TForm_jugadores::Button_cancelarClick()
{
    setModalResult(mrCancel);
}

void TForm_jugadores::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    contexto_ayuda = tema_jugadores;
    if (key == Qt::Key_F1)
        mostrar_ayuda(this, contexto_ayuda);
}
