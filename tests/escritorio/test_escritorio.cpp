// The game's windows on a real desktop: an X server with a window manager
// (run-with-wm.sh starts both). What is checked is the window system's own
// view, read on a connection of the test's own: the actions the window
// manager allows, the window states, the frames and their places, the
// stacking, the keyboard; close and minimise requests and keys are sent as a
// window manager, a taskbar or the keyboard sends them. Every wait is for the
// game's or the window system's state, bounded.

#include "escritorio.h"
#include "support/harness.h"

#include "boards/multip1.h"
#include "boards/multip2.h"
#include "boards/ver_tabla.h"
#include "platform/animatedpicture.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/windowmanager.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/efectos.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "shell/puntos.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

using namespace escritorio;

namespace {

constexpr uint32_t tecla_intro = 0xff0d; // XK_Return

// Closes a window that the menu item showed: the viewer by its item again,
// a board as the game closes the open board.
void cerrar(QAction *orden, Form *ventana)
{
    if (ventana == Form_ver_tabla)
        orden->trigger();
    else
        cerrar_cuenta_actual();
}

// A pop-up menu's item, by name.
QAction *elemento_de_menu(const QString &nombre)
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->findChild<QAction *>(nombre))
            return menu->findChild<QAction *>(nombre);
    }
    return nullptr;
}

// Counts the close events a window gets.
class Cierres : public QObject
{
public:
    explicit Cierres(QWidget *w) { w->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        n += e->type() == QEvent::Close;
        return false;
    }
};

// A close request as the window manager sends it; true once it has reached
// the window (and the game has taken or refused it).
bool pedir_cierre(VistaX &x, QWidget *w)
{
    Cierres cierres(w);
    x.pedir_cierre(xid(w));
    return esperar_a([&] { return cierres.n > 0; });
}

// A window that opens like a blind has opened.
bool persiana_abierta(Form *f)
{
    if (f == Form_puntos)
        return !Form_puntos->Timer_persiana.isActive();
    if (f == Form_ver_tabla)
        return !Form_ver_tabla->Timer_persiana.isActive();
    if (f == Form_jugadores)
        return !Form_jugadores->Timer_persiana.isActive();
    return true;
}

// A window as a player opens and closes it: by its command, and by its
// button, by the command again (the viewer) or as the game closes a board.
struct Ventana
{
    Form *forma = nullptr;
    QAction *orden = nullptr;
    std::function<void()> cerrar;
    bool modal = false;
};

Ventana ventana_de_jugador(const QString &nombre)
{
    Ventana v{ventana_del_juego(nombre), nullptr, cerrar_cuenta_actual, false};
    const auto orden = [](const char *accion) { return Form_menu->findChild<QAction *>(QLatin1String(accion)); };
    if (v.forma == Form_ver_tabla) {
        v.orden = orden("Mostrartablasdemultiplicar1");
        v.cerrar = [o = v.orden] { o->trigger(); };
    } else if (v.forma == Form_puntos) {
        v.orden = orden("Los10mejoresjugadores1");
        v.cerrar = [] { QTest::mouseClick(Form_puntos->ui.Button_cerrar, Qt::LeftButton); };
        v.modal = true;
    } else if (v.forma == Form_jugadores) {
        v.orden = orden("Iniciarnuevojuego1");
        v.cerrar = [] { QTest::mouseClick(Form_jugadores->ui.Button_cancelar, Qt::LeftButton); };
        v.modal = true;
    } else if (nombre == QLatin1String("Form_multip3")) {
        v.orden = orden("m_3cifras");
    } else if (nombre == QLatin1String("Form_multip4")) {
        v.orden = orden("m_4cifras");
    }
    return v;
}

// Shows the window by its command, runs pasos while it shows, and closes it.
void con_la_ventana(const Ventana &v, const std::function<void()> &pasos)
{
    const auto cerrar = [&] {
        if (v.forma->isVisible())
            v.cerrar();
    };
    if (!v.modal) {
        v.orden->trigger();
        pasos();
        cerrar();
        return;
    }
    const auto espera = cuando_aparezca([&v](QWidget *w) { return w == v.forma; }, [&](QWidget *) {
        pasos();
        cerrar();
    }, v.forma->objectName());
    v.orden->trigger();
}

