/*
 * Runs the main window: it ties menu items and buttons to their handlers, starts the exercise
 * boards, keeps the exercise clock and leads to the players, results and printing dialogs. The
 * constructor sets a default player, FormShow starts a short timer, and its first tick asks for
 * the players before the timer settles to one tick a second. Most commands that leave an exercise
 * call cerrar_cuenta_actual before anything else, so new ones should keep that order. State is
 * shared with the boards and dialogs through globals such as num_jugadores, jugador_actual and
 * tipo_cuenta, which must be set before the window that relies on them is shown.
 */
#include "shell/menu.h"

#include "boards/cmental1.h"
#include "boards/cmental2.h"
#include "boards/multip1.h"
#include "boards/multip1_con.h"
#include "boards/multip2.h"
#include "boards/multip3.h"
#include "boards/multip4.h"
#include "boards/tablas.h"
#include "boards/ver_tabla.h"
#include "platform/app.h"
#include "platform/cursors.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "results/Resultados.h"
#include "results/fichero_resultados.h"
#include "results/informe_1.h"
#include "results/informe_2.h"
#include "results/informe_3.h"
#include "results/informe_4.h"
#include "results/paginas.h"
#include "shell/comun.h"
#include "shell/jugadors.h"
#include "shell/jugadors_agnadir.h"
#include "shell/numero_max.h"
#include "shell/puntos.h"

#include <QPixmap>

TForm_menu *Form_menu = nullptr;
int32_t inicio_hecho = 0;

namespace {
constexpr int cursor_mano = 30;
// Help topic that F1 opens from this window.
constexpr int tema_menu = 525;
} // namespace

