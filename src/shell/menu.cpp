#include "shell/menu.h"

#include "platform/app.h"
#include "platform/cursors.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "results/Resultados.h"
#include "results/fichero_resultados.h"
#include "shell/comun.h"
#include "shell/jugadors.h"

#include <QPixmap>

TForm_menu *Form_menu = nullptr;
int32_t inicio_hecho = 0;

namespace {
constexpr int cursor_mano = 30;
constexpr int tema_menu = 525;
} // namespace

TForm_menu::TForm_menu(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    Timer_icono.setObjectName(QStringLiteral("Timer_icono"));
    MediaPlayer1.setObjectName(QStringLiteral("MediaPlayer1"));
    Timer_icono.setInterval(10);
    connect(&Timer_icono, &QTimer::timeout, this, &TForm_menu::Timer_iconoTimer);
    connect(ui.Button_jugadoranterior, &QPushButton::clicked, this, &TForm_menu::Button_jugadoranteriorClick);
    connect(ui.Button_jugadorsiguiente, &QPushButton::clicked, this, &TForm_menu::Button_jugadorsiguienteClick);
    connect(ui.GIFImage2, &AnimatedPicture::wrapped, this, &TForm_menu::GIFImage2WrapAnimation);
    connect(ui.Terminar1, &QAction::triggered, this, &TForm_menu::Terminar1Click);
    connect(ui.Iniciarnuevojuego1, &QAction::triggered, this, &TForm_menu::Iniciarnuevojuego1Click);
    connect(ui.Leerjugadoresdearchivo1, &QAction::triggered, this, &TForm_menu::Leerjugadoresdearchivo1Click);
    FormCreate();
    prepareForm();
}

void TForm_menu::FormCreate()
{
    registerScreenCursor(cursor_mano, loadCursorResource(QStringLiteral(":/images/cursor_mano.png"), 9, 1));
    unidad_inicial = 0;
    directorio_inicial.clear();
    unidad_inicial = currentDrive();
    directorio_inicial = currentFolder();
    wav_acierto = loadWaveResource(QStringLiteral("acierto_cuenta"));
    wav_fallo = loadWaveResource(QStringLiteral("fallo_numero"));
    wav_tecla = loadWaveResource(QStringLiteral("tecla"));
    setHintHandler([this](const QString &hint) { MostrarHint(hint); });
    ui.Image_fondopantalla->setGeometry(ui.centralwidget->rect());
    num_jugadores = 1;
    jugador_actual = 1;
    poner_nombre_jugador(1, QStringLiteral("Sin nombre"));
}

void TForm_menu::FormShow()
{
    const QSize screen = screenSize();
    if (screen.width() < 640 || screen.height() < 480) {
        messageBox(this,
                   QStringLiteral("\nEste programa ha diso diseñado para una resolución mínima de pantalla de 640x480 pixels. \n\n"
                                  "Si se usa una resolución menor, algunas zonas de la pantalla de juego, no serán visibles.\n\n"
                                  "Se recomienda cambiar la resolución de la pantalla, como mínimo a 640x480.\n"),
                   titulo_programa, MsgIcon::Information);
    }
    if (existe_archivo(QStringLiteral("fondo.bmp"))) {
        const QPixmap fondo(QStringLiteral("fondo.bmp"));
        if (!fondo.isNull())
            ui.Image_fondopantalla->setPixmap(fondo);
    }
    Timer_icono.start();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm_menu::Timer_iconoTimer()
{
    if (inicio_hecho == 0)
        primer_tick();
    if (isMinimized()) {
        flashTaskbar(this);
        return;
    }
    if (reloj_activo == 1) {
        ++segundos_juego;
        mostrar_tiempo();
    }
}

void TForm_menu::primer_tick()
{
    inicio_hecho = 1;
    Timer_icono.stop();
    Timer_icono.setInterval(1000);
    if (existe_archivo(QStringLiteral("acierto.mid"))) {
        musica_abierta = MediaPlayer1.open(QStringLiteral("acierto.mid")) ? 1 : 0;
        if (musica_abierta == 0)
            showMessage(QStringLiteral("Error al abrir archivo de sonido para MediaPlayer."));
    }
    Form_jugadores->ui.Edit_jugador1->clear();
    pedir_jugadores();
    ui.GIFImage1->setAnimate(true);
    Timer_icono.start();
}

void TForm_menu::FormClose(CloseAction &action)
{
    if (salida_permitida != 1)
        action = CloseAction::None;
}

void TForm_menu::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    contexto_ayuda = tema_menu;
    if (key == Qt::Key_F1)
        mostrar_ayuda(this, contexto_ayuda);
}