// The game's window of that id, by name.
QString nombre_de_ventana(xcb_window_t w)
{
    for (QWidget *v : QApplication::topLevelWidgets()) {
        if (v->internalWinId() && xid(v) == w)
            return v->objectName().isEmpty() ? QString::fromLatin1(v->metaObject()->className()) : v->objectName();
    }
    return QStringLiteral("window 0x%1").arg(w, 0, 16);
}

// The digit the one-digit board without carrying asks now.
int cifra_pedida()
{
    return multip1_cifras_res[multip1_paso - 1];
}

} // namespace

class TestEscritorio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { m_vigilante.reset(); }

    void primera_colocacion_data();
    void primera_colocacion();
    void otra_vez_en_su_sitio_data();
    void otra_vez_en_su_sitio();
    void gestor_tarde_data();
    void gestor_tarde();
    void botones_del_titulo_data();
    void botones_del_titulo();
    void sin_caja_de_cierre_no_se_cierra_data();
    void sin_caja_de_cierre_no_se_cierra();
    void el_premio_solo_sale_por_seguir();
    void aviso_de_fallo_delante_del_tablero();
    void teclado_tras_ventana_modal_data();
    void teclado_tras_ventana_modal();
    void minimizar_con_el_programa();
    void dialogos_desde_ventanas_modales_data();
    void dialogos_desde_ventanas_modales();
    void principal_sigue_maximizada();

private:
    void capturar(const QString &nombre) { escritorio::capturar(nombre, m_gestor); }
    bool es(const char *gestor) const { return m_gestor.compare(QLatin1String(gestor), Qt::CaseInsensitive) == 0; }
    // Whether the window manager gives a window only the buttons its hints ask
    // for: metacity and fluxbox do; the others offer Close (openbox also
    // Minimise) to every window, and only the game's refusal keeps them.
    bool honra_los_botones() const { return es("metacity") || es("fluxbox"); }
    // fluxbox tells no frame before a window is mapped and gives its windows
    // other frames than the main one's: the game can put a window right only
    // once it is mapped.
    bool dice_el_marco_de_antemano() const { return !es("fluxbox"); }
    QPoint sitio_del_marco(Form *f) { return escritorio::sitio_del_marco(m_x, xid(f)); }
    QPoint sitio_asentado(Form *f, QPoint previsto, const std::optional<GestorParado> &parado)
    {
        return escritorio::sitio_asentado(m_x, f, previsto, [f] { return persiana_abierta(f); },
                                          parado ? &*parado : nullptr);
    }
    // The board has the keyboard, as the window system and the game see it.
    bool con_el_teclado(Form *f);
    VistaX m_x;
    QString m_gestor;
    std::unique_ptr<Vigilante> m_vigilante;
};

void TestEscritorio::initTestCase()
{
    preparar(m_x, m_gestor, m_vigilante);
    QVERIFY(!QTest::currentTestFailed());
    // The real message boxes and file dialogs: they are what froze.
    setMessageResponder({});
    setFileDialogResponder({});
    inicio_hecho = 1; // no players dialog at the first tick: test_arranque meets it
    Form_menu->Show();
    // On screen, maximised as the window manager says it (the frame it tells
    // for a maximised window comes with that, not before: openbox's loses its
    // borders), and the game's view of its place caught up with the window
    // system's (matchbox fills the screen with it without calling it maximised).
    QString falta;
    esperar_a([&] {
        return (falta = principal_sin_maximizar(m_x)).isEmpty()
            && sitio_del_marco(Form_menu) == QPoint(Form_menu->Left(), Form_menu->Top());
    });
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
    QCOMPARE(sitio_del_marco(Form_menu), QPoint(Form_menu->Left(), Form_menu->Top()));
}

void TestEscritorio::init()
{
    harness::reset();
    setMessageResponder({});
    setFileDialogResponder({});
}

// A case that failed leaves nothing open for the next one.
void TestEscritorio::cleanup()
{
    cerrar_ventanas_modales();
    if (Form_ver_tabla->isVisible())
        Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
    cerrar_cuenta_actual();
    QCOMPARE(fallos(), QStringList());
}