TForm_menu::TForm_menu(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    // The timer and the player are plain members that setupUi does not create, so they get their
    // object names by hand.
    Timer_icono.setObjectName(QStringLiteral("Timer_icono"));
    MediaPlayer1.setObjectName(QStringLiteral("MediaPlayer1"));
    // The 10 ms hold for the first tick only: it comes right after the window is shown, and
    // primer_tick then raises the interval to 1000.
    Timer_icono.setInterval(10);
    connect(&Timer_icono, &QTimer::timeout, this, &TForm_menu::Timer_iconoTimer);
    connect(ui.Button_jugadoranterior, &QPushButton::clicked, this, &TForm_menu::Button_jugadoranteriorClick);
    connect(ui.Button_jugadorsiguiente, &QPushButton::clicked, this, &TForm_menu::Button_jugadorsiguienteClick);
    connect(ui.GIFImage2, &AnimatedPicture::wrapped, this, &TForm_menu::GIFImage2WrapAnimation);
    connect(ui.Terminar1, &QAction::triggered, this, &TForm_menu::Terminar1Click);
    connect(ui.Iniciarnuevojuego1, &QAction::triggered, this, &TForm_menu::Iniciarnuevojuego1Click);
    connect(ui.Leerjugadoresdearchivo1, &QAction::triggered, this, &TForm_menu::Leerjugadoresdearchivo1Click);
    connect(ui.Controlderesultados1, &QAction::triggered, this, &TForm_menu::Controlderesultados1Click);
    connect(ui.Agnadirnuevosjugadores1, &QAction::triggered, this, &TForm_menu::Agnadirnuevosjugadores1Click);
    connect(ui.Los10mejoresjugadores1, &QAction::triggered, this, &TForm_menu::Los10mejoresjugadores1Click);
    connect(ui.Ayuda2, &QAction::triggered, this, &TForm_menu::Ayuda2Click);
    connect(ui.Autor1, &QAction::triggered, this, &TForm_menu::Autor1Click);
    // Exercises and options.
    connect(ui.m_tablas, &QAction::triggered, this, &TForm_menu::m_tablasClick);
    connect(ui.m_1cifra_sin, &QAction::triggered, this, &TForm_menu::m_1cifra_sinClick);
    connect(ui.m_1cifra_con, &QAction::triggered, this, &TForm_menu::m_1cifra_conClick);
    connect(ui.m_2cifras, &QAction::triggered, this, &TForm_menu::m_2cifrasClick);
    connect(ui.m_3cifras, &QAction::triggered, this, &TForm_menu::m_3cifrasClick);
    connect(ui.m_4cifras, &QAction::triggered, this, &TForm_menu::m_4cifrasClick);
    connect(ui.m_cmental1, &QAction::triggered, this, &TForm_menu::m_cmental1Click);
    connect(ui.m_cmental2, &QAction::triggered, this, &TForm_menu::m_cmental2Click);
    connect(ui.GradBtn1, &QPushButton::clicked, this, &TForm_menu::GradBtn1Click);
    connect(ui.GradBtn2, &QPushButton::clicked, this, &TForm_menu::GradBtn2Click);
    connect(ui.GradBtn3, &QPushButton::clicked, this, &TForm_menu::GradBtn3Click);
    connect(ui.GradBtn4, &QPushButton::clicked, this, &TForm_menu::GradBtn4Click);
    connect(ui.GradBtn5, &QPushButton::clicked, this, &TForm_menu::GradBtn5Click);
    connect(ui.Cambiodeturnojugadoresautomtico1, &QAction::triggered, this,
            &TForm_menu::Cambiodeturnojugadoresautomtico1Click);
    connect(ui.Cambiodeturnojugadoresmanual1, &QAction::triggered, this,
            &TForm_menu::Cambiodeturnojugadoresmanual1Click);
    connect(ui.Editarvisualizarlasquemellevo, &QAction::triggered, this,
            &TForm_menu::EditarvisualizarlasquemellevoClick);
    connect(ui.Marcarlosnumerosactivos, &QAction::triggered, this, &TForm_menu::MarcarlosnumerosactivosClick);
    connect(ui.Establecer_numeromaximo, &QAction::triggered, this, &TForm_menu::Establecer_numeromaximoClick);
    connect(ui.Mostrartablasdemultiplicar1, &QAction::triggered, this,
            &TForm_menu::Mostrartablasdemultiplicar1Click);
    // Printed sheets.
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    connect(ui.Multiplicacionespor1cifraSINllevarse1, &QAction::triggered, this,
            &TForm_menu::Multiplicacionespor1cifraSINllevarse1Click);
    connect(ui.Multiplicacionespor1cifraCONllevadas1, &QAction::triggered, this,
            &TForm_menu::Multiplicacionespor1cifraCONllevadas1Click);
    connect(ui.Multiplicacionespor2cifras1, &QAction::triggered, this, &TForm_menu::Multiplicacionespor2cifras1Click);
    connect(ui.Multiplicacionespor3cifras1, &QAction::triggered, this, &TForm_menu::Multiplicacionespor3cifras1Click);
    connect(ui.Multiplicacionespor4cifras1, &QAction::triggered, this, &TForm_menu::Multiplicacionespor4cifras1Click);
    connect(ui.Clculomentalsimple1, &QAction::triggered, this, &TForm_menu::Clculomentalsimple1Click);
    connect(ui.Clculomentalcombinado1, &QAction::triggered, this, &TForm_menu::Clculomentalcombinado1Click);
    // Needs the widgets made by setupUi, as it sizes the background picture.
    FormCreate();
    prepareForm();
}

void TForm_menu::FormCreate()
{
    registerScreenCursor(cursor_mano, loadCursorResource(QStringLiteral(":/images/cursor_mano.png"), 9, 1));
    unidad_inicial = 0;
    directorio_inicial.clear();
    // Taken before any dialog can change the current folder; volver_a_directorio_inicial is called
    // later where a file of the start folder is needed.
    unidad_inicial = currentDrive();
    directorio_inicial = currentFolder();
    wav_acierto = loadWaveResource(QStringLiteral("acierto_cuenta"));
    wav_fallo = loadWaveResource(QStringLiteral("fallo_numero"));
    wav_tecla = loadWaveResource(QStringLiteral("tecla"));
    // The handler keeps a pointer to this window, so it must not be called once the window is
    // gone.
    setHintHandler([this](const QString &hint) { MostrarHint(hint); });
    ui.Image_fondopantalla->setGeometry(ui.centralwidget->rect());
    // One nameless player keeps jugador_actual valid before the players dialog has run. If that
    // dialog is cancelled at the start, pedir_jugadores puts this count of 1 back.
    num_jugadores = 1;
    jugador_actual = 1;
    poner_nombre_jugador(1, QStringLiteral("Sin nombre"));
}