void TForm_menu::MostrarHint(const QString &hint)
{
    ui.Label_ayudas_hint1->setText(hint);
    ui.Label_ayudas_hint2->setText(hint);
}

void TForm_menu::Button_jugadoranteriorClick()
{
    --jugador_actual;
    if (jugador_actual <= 0)
        jugador_actual = num_jugadores;
    mostrar_jugador_actual();
}

void TForm_menu::Button_jugadorsiguienteClick()
{
    ++jugador_actual;
    if (jugador_actual > num_jugadores)
        jugador_actual = 1;
    mostrar_jugador_actual();
}

void TForm_menu::GIFImage2WrapAnimation()
{
    ui.GIFImage2->setAnimate(false);
}

void TForm_menu::Terminar1Click()
{
    cerrar_cuenta_actual();
    const MsgAnswer respuesta = messageBox(
        this, QStringLiteral("\n¿Estás seguro de que deseas terminar \n\ndefinitivamente este juego?\n"),
        titulo_programa, MsgIcon::Question, MsgButtons::YesNo);
    if (respuesta == idYes)
        terminar_juego();
}

void TForm_menu::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    ui.Image_fondopantalla->setGeometry(ui.centralwidget->rect());
}

namespace {

// With unsaved results, asks whether to go back and save them first: true
// (Yes) abandons the command.
bool volver_para_guardar(QWidget *owner, const QString &pregunta)
{
    return resultados_guardados == 0
        && messageBox(owner,
                      QStringLiteral("¡¡ Atención !!\n\nEsta opción borra los valores de resultados actuales, "
                                     "que no han sido guardados en disco.\n\n")
                          + pregunta,
                      titulo_programa, MsgIcon::Question, MsgButtons::YesNo)
        == idYes;
}

} // namespace

// The players dialog for a new group; cancelling it keeps the players.
void TForm_menu::pedir_jugadores()
{
    const int32_t jugadores = num_jugadores;
    num_jugadores = 0;
    if (Form_jugadores->ShowModal() != mrOk)
        num_jugadores = jugadores;
}

void TForm_menu::activar_botones_turno()
{
    ui.Button_jugadoranterior->setEnabled(num_jugadores > 1);
    ui.Button_jugadorsiguiente->setEnabled(num_jugadores > 1);
}

void TForm_menu::Iniciarnuevojuego1Click()
{
    cerrar_cuenta_actual();
    if (volver_para_guardar(this, QStringLiteral("¿Desea volver para guardarlos antes de iniciar nueva jugada?")))
        return;
    pedir_jugadores();
}

void TForm_menu::Leerjugadoresdearchivo1Click()
{
    cerrar_cuenta_actual();
    if (volver_para_guardar(this, QStringLiteral("¿Desea volver para guardarlos, antes de abrir otro?")))
        return;
    desde_carpeta_resultados([this] {
        const int n = leer_resultados(this);
        if (n > 0) {
            mostrar_nombre_archivo_resultados(QStringLiteral("Del archivo : '%1'"));
            Form_Resultados->ui.ComboBox_nombres->setCurrentIndex(0);
            resultados_guardados = 1;
            ultimo_fichero_valido = 1;
            ultimo_fichero_resultados = ruta_resultados;
        } else {
            ultimo_fichero_valido = 0;
            if (num_jugadores != 0)
                return n; // the dialog was cancelled: the players stay
            // A results file without records: the old players are gone.
            num_jugadores = 1;
            poner_nombre_jugador(1, QStringLiteral("Sin nombre"));
        }
        activar_botones_turno();
        jugador_actual = 1;
        mostrar_jugador_actual();
        return n;
    });
}