bool TestEscritorio::con_el_teclado(Form *f)
{
    return m_x.con_el_teclado() == xid(f) && f->isActiveWindow();
}

// Each board's first showing puts its outer frame at its offset from the main
// window's frame, and the window is mapped there: it never shows one title
// bar lower first. The viewer goes 10, 50 from the main window.
void TestEscritorio::primera_colocacion_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QPoint>("desplazamiento");
    QTest::newRow("dos cifras") << "m_2cifras" << "Form_multip2" << QPoint(100, 110);
    QTest::newRow("tablas") << "m_tablas" << "Form_tablas" << QPoint(120, 120);
    QTest::newRow("mental simple") << "m_cmental1" << "Form_cmental1" << QPoint(139, 135);
    QTest::newRow("visor") << "Mostrartablasdemultiplicar1" << "Form_ver_tabla" << QPoint(10, 50);
}

void TestEscritorio::primera_colocacion()
{
    QFETCH(QString, orden);
    QFETCH(QString, ventana);
    QFETCH(QPoint, desplazamiento);
    const QPoint menu = sitio_del_marco(Form_menu);
    auto *v = Form_menu->findChild<QAction *>(orden);
    auto *f = ventana_del_juego(ventana);
    QVERIFY(v && f && !f->isVisible());
    v->trigger();
    QPoint al_mostrarse(-1, -1);
    QVERIFY(esperar_a([&] { return (al_mostrarse = sitio_del_marco(f)) != QPoint(-1, -1); }));
    // The window system's view and the game's.
    const QPoint juego = QPoint(Form_menu->Left(), Form_menu->Top()) + desplazamiento;
    esperar_a([&] {
        return sitio_del_marco(f) == menu + desplazamiento && QPoint(f->Left(), f->Top()) == juego
            && persiana_abierta(f);
    });
    QCOMPARE(sitio_del_marco(f), menu + desplazamiento);
    if (dice_el_marco_de_antemano())
        QCOMPARE(al_mostrarse, menu + desplazamiento);
    QCOMPARE(QPoint(f->Left(), f->Top()), juego);
    cerrar(v, f);
    QVERIFY(!f->isVisible());
}

// Shown again, at once after it was closed, a window stands where it stood:
// the window manager's giving it up does not move it one frame lower.
void TestEscritorio::otra_vez_en_su_sitio_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("ventana");
    QTest::newRow("dos cifras") << "m_2cifras" << "Form_multip2";
    QTest::newRow("visor") << "Mostrartablasdemultiplicar1" << "Form_ver_tabla";
}

void TestEscritorio::otra_vez_en_su_sitio()
{
    QFETCH(QString, orden);
    QFETCH(QString, ventana);
    QAction *v = Form_menu->findChild<QAction *>(orden);
    Form *f = ventana_del_juego(ventana);
    QVERIFY(v && f);
    v->trigger();
    // Where the game puts it; then it is shown again four times.
    QVERIFY(esperar_a([&] { return sitio_del_marco(f) == QPoint(f->Left(), f->Top()) && persiana_abierta(f); }));
    const QPoint sitio = sitio_del_marco(f);
    for (int vez = 0; vez < 4; ++vez) {
        cerrar(v, f);
        QVERIFY(!f->isVisible());
        v->trigger();
        esperar_a([&] { return sitio_del_marco(f) == sitio && persiana_abierta(f); }, 3000);
        QCOMPARE(sitio_del_marco(f), sitio);
    }
    cerrar(v, f);
}

// A late window manager, made certain: it is stopped just before a window is
// shown (at its first showing, or again), or before it is closed and shown
// again, and resumed retraso ms later, short of the wait for the frame or
// beyond it. Once it has caught up, the window stands where the game put
// it: no request the game made meanwhile asked for an older place.
enum Vez { primera, otra, cerrada_parado };