void TForm_menu::FormShow()
{
    const QSize screen = screenSize();
    // Either measure alone is enough for the warning: 800x400 gives it, exactly 640x480 does not.
    // It is advice only, and the program goes on.
    if (screen.width() < 640 || screen.height() < 480) {
        messageBox(this,
                   QStringLiteral("\nEste programa ha diso diseñado para una resolución mínima de pantalla de 640x480 pixels. \n\n"
                                  "Si se usa una resolución menor, algunas zonas de la pantalla de juego, no serán visibles.\n\n"
                                  "Se recomienda cambiar la resolución de la pantalla, como mínimo a 640x480.\n"),
                   titulo_programa, MsgIcon::Information);
    }
    // The background is optional and looked for in the current folder. A file that exists but
    // cannot be decoded gives a null pixmap, and the picture set in the form then stays.
    if (existe_archivo(QStringLiteral("fondo.bmp"))) {
        const QPixmap fondo(QStringLiteral("fondo.bmp"));
        if (!fondo.isNull())
            ui.Image_fondopantalla->setPixmap(fondo);
    }
    // Started after the message above, so that the first tick cannot open the players dialog while
    // the message is still waiting for an answer.
    Timer_icono.start();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm_menu::Timer_iconoTimer()
{
    // The first tick does the start-up work, then goes on through the tests below like any other.
    if (inicio_hecho == 0)
        primer_tick();
    // A minimized program returns before the clock, so the exercise time stands still: ten seconds
    // minimized add nothing to segundos_juego, even with reloj_activo at 1.
    if (Form::programMinimized()) {
        flashTaskbar(this);
        return;
    }
    if (reloj_activo == 1) {
        // Time is counted in ticks, not read from a clock, so it is right only while the interval
        // is 1000 ms.
        ++segundos_juego;
        mostrar_tiempo();
    }
}

void TForm_menu::primer_tick()
{
    // The flag is set and the timer stopped before any dialog opens. A modal dialog runs its own
    // event loop, which would otherwise deliver more ticks and start this work again.
    inicio_hecho = 1;
    Timer_icono.stop();
    Timer_icono.setInterval(1000);
    // A missing file passes silently and leaves musica_abierta as it was; only a file that is
    // there but cannot be opened brings the message.
    if (existe_archivo(QStringLiteral("acierto.mid"))) {
        musica_abierta = MediaPlayer1.open(QStringLiteral("acierto.mid")) ? 1 : 0;
        if (musica_abierta == 0)
            showMessage(QStringLiteral("Error al abrir archivo de sonido para MediaPlayer."));
    }
    // The dialogs are reached through global pointers, so Form_jugadores must have been created
    // before the first tick.
    Form_jugadores->ui.Edit_jugador1->clear();
    // Returns only when the dialog is closed, so the animation and the one-second ticks begin
    // after the players have been chosen or the dialog cancelled.
    pedir_jugadores();
    ui.GIFImage1->setAnimate(true);
    Timer_icono.start();
}

void TForm_menu::FormClose(CloseAction &action)
{
    // Any value but 1 turns the request down, so the close button of the window frame cannot get
    // past the question asked in Terminar1Click.
    if (salida_permitida != 1)
        action = CloseAction::None;
}

void TForm_menu::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    // Set on every key, before the test, so that F1 opens this window's topic whatever value the
    // shared variable held.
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
    // Players are numbered from 1 and the turn goes round: with three players, 1 drops to 0 and
    // becomes 3. A single player stays at 1.
    --jugador_actual;
    if (jugador_actual <= 0)
        jugador_actual = num_jugadores;
    mostrar_jugador_actual();
}

void TForm_menu::Button_jugadorsiguienteClick()
{
    // The same round the other way: with three players, 3 rises to 4 and becomes 1.
    ++jugador_actual;
    if (jugador_actual > num_jugadores)
        jugador_actual = 1;
    mostrar_jugador_actual();
}

void TForm_menu::GIFImage2WrapAnimation()
{
    // The signal comes when the animation starts over, so stopping here makes it play once each
    // time it is started.
    ui.GIFImage2->setAnimate(false);
}

void TForm_menu::Terminar1Click()
{
    // Done before the question, so its effect stands even when the answer is No.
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
    // The picture is fitted by hand to the central widget; FormCreate sized it before the window
    // was maximized.
    ui.Image_fondopantalla->setGeometry(ui.centralwidget->rect());
}

// Exercise and option commands. A checkable item has toggled itself when its
// handler runs: the handlers set the check marks they mean, but the viewer's,
// whose toggle is the command.