void TestEscritorio::gestor_tarde_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<int>("vez");
    QTest::addColumn<int>("retraso");
    // Each window's first row is its first showing in this program.
    QTest::newRow("tres cifras, primera, 600 ms") << "Form_multip3" << int(primera) << 600;
    QTest::newRow("cuatro cifras, primera, 40 ms") << "Form_multip4" << int(primera) << 40;
    QTest::newRow("diez mejores, primera, 600 ms") << "Form_puntos" << int(primera) << 600;
    QTest::newRow("jugadores, primera, 40 ms") << "Form_jugadores" << int(primera) << 40;
    const struct
    {
        const char *fila, *nombre;
    } ventanas[] = {{"tres cifras", "Form_multip3"}, {"visor", "Form_ver_tabla"}, {"diez mejores", "Form_puntos"},
                    {"jugadores", "Form_jugadores"}};
    for (const auto &v : ventanas) {
        for (int retraso : {5, 40, 600})
            QTest::addRow("%s, otra vez, %d ms", v.fila, retraso) << v.nombre << int(otra) << retraso;
        for (int retraso : {40, 600})
            QTest::addRow("%s, cerrada y otra vez, %d ms", v.fila, retraso) << v.nombre << int(cerrada_parado) << retraso;
    }
}

void TestEscritorio::gestor_tarde()
{
    QFETCH(QString, ventana);
    QFETCH(int, vez);
    QFETCH(int, retraso);
    if (!GestorParado::posible())
        QSKIP("no window manager's PID to stop (run-with-wm.sh gives it)");
    const Ventana v = ventana_de_jugador(ventana);
    QVERIFY(v.forma && v.orden);
    const QPoint previsto = sitio_previsto(v.forma, sitio_del_marco(Form_menu));
    std::optional<GestorParado> parado;
    if (vez == primera) {
        parado.emplace(retraso);
    } else {
        con_la_ventana(v, [&] {
            QCOMPARE(sitio_asentado(v.forma, previsto, parado), previsto);
            if (vez == cerrada_parado)
                parado.emplace(retraso);
        });
        if (vez == otra)
            parado.emplace(retraso);
    }
    QPoint visto(-1, -1);
    con_la_ventana(v, [&] { visto = sitio_asentado(v.forma, previsto, parado); });
    parado.reset();
    QCOMPARE(visto, previsto);
    QVERIFY(!v.forma->isVisible());
}

// The title bar's buttons are those of each window's border: the boards have
// a close box and nothing else; a close request closes them.
void TestEscritorio::botones_del_titulo_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("ventana");
    QTest::newRow("tablas") << "m_tablas" << "Form_tablas";
    QTest::newRow("mental simple") << "m_cmental1" << "Form_cmental1";
    QTest::newRow("mental combinado") << "m_cmental2" << "Form_cmental2";
    QTest::newRow("dos cifras") << "m_2cifras" << "Form_multip2";
}

void TestEscritorio::botones_del_titulo()
{
    QFETCH(QString, orden);
    QFETCH(QString, ventana);
    auto *f = ventana_del_juego(ventana);
    QVERIFY(f);
    Form_menu->findChild<QAction *>(orden)->trigger();
    QVERIFY(esperar_a([&] { return m_x.estado(xid(f)) == normal && !m_x.acciones(xid(f)).isEmpty(); }));
    const QStringList acciones = m_x.acciones(xid(f));
    QVERIFY2(acciones.contains(QLatin1String("CLOSE")), qPrintable(acciones.join(QLatin1Char(' '))));
    for (const char *no : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"})
        QVERIFY2(!honra_los_botones() || !acciones.contains(QLatin1String(no)), qPrintable(acciones.join(QLatin1Char(' '))));
    if (ventana != QLatin1String("Form_multip2"))
        capturar(ventana);
    QVERIFY(tipo_cuenta != cuenta_ninguna);
    QVERIFY(pedir_cierre(m_x, f));
    QVERIFY(!f->isVisible());
    QCOMPARE(tipo_cuenta, cuenta_ninguna);
    QCOMPARE(reloj_activo, 0);
}

void TestEscritorio::sin_caja_de_cierre_no_se_cierra_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<bool>("caja");
    QTest::newRow("páginas") << "Form_paginas" << true;
    QTest::newRow("resultados") << "Form_Resultados" << false;
    QTest::newRow("diez mejores") << "Form_puntos" << false;
    QTest::newRow("añadir jugadores") << "Form_jugadores_agnadir" << false;
    QTest::newRow("aviso de fallo") << "Form_aviso_error" << false;
    QTest::newRow("visor") << "Form_ver_tabla" << false;
}

// A modal window (or the viewer) without border icons takes no close
// request: it stays, still modal, until its own button closes it. The
// page-count dialog has its close box, and the request closes it.
void TestEscritorio::sin_caja_de_cierre_no_se_cierra()
{
    QFETCH(QString, ventana);
    QFETCH(bool, caja);
    auto *f = ventana_del_juego(ventana);
    QVERIFY(f);
    auto comprobar = [&] {
        QVERIFY(esperar_a([&] {
            return m_x.estado(xid(f)) == normal && !m_x.acciones(xid(f)).isEmpty() && persiana_abierta(f);
        }));
        const QStringList acciones = m_x.acciones(xid(f));
        if (caja || honra_los_botones())
            QVERIFY2(acciones.contains(QLatin1String("CLOSE")) == caja, qPrintable(acciones.join(QLatin1Char(' '))));
        QVERIFY2(!honra_los_botones() || !acciones.contains(QLatin1String("MINIMIZE")),
                 qPrintable(acciones.join(QLatin1Char(' '))));
        capturar(ventana);
        // The request reaches the window as a close event, whatever its border.
        QVERIFY(pedir_cierre(m_x, f));
        QCOMPARE(f->isVisible(), !caja);
        if (!caja && ventana != QLatin1String("Form_ver_tabla"))
            QVERIFY(f->isShowingModal());
    };
    if (ventana == QLatin1String("Form_ver_tabla")) {
        Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
        comprobar();
        Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
        QVERIFY(!f->isVisible());
        return;
    }
    mientras_se_muestra(f, comprobar);
    QVERIFY(!f->isVisible());
}