void TForm_menu::elegir_juego(QAction *item, int32_t tipo, Form *tablero, bool parar_animacion)
{
    if (parar_animacion)
        ui.GIFImage1->setAnimate(false);
    // Must come before tipo_cuenta changes, while it still tells which exercise is being left.
    cerrar_cuenta_actual();
    // The items act as a group with one mark. Choosing the exercise already marked has just
    // toggled its mark off, and this loop puts it back. An item outside this menu would get no
    // mark.
    for (QAction *juego : ui.Juegos1->actions()) {
        if (!juego->isSeparator())
            juego->setChecked(juego == item);
    }
    // Set before the board is shown, so that code run by the showing already finds the new
    // exercise.
    tipo_cuenta = tipo;
    tablero->Show();
}

// Each command must pass an item, an exercise type and a board that belong together, since
// elegir_juego does not check them against one another.
void TForm_menu::m_tablasClick() { elegir_juego(ui.m_tablas, cuenta_tablas, Form_tablas); }
// The one-digit boards stop the main animation themselves when shown.
void TForm_menu::m_1cifra_sinClick() { elegir_juego(ui.m_1cifra_sin, cuenta_1cifra_sin, Form_multip1, false); }
void TForm_menu::m_1cifra_conClick() { elegir_juego(ui.m_1cifra_con, cuenta_1cifra_con, Form_multip1_con, false); }
void TForm_menu::m_2cifrasClick() { elegir_juego(ui.m_2cifras, cuenta_2cifras, Form_multip2); }
void TForm_menu::m_3cifrasClick() { elegir_juego(ui.m_3cifras, cuenta_3cifras, Form_multip3); }
void TForm_menu::m_4cifrasClick() { elegir_juego(ui.m_4cifras, cuenta_4cifras, Form_multip4); }
void TForm_menu::m_cmental1Click() { elegir_juego(ui.m_cmental1, cuenta_cmental1, Form_cmental1); }
void TForm_menu::m_cmental2Click() { elegir_juego(ui.m_cmental2, cuenta_cmental2, Form_cmental2); }

// The large buttons go through the menu handlers, so the check marks in the menu follow them too.
void TForm_menu::GradBtn1Click() { m_1cifra_sinClick(); }
void TForm_menu::GradBtn2Click() { m_1cifra_conClick(); }
void TForm_menu::GradBtn3Click() { m_2cifrasClick(); }
void TForm_menu::GradBtn4Click() { m_3cifrasClick(); }
void TForm_menu::GradBtn5Click() { m_4cifrasClick(); }

void TForm_menu::poner_cambio_turno(int32_t automatico)
{
    // Expects 1 or 0; another value would leave both items unmarked. Setting both marks from the
    // value keeps exactly one on, even when the item already active is chosen again and has
    // toggled itself off.
    cambio_turno_auto = automatico;
    ui.Cambiodeturnojugadoresautomtico1->setChecked(automatico == 1);
    ui.Cambiodeturnojugadoresmanual1->setChecked(automatico == 0);
    // The drill's own turn items only mean something with the automatic change.
    Form_tablas->ui.Cambiojugadorennumero->setEnabled(automatico == 1);
    Form_tablas->ui.Cambiojugadorentabla->setEnabled(automatico == 1);
}

void TForm_menu::Cambiodeturnojugadoresautomtico1Click() { poner_cambio_turno(1); }
void TForm_menu::Cambiodeturnojugadoresmanual1Click() { poner_cambio_turno(0); }

void TForm_menu::EditarvisualizarlasquemellevoClick()
{
    // The variable is flipped and the mark then set from it, so the two agree whatever state the
    // item's own toggle left.
    editar_llevadas = editar_llevadas ? 0 : 1;
    ui.Editarvisualizarlasquemellevo->setChecked(editar_llevadas == 1);
}

void TForm_menu::MarcarlosnumerosactivosClick()
{
    // Flipped before the calls below, so that the board refreshed there works with the new value.
    // For the remaining exercise types only the option and its mark change.
    marcar_activos = marcar_activos ? 0 : 1;
    ui.Marcarlosnumerosactivos->setChecked(marcar_activos == 1);
    // The boards by three and four digits follow the option at once too.
    if (tipo_cuenta == cuenta_2cifras)
        multip2_marcar_activos();
    else if (tipo_cuenta == cuenta_3cifras)
        multip3_marcar_activos();
    else if (tipo_cuenta == cuenta_4cifras)
        multip4_marcar_activos();
}