// The reward window has no close box: a close request does not take the
// player past the funny face, nor stop its pictures. "Seguir" shows the
// funny face over the whole screen, in front of everything: it has no frame,
// whatever frame a window manager tells for it (xfwm4 tells one).
void TestEscritorio::el_premio_solo_sale_por_seguir()
{
    QDir().mkpath(QStringLiteral("caras"));
    QImage cara(QSize(100, 80), QImage::Format_RGB32);
    cara.fill(Qt::blue);
    QVERIFY(cara.save(QStringLiteral("caras/cara1.bmp"), "BMP"));
    bool cara_vista = false;
    mientras_se_muestra(Form_Acierto, [&] {
        QVERIFY(esperar_a([&] { return m_x.estado(xid(Form_Acierto)) == normal; }));
        if (honra_los_botones())
            QVERIFY(!m_x.acciones(xid(Form_Acierto)).contains(QLatin1String("CLOSE")));
        QVERIFY(pedir_cierre(m_x, Form_Acierto));
        QVERIFY(Form_Acierto->isVisible() && Form_Acierto->isShowingModal());
        // Played once: running still, or at its end, never stopped early.
        AnimatedPicture *dibujo = Form_Acierto->ui.GIFImage1;
        QVERIFY(dibujo->animate() || dibujo->currentFrame() == dibujo->frameCount() - 1);
        QVERIFY(!Form_muchos_aciertos->isVisible());

        const auto espera_cara = cuando_aparezca([](QWidget *w) { return w == Form_muchos_aciertos; }, [&](QWidget *) {
            const auto cerrar = qScopeGuard([] {
                if (Form_muchos_aciertos->isVisible())
                    Form_muchos_aciertos->Close();
            });
            const QRect pantalla(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
            const xcb_window_t cara = xid(Form_muchos_aciertos);
            esperar_a([&] {
                return !Form_muchos_aciertos->Timer1.isActive() && m_x.geometria(cara).contains(pantalla)
                    && m_x.hijos_de_la_raiz().last() == cara;
            });
            QVERIFY2(m_x.geometria(cara).contains(pantalla),
                     qPrintable(QStringLiteral("the face stands at %1, %2")
                                    .arg(m_x.geometria(cara).x())
                                    .arg(m_x.geometria(cara).y())));
            QCOMPARE(m_x.hijos_de_la_raiz().last(), cara);
            cara_vista = true;
            capturar(QStringLiteral("cara"));
            QTest::keyClick(Form_muchos_aciertos, Qt::Key_A);
        }, QStringLiteral("the funny face"));
        QTest::mouseClick(Form_Acierto->ui.TextAnimator1, Qt::LeftButton);
    });
    QVERIFY(cara_vista);
    QVERIFY(!Form_muchos_aciertos->isVisible());
}

// A wrong digit on a board, which stays on top of the program's windows,
// brings the wrong-answer window in front of the board.
void TestEscritorio::aviso_de_fallo_delante_del_tablero()
{
    Form_menu->ui.m_2cifras->trigger();
    QVERIFY(esperar_a([&] { return m_x.estado(xid(Form_multip2)) == normal && Form_multip2->isActiveWindow(); }));
    bool delante = false;
    const auto espera = cuando_aparezca([](QWidget *w) { return w == Form_aviso_error; }, [&](QWidget *) {
        const auto seguir = qScopeGuard([] { QTest::mouseClick(Form_aviso_error->ui.Button_seguir, Qt::LeftButton); });
        const auto en_su_sitio = [&] {
            const QList<uint32_t> pila = m_x.apilamiento();
            return m_x.estado(xid(Form_aviso_error)) == normal
                && pila.indexOf(xid(Form_aviso_error)) > pila.indexOf(xid(Form_multip2))
                && pila.indexOf(xid(Form_multip2)) > pila.indexOf(xid(Form_menu));
        };
        QVERIFY(esperar_a(en_su_sitio));
        delante = true;
        capturar(QStringLiteral("aviso_de_fallo"));
    }, QStringLiteral("the wrong-answer window"));
    // Some digit is wrong for the cell asked.
    for (char cifra = '0'; cifra <= '9' && !Form_aviso_error->isVisible() && !delante; ++cifra)
        QTest::keyClick(QApplication::focusWidget(), cifra);
    QVERIFY(delante);
    QVERIFY(!Form_aviso_error->isVisible() && Form_multip2->isVisible());
}

// Once a modal window shown from a board has gone, the board has the
// keyboard again, on every window manager: the next digit typed on the
// keyboard is the board's.
void TestEscritorio::teclado_tras_ventana_modal_data()
{
    QTest::addColumn<bool>("premio");
    QTest::newRow("aviso de fallo") << false;
    QTest::newRow("premio") << true;
}

void TestEscritorio::teclado_tras_ventana_modal()
{
    QFETCH(bool, premio);
    Form_menu->ui.m_1cifra_sin->trigger();
    QVERIFY(esperar_a([&] { return m_x.estado(xid(Form_multip1)) == normal && con_el_teclado(Form_multip1); }));
    if (premio) {
        // The product done digit by digit; the reward comes at its end.
        aciertos_para_premio = 4;
        const auto espera = cuando_aparezca([](QWidget *w) { return w == Form_Acierto; }, [&](QWidget *) {
            const auto espera_cara = cuando_aparezca([](QWidget *w) { return w == Form_muchos_aciertos; }, [&](QWidget *) {
                QVERIFY(esperar_a([] { return !Form_muchos_aciertos->Timer1.isActive(); }));
                QTest::mouseClick(Form_muchos_aciertos->ui.Image_fondopantalla, Qt::LeftButton);
            }, QStringLiteral("the funny face"));
            QTest::mouseClick(Form_Acierto->ui.TextAnimator1, Qt::LeftButton);
        }, QStringLiteral("the reward window"));
        const int32_t productos = multip1_aciertos;
        for (int i = 0; i < 4 && !Form_Acierto->isVisible() && aciertos_para_premio == 4; ++i) {
            const int32_t antes = multip1_aciertos;
            m_x.pulsar('0' + cifra_pedida());
            QVERIFY(esperar_a([&] { return multip1_aciertos > antes || aciertos_para_premio != 4; }));
        }
        QVERIFY(multip1_aciertos > productos);
    } else {
        const auto espera = cuando_aparezca([](QWidget *w) { return w == Form_aviso_error; }, [&](QWidget *) {
            QVERIFY(esperar_a([&] { return con_el_teclado(Form_aviso_error); }));
            m_x.pulsar(tecla_intro); // "&Seguir"
            QVERIFY(esperar_a([] { return !Form_aviso_error->isVisible(); }));
        }, QStringLiteral("the wrong-answer window"));
        const int32_t fallos_antes = multip1_fallos;
        m_x.pulsar('0' + (cifra_pedida() + 1) % 10);
        QVERIFY(esperar_a([&] { return multip1_fallos > fallos_antes && !Form_aviso_error->isVisible(); }));
    }
    QVERIFY(!Form_Acierto->isVisible() && !Form_aviso_error->isVisible());
    QVERIFY2(esperar_a([&] { return con_el_teclado(Form_multip1); }, 5000),
             qPrintable(QStringLiteral("the keyboard is with %1").arg(nombre_de_ventana(m_x.con_el_teclado()))));
    capturar(premio ? QStringLiteral("teclado_tras_premio") : QStringLiteral("teclado_tras_aviso"));
    const int32_t antes = multip1_aciertos;
    m_x.pulsar('0' + cifra_pedida());
    QVERIFY2(esperar_a([&] { return multip1_aciertos > antes; }, 5000), "the digit typed was lost");
}

// Minimising the main window minimises the program: the open board and the
// viewer go with it and come back with it, and the clock stands still.
void TestEscritorio::minimizar_con_el_programa()
{
    Form_menu->ui.m_2cifras->trigger();
    Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
    QVERIFY(esperar_a([&] {
        return m_x.estado(xid(Form_multip2)) == normal && m_x.estado(xid(Form_ver_tabla)) == normal
            && persiana_abierta(Form_ver_tabla);
    }));
    m_x.minimizar(xid(Form_menu));
    QVERIFY(esperar_a([&] { return m_x.estado(xid(Form_menu)) == iconic; }));
    QVERIFY(esperar_a([&] {
        return m_x.estado(xid(Form_multip2)) == iconic && m_x.estado(xid(Form_ver_tabla)) == iconic;
    }));
    QVERIFY(esperar_a([] { return Form::programMinimized(); }));
    // Two ticks of the main window's clock while minimised count nothing.
    reloj_activo = 1;
    segundos_juego = 0;
    QSignalSpy tics(&Form_menu->Timer_icono, &QTimer::timeout);
    QVERIFY(esperar_a([&] { return tics.count() >= 2; }));
    QCOMPARE(segundos_juego, 0);

    m_x.activar(xid(Form_menu));
    QVERIFY(esperar_a([&] {
        return m_x.estado(xid(Form_menu)) == normal && m_x.estado(xid(Form_multip2)) == normal
            && m_x.estado(xid(Form_ver_tabla)) == normal;
    }));
    QVERIFY(esperar_a([] { return !Form::programMinimized(); }));
    QVERIFY(Form_multip2->isVisible() && Form_ver_tabla->isVisible());
    QVERIFY(esperar_a([] { return segundos_juego > 0; }));
}

// A message box or a file dialog opened from a modal window stands in front
// of it, is answered, and the game goes on (the watch ends the run if it
// freezes).
void TestEscritorio::dialogos_desde_ventanas_modales_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<bool>("archivo");
    QTest::addColumn<int>("respuesta"); // the question's button that ends the command there
    QTest::newRow("guardar como") << "Form_Resultados" << "Guardarcomo1" << true << 0;
    QTest::newRow("añadir a un archivo") << "Form_Resultados" << "Aadiralarchivo1" << true << 0;
    QTest::newRow("a cero") << "Form_Resultados" << "Button_acero" << false << int(QMessageBox::No);
    QTest::newRow("guardar lista") << "Form_jugadores_agnadir" << "xpButton_guarda_lista" << true << 0;
    QTest::newRow("añadir lista") << "Form_jugadores_agnadir" << "xpButton_agnadir_lista" << true << 0;
    QTest::newRow("nueva lista") << "Form_jugadores_agnadir" << "xpButton_leer_lista" << false
                                 << int(QMessageBox::Yes);
}

void TestEscritorio::dialogos_desde_ventanas_modales()
{
    QFETCH(QString, ventana);
    QFETCH(QString, orden);
    QFETCH(bool, archivo);
    QFETCH(int, respuesta);
    auto *f = ventana_del_juego(ventana);
    QVERIFY(f);
    QDir(harness::folder()).mkpath(QStringLiteral("resultad"));
    resultados_guardados = 0; // the new list asks first
    bool contestado = false;
    mientras_se_muestra(f, [&] {
        QVERIFY(esperar_a([&] { return m_x.estado(xid(f)) == normal && m_x.a_la_vista(xid(f)); }));
        const auto espera = cuando_aparezca([f](QWidget *w) { return w != f; }, [&](QWidget *dialogo) {
            const auto contestar = qScopeGuard([&] {
                if (auto *caja = qobject_cast<QMessageBox *>(dialogo))
                    QTest::mouseClick(caja->button(QMessageBox::StandardButton(respuesta)), Qt::LeftButton);
                else
                    QTest::keyClick(dialogo, Qt::Key_Escape);
            });
            QVERIFY(archivo ? qobject_cast<QFileDialog *>(dialogo) != nullptr : qobject_cast<QMessageBox *>(dialogo) != nullptr);
            const auto en_su_sitio = [&] {
                const QList<uint32_t> pila = m_x.apilamiento();
                return m_x.estado(xid(dialogo)) == normal && m_x.transitoria_de(xid(dialogo)) == xid(f)
                    && pila.indexOf(xid(dialogo)) > pila.indexOf(xid(f));
            };
            esperar_a(en_su_sitio);
            QCOMPARE(m_x.transitoria_de(xid(dialogo)), xid(f));
            const QList<uint32_t> pila = m_x.apilamiento();
            QVERIFY(pila.indexOf(xid(dialogo)) > pila.indexOf(xid(f)));
            capturar(ventana + QLatin1Char('-') + orden);
            contestado = true;
        }, QStringLiteral("the dialog of ") + orden);
        if (auto *boton = f->findChild<QAbstractButton *>(orden))
            QTest::mouseClick(boton, Qt::LeftButton);
        else
            elemento_de_menu(orden)->trigger();
        // Still answering, still modal.
        QVERIFY(contestado);
        QVERIFY(f->isVisible() && f->isShowingModal());
    });
    QVERIFY(contestado);
}