void TForm_menu::Establecer_numeromaximoClick()
{
    Form_numero_max->ShowModal();
    // The result of the dialog is not looked at: both texts are rebuilt from tabla_max as it now
    // stands, so a value of 12 shows as (12) in this menu and in the drill's. The ampersands mark
    // the access keys.
    const QString n = QString::number(tabla_max);
    ui.Establecer_numeromaximo->setText(QStringLiteral("Cambiar &número máximo  (") + n +
                                        QStringLiteral(")  para jugar..."));
    Form_tablas->ui.Hastanummaximo->setText(QStringLiteral("Al azar, hasta la ta&bla del número máximo (") + n +
                                            QStringLiteral(")"));
}

void TForm_menu::Mostrartablasdemultiplicar1Click()
{
    // The menu has already inverted the check mark.
    if (!ui.Mostrartablasdemultiplicar1->isChecked()) {
        Form_ver_tabla->Close();
        return;
    }
    // Placed at every opening, relative to the main window, so a position the user gave the viewer
    // earlier is not kept.
    Form_ver_tabla->place(Left() + 10, Top() + 50);
    Form_ver_tabla->Show();
}

namespace {

// With unsaved results, asks whether to go back and save them first: true
// (Yes) abandons the command.
bool volver_para_guardar(QWidget *owner, const QString &pregunta)
{
    // The flag is tested first, so no question appears when the results are already saved. No
    // gives false as well, and the caller then goes on and drops the results.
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
    // Only the count is kept aside and put back: with three players, the dialog opens with 0 and
    // any ending but mrOk returns it to 3. The names are not copied here.
    const int32_t jugadores = num_jugadores;
    num_jugadores = 0;
    if (Form_jugadores->ShowModal() != mrOk)
        num_jugadores = jugadores;
}

void TForm_menu::activar_botones_turno()
{
    // The buttons do not follow the count by themselves, so this has to be called after
    // num_jugadores changes.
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
        // Three endings are told apart: a positive number means records were read; otherwise a
        // num_jugadores other than 0 means the dialog was cancelled, and 0 means that a file
        // without records was read.
        const int n = leer_resultados(this);
        if (n > 0) {
            mostrar_nombre_archivo_resultados(QStringLiteral("Del archivo : '%1'"));
            Form_Resultados->ui.ComboBox_nombres->setCurrentIndex(0);
            // What is now in memory matches a file on disk, so volver_para_guardar will not ask
            // about it.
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
        // Reached with a count of at least one expected, from either branch. The turn goes back to
        // player 1, as the old number could lie beyond the new group.
        activar_botones_turno();
        jugador_actual = 1;
        mostrar_jugador_actual();
        return n;
    });
}

void TForm_menu::Controlderesultados1Click()
{
    ui.GIFImage1->setAnimate(false);
    cerrar_cuenta_actual();
    Form_Resultados->ShowModal();
    // Started again whatever its state was before, so it also runs anew after an exercise had
    // stopped it.
    ui.GIFImage1->setAnimate(true);
}

void TForm_menu::Agnadirnuevosjugadores1Click()
{
    cerrar_cuenta_actual();
    Form_jugadores_agnadir->ShowModal();
}

// The scores file lies in the start folder; the open board stays behind.
void TForm_menu::Los10mejoresjugadores1Click()
{
    volver_a_directorio_inicial();
    Form_puntos->ShowModal();
}

void TForm_menu::Ayuda2Click()
{
    // Comes first because reading results or player lists can leave another folder current.
    volver_a_directorio_inicial();
    openDocument(archivo_ayuda);
}

void TForm_menu::Autor1Click()
{
    showMessage(QStringLiteral("\nProgramador y autor de este programa:\n\n%1.\n\n_22 . . . . . . . .20_\n\nSpain.\n")
                    .arg(QString::fromUtf8(CIFROLIA_AUTOR)));
}

// Printed sheets: the sample shown in the page-count dialog, the digit counts
// of the column-multiplication sheet (0 leaves them as they are) and the
// sheet window that each print creates anew.

struct TForm_menu::HojaImpresa
{
    QString muestra;
    // Digits of the first and second factor, set as a pair: only cifras1 is tested for 0, so it
    // must not be 0 when cifras2 counts.
    int32_t cifras1, cifras2;
    // A function rather than a finished window, so that no sheet is built when one of the dialogs
    // is cancelled.
    TInforme *(*crear)(QWidget *owner);
};