// One desktop's window manager empties _NET_WM_STATE while it takes a window
// in, tells a frame, and sets the state again once it has maximised it: for
// that moment Qt's view of the main window is a normal window's. The test
// writes that as it does, the window manager stopped so that nothing of its
// own comes between. The game asks nothing of the main window meanwhile: it
// stays maximised where it stood. (Last: the frame told stands in for the
// window manager's own until it is told back.)
void TestEscritorio::principal_sigue_maximizada()
{
    if (!GestorParado::posible() || !m_x.admite("_NET_FRAME_EXTENTS"))
        QSKIP("needs a window manager that tells frames, with its PID to stop (run-with-wm.sh gives it)");
    const xcb_window_t w = xid(Form_menu);
    const QRect antes = m_x.geometria(w);
    // What the game last asked for: a request made now would change it,
    // though a window manager may ignore it for a maximised window.
    const QRect pedida = Form_menu->geometry();
    const std::optional<QMargins> marco = m_x.marco(w);
    QVERIFY(marco);
    const auto tiene_el_marco = [](QMargins m) {
        return [m] { return Form_menu->Left() == Form_menu->geometry().left() - m.left(); };
    };
    {
        const GestorParado parado(30000);
        m_x.poner_estado(w, false);
        QVERIFY(esperar_a([] { return !Form_menu->isMaximized(); }, 5000));
        const QMargins de_ventana_normal = *marco + QMargins(3, 3, 3, 3);
        m_x.poner_marco(w, de_ventana_normal);
        QVERIFY(esperar_a(tiene_el_marco(de_ventana_normal), 5000));
        QCOMPARE(Form_menu->geometry(), pedida);
        m_x.poner_estado(w, true);
        QVERIFY(esperar_a([] { return Form_menu->isMaximized(); }, 5000));
        m_x.poner_marco(w, *marco);
        QVERIFY(esperar_a(tiene_el_marco(*marco), 5000));
    }
    syncWithWindowSystem();
    QVERIFY(m_x.gestor_al_dia());
    QCoreApplication::processEvents();
    QVERIFY(m_x.gestor_al_dia());
    QVERIFY(m_x.maximizada(w));
    QCOMPARE(m_x.geometria(w), antes);
    QVERIFY(Form_menu->isMaximized());
}

CIFROLIA_TEST_MAIN(TestEscritorio)
#include "test_escritorio.moc"