namespace {

// Gives every sheet class the one signature that crear holds. The class must derive from TInforme
// and have a constructor taking the owner.
template <class Hoja>
TInforme *crear_hoja(QWidget *owner)
{
    return new Hoja(owner);
}

} // namespace

void TForm_menu::imprimir_hoja(const HojaImpresa &hoja)
{
    // Zero stands for no pages chosen: the dialog has to put a number here, and if it is cancelled
    // the 0 left in place ends the command.
    num_paginas = 0;
    Form_paginas->ui.Label_ej->setText(hoja.muestra);
    Form_paginas->ShowModal();
    if (num_paginas == 0)
        return;
    if (!PrintDialog1.execute(this))
        return;
    // Written only after both dialogs were accepted, so cancelling leaves the earlier counts
    // alone, and before the sheet is created, so that it can use them from its constructor on.
    if (hoja.cifras1 != 0) {
        cifras_factor1 = hoja.cifras1;
        cifras_factor2 = hoja.cifras2;
    }
    try {
        // Creation and preview are both covered: a standard exception from either is reported as a
        // missing printer.
        hoja.crear(this)->QuickReport1Preview();
    } catch (const std::exception &) {
        showMessage(QStringLiteral("Debe haber alguna impresora instalada en Windows, para poder usar esta opción"));
        // Disables the whole printing menu, not just this sheet, and nothing in these handlers
        // enables it again.
        ui.Impresin1->menuAction()->setEnabled(false);
    }
}

void TForm_menu::Multiplicacionespor1cifraSINllevarse1Click()
{
    // The sample mixes factors of two and three digits, so no fixed digit counts are given.
    imprimir_hoja({QStringLiteral("\n   32   \n  x 3   \n ¯¯¯¯   \n\n  432   \n x  3   \n¯¯¯¯¯   \n"), 0, 0,
                   crear_hoja<TForm_informe_1>});
}

void TForm_menu::Multiplicacionespor1cifraCONllevadas1Click()
{
    // The four column sheets share one class and differ in their digit counts, which have to match
    // the sample: 3 and 1 here for 443 x 5.
    imprimir_hoja({QStringLiteral("\n\n\n  443   \nx   5   \n¯¯¯¯¯   \n\n\n"), 3, 1, crear_hoja<TForm_informe_2>});
}

void TForm_menu::Multiplicacionespor2cifras1Click()
{
    imprimir_hoja({QStringLiteral("\n\n\n  436   \nx  53   \n¯¯¯¯¯   \n\n\n"), 3, 2, crear_hoja<TForm_informe_2>});
}

void TForm_menu::Multiplicacionespor3cifras1Click()
{
    imprimir_hoja({QStringLiteral("\n\n\n  4367   \nx  534   \n¯¯¯¯¯¯   \n\n\n"), 4, 3, crear_hoja<TForm_informe_2>});
}

void TForm_menu::Multiplicacionespor4cifras1Click()
{
    // The largest pair, 5 and 4 digits, as in 43678 x 5346.
    imprimir_hoja({QStringLiteral("\n\n\n  43678   \nx  5346   \n¯¯¯¯¯¯¯   \n\n\n"), 5, 4, crear_hoja<TForm_informe_2>});
}

void TForm_menu::Clculomentalsimple1Click()
{
    // The sample shows each place a blank can take: second factor, first factor, result, or both
    // factors. The zeros keep the digit counts of an earlier column sheet.
    imprimir_hoja({QStringLiteral("\n  6 x ... = 42   \n\n  ... x 7 = 42   \n\n    6 x 7 = 42   \n\n... x ... = 42   \n\n"), 0,
                   0, crear_hoja<TForm_informe_3>});
}

void TForm_menu::Clculomentalcombinado1Click()
{
    // Each line of the sample combines a product and a sum, with the blank in a different place:
    // 53 in the first line needs 5, since 6x8 is 48.
    imprimir_hoja({QStringLiteral("\n  (6x8)+..=53   \n  (6x..)+5=53   \n  (6+..)x5=53   \n (6x8)+5=....   \n"
                                  "  (6+8)x..=53   \n (6+8)x5=....   \n\n"),
                   0, 0, crear_hoja<TForm_informe_4>});
}
