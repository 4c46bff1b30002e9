// The game's windows on a real desktop: an X server with a window manager
// (run-with-wm.sh starts both). What is checked is the window system's own
// view, read on a connection of the test's own: the actions the window
// manager allows, the window states, the frames and their places, the
// stacking; close and minimise requests are sent as a window manager or a
// taskbar sends them.

#include "support/harness.h"

#include "boards/cmental1.h"
#include "boards/cmental2.h"
#include "boards/multip2.h"
#include "boards/tablas.h"
#include "boards/ver_tabla.h"
#include "platform/animatedpicture.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"
#include "results/Resultados.h"
#include "results/paginas.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/jugadors_agnadir.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "shell/puntos.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <xcb/xcb.h>

namespace {

constexpr int iconic = 3;
constexpr int normal = 1;

// The window system's view, on a connection of the test's own.
class VistaX
{
public:
    VistaX()
        : c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(c))
            root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    ~VistaX() { xcb_disconnect(c); }
    bool conectada() const { return root != 0; }

    xcb_atom_t atom(const char *nombre)
    {
        auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(strlen(nombre)), nombre), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }
    QString nombre_de(xcb_atom_t a)
    {
        auto *r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
        QString n = r ? QString::fromLatin1(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r)) : QString();
        free(r);
        return n;
    }
    QList<uint32_t> propiedad(xcb_window_t w, const char *nombre, xcb_atom_t tipo = XCB_GET_PROPERTY_TYPE_ANY)
    {
        auto *r = xcb_get_property_reply(c, xcb_get_property(c, false, w, atom(nombre), tipo, 0, 1024), nullptr);
        QList<uint32_t> valores;
        if (r && r->format == 32) {
            const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
            for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
                valores << v[i];
        }
        free(r);
        return valores;
    }
    QString texto(xcb_window_t w, const char *nombre)
    {
        auto *r = xcb_get_property_reply(c, xcb_get_property(c, false, w, atom(nombre), XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                         nullptr);
        QString t = r ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r)),
                                          xcb_get_property_value_length(r))
                      : QString();
        free(r);
        while (t.endsWith(QChar())) // some window managers write the final NUL
            t.chop(1);
        return t;
    }

    // The window manager's name, once it has started.
    QString gestor()
    {
        const QList<uint32_t> comprobar = propiedad(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        return comprobar.isEmpty() ? QString() : texto(comprobar.first(), "_NET_WM_NAME");
    }
    // What the window manager allows, without the "_NET_WM_ACTION_".
    QStringList acciones(xcb_window_t w)
    {
        QStringList nombres;
        for (uint32_t a : propiedad(w, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM))
            nombres << nombre_de(a).remove(QStringLiteral("_NET_WM_ACTION_"));
        return nombres;
    }
    // WM_STATE: 1 normal, 3 iconic; -1 when the window manager set none.
    int estado(xcb_window_t w)
    {
        const QList<uint32_t> e = propiedad(w, "WM_STATE");
        return e.isEmpty() ? -1 : int(e.first());
    }
    // The frame, as the window manager says it (_NET_FRAME_EXTENTS) or, where it
    // says nothing, as its frame window stands around the window.
    std::optional<QMargins> marco(xcb_window_t w)
    {
        const QList<uint32_t> e = propiedad(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        if (e.size() == 4)
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        const xcb_window_t de_la_raiz = ancestro_en_la_raiz(w);
        if (!de_la_raiz || de_la_raiz == w)
            return std::nullopt;
        const QRect fuera = geometria(de_la_raiz), dentro = geometria(w);
        return QMargins(dentro.left() - fuera.left(), dentro.top() - fuera.top(), fuera.right() - dentro.right(),
                        fuera.bottom() - dentro.bottom());
    }
    xcb_window_t ancestro_en_la_raiz(xcb_window_t w)
    {
        for (;;) {
            auto *r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            if (!r)
                return 0;
            const xcb_window_t padre = r->parent;
            free(r);
            if (padre == root || !padre)
                return w;
            w = padre;
        }
    }
    QPoint sitio(xcb_window_t w)
    {
        auto *r = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
        const QPoint p = r ? QPoint(r->dst_x, r->dst_y) : QPoint(-1, -1);
        free(r);
        return p;
    }
    QRect geometria(xcb_window_t w)
    {
        auto *r = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        const QRect g = r ? QRect(sitio(w), QSize(r->width, r->height)) : QRect();
        free(r);
        return g;
    }
    // The screen's top-level windows (frames, windows that bypass the window
    // manager), from bottom to top.
    QList<uint32_t> hijos_de_la_raiz()
    {
        QList<uint32_t> hijos;
        auto *r = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        if (r) {
            const xcb_window_t *v = xcb_query_tree_children(r);
            for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
                hijos << v[i];
        }
        free(r);
        return hijos;
    }
    xcb_window_t transitoria_de(xcb_window_t w)
    {
        const QList<uint32_t> t = propiedad(w, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
        return t.isEmpty() ? 0 : t.first();
    }
    // From bottom to top.
    QList<uint32_t> apilamiento() { return propiedad(root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW); }

    // Requests as a window manager's close box, a taskbar or a pager send them.
    void pedir_cierre(xcb_window_t w) { al_gestor(w, "_NET_CLOSE_WINDOW", {0, 2}); }
    void minimizar(xcb_window_t w) { al_gestor(w, "WM_CHANGE_STATE", {iconic}); }
    void activar(xcb_window_t w) { al_gestor(w, "_NET_ACTIVE_WINDOW", {2, 0, 0}); }

private:
    void al_gestor(xcb_window_t w, const char *tipo, std::initializer_list<uint32_t> datos)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom(tipo);
        std::copy(datos.begin(), datos.end(), e.data.data32);
        xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(c);
    }
    xcb_connection_t *c;
    xcb_window_t root = 0;
};

xcb_window_t xid(QWidget *w)
{
    return xcb_window_t(w->winId());
}

// Ends the run with a clear message when the game stops answering: a freeze
// fails the test instead of hanging it.
class Vigilante
{
public:
    explicit Vigilante(int segundos)
        : m_limite(segundos)
    {
        QObject::connect(&m_latido, &QTimer::timeout, [this] { latir(); });
        m_latido.start(100);
        latir();
        m_hilo = std::jthread([this](std::stop_token fin) { vigilar(fin); });
    }

private:
    static qint64 ahora()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void latir()
    {
        QWidget *modal = QApplication::activeModalWidget();
        const QString donde = QStringLiteral("%1 (modal window: %2)")
                                  .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                       modal ? QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ')
                                                   + modal->objectName()
                                             : QStringLiteral("none"));
        QMutexLocker lock(&m_mutex);
        m_donde = donde.toLocal8Bit();
        m_ultimo = ahora();
    }
    void vigilar(std::stop_token fin)
    {
        while (!fin.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            QMutexLocker lock(&m_mutex);
            if (ahora() - m_ultimo > m_limite * 1000) {
                std::fprintf(stderr, "FAIL!  : the game stopped answering for %d s in %s\n", m_limite, m_donde.constData());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }
    const int m_limite;
    QTimer m_latido;
    QMutex m_mutex;
    QByteArray m_donde;
    qint64 m_ultimo = 0;
    std::jthread m_hilo; // last: it stops before the rest goes
};

// Runs accion once a modal window for which es(modal) holds is showing;
// gives up after ten seconds.
void cuando_aparezca(std::function<bool(QWidget *)> es, std::function<void(QWidget *)> accion)
{
    auto *timer = new QTimer;
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool listo = modal && modal->isVisible() && es(modal);
        if (!listo && reloj->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        if (listo)
            accion(modal);
    });
    timer->start(20);
}

// One of the game's windows, by name.
Form *ventana_del_juego(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nombre)
            return qobject_cast<Form *>(w);
    }
    return nullptr;
}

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

// Shows a modal window as the game does and runs pasos while it is showing;
// whatever pasos leave open is closed afterwards.
void mientras_se_muestra(Form *ventana, std::function<void()> pasos)
{
    bool visto = false;
    cuando_aparezca([ventana](QWidget *w) { return w == ventana; }, [&](QWidget *) {
        visto = true;
        pasos();
        if (ventana->isVisible())
            ventana->Close();
    });
    ventana->ShowModal();
    QVERIFY2(visto, qPrintable(ventana->objectName() + QStringLiteral(" never showed")));
}

bool esperar_a(std::function<bool()> condicion, int ms = 5000)
{
    return QTest::qWaitFor(condicion, ms);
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
// the window.
bool pedir_cierre(VistaX &x, QWidget *w)
{
    Cierres cierres(w);
    x.pedir_cierre(xid(w));
    const bool llego = esperar_a([&] { return cierres.n > 0; });
    QTest::qWait(200);
    return llego;
}

// A dialog that no step answers is rejected after a few seconds and named,
// so that a broken case fails instead of waiting for ever.
QStringList s_sin_contestar;
void vigilar_dialogos()
{
    auto *timer = new QTimer;
    auto visto = std::make_shared<QPointer<QWidget>>();
    auto desde = std::make_shared<QElapsedTimer>();
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialogo != *visto) {
            *visto = dialogo;
            desde->start();
        } else if (dialogo && desde->elapsed() > 5000) {
            s_sin_contestar << QString::fromLatin1(dialogo->metaObject()->className());
            *visto = nullptr;
            dialogo->reject();
        }
    });
    timer->start(100);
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
    void botones_del_titulo_data();
    void botones_del_titulo();
    void sin_caja_de_cierre_no_se_cierra_data();
    void sin_caja_de_cierre_no_se_cierra();
    void el_premio_solo_sale_por_seguir();
    void aviso_de_fallo_delante_del_tablero();
    void minimizar_con_el_programa();
    void dialogos_desde_ventanas_modales_data();
    void dialogos_desde_ventanas_modales();

private:
    void capturar(const QString &nombre);
    // Whether the window manager gives a window only the buttons its hints ask
    // for: metacity does; matchbox and openbox offer Close (openbox also
    // Minimise) to every window, and only the game's refusal keeps them.
    bool honra_los_botones() const { return m_gestor.compare(QLatin1String("metacity"), Qt::CaseInsensitive) == 0; }
    VistaX m_x;
    QString m_gestor;
    std::unique_ptr<Vigilante> m_vigilante;
};

void TestEscritorio::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (run-with-wm.sh)");
    QVERIFY(m_x.conectada());
    QVERIFY2(esperar_a([this] { return !(m_gestor = m_x.gestor()).isEmpty(); }, 10000), "no window manager started");
    m_vigilante = std::make_unique<Vigilante>(10);
    vigilar_dialogos();
    harness::start();
    // The real message boxes and file dialogs: they are what froze.
    setMessageResponder({});
    setFileDialogResponder({});
    inicio_hecho = 1; // no players dialog at the first tick
    Form_menu->Show();
    QVERIFY(esperar_a([this] { return m_x.estado(xid(Form_menu)) == normal && Form_menu->isMaximized(); }));
    QTest::qWait(300);
}

void TestEscritorio::init()
{
    harness::reset();
    setMessageResponder({});
    setFileDialogResponder({});
}

void TestEscritorio::cleanup()
{
    QCOMPARE(std::exchange(s_sin_contestar, {}), QStringList());
}

void TestEscritorio::capturar(const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("CIFROLIA_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(carpeta).absoluteFilePath(QStringLiteral("%1-%2.png").arg(nombre, m_gestor.toLower())));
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
    const std::optional<QMargins> marco_menu = m_x.marco(xid(Form_menu));
    QVERIFY(marco_menu);
    auto *v = Form_menu->findChild<QAction *>(orden);
    auto *f = ventana_del_juego(ventana);
    QVERIFY(v && f && !f->isVisible());
    v->trigger();
    // Where the frame is when the window manager first shows the window.
    const auto sitio_del_marco = [&] {
        const std::optional<QMargins> m = m_x.marco(xid(f));
        return m ? m_x.sitio(xid(f)) - QPoint(m->left(), m->top()) : QPoint(-1, -1);
    };
    QPoint al_mostrarse;
    QVERIFY(esperar_a([&] {
        if (m_x.estado(xid(f)) != normal)
            return false;
        al_mostrarse = sitio_del_marco();
        return true;
    }));
    QTest::qWait(300);
    const QPoint menu = m_x.sitio(xid(Form_menu)) - QPoint(marco_menu->left(), marco_menu->top());
    QCOMPARE(sitio_del_marco(), menu + desplazamiento);
    QCOMPARE(al_mostrarse, menu + desplazamiento);
    QCOMPARE(QPoint(f->Left(), f->Top()), QPoint(Form_menu->Left(), Form_menu->Top()) + desplazamiento);
    cerrar(v, f);
    QVERIFY(esperar_a([&] { return !f->isVisible(); }));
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
    QList<QPoint> sitios;
    for (int vez = 0; vez < 4; ++vez) {
        v->trigger();
        QVERIFY(esperar_a([&] { return m_x.estado(xid(f)) == normal; }));
        QTest::qWait(300);
        sitios << m_x.sitio(xid(f)); // the inner area: the frame stays the same
        cerrar(v, f);
        QVERIFY(!f->isVisible());
    }
    QCOMPARE(sitios, QList<QPoint>(4, sitios.first()));
}

// The title bar's buttons are those of each window's border: the boards and
// the page-count dialog have a close box and nothing else, the windows
// without border icons have none; a close request closes only the windows
// that have a close box.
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
// request: it stays, still modal, until its own button closes it.
void TestEscritorio::sin_caja_de_cierre_no_se_cierra()
{
    QFETCH(QString, ventana);
    QFETCH(bool, caja);
    auto *f = ventana_del_juego(ventana);
    QVERIFY(f);
    auto comprobar = [&] {
        QVERIFY(esperar_a([&] { return m_x.estado(xid(f)) == normal && !m_x.acciones(xid(f)).isEmpty(); }));
        QTest::qWait(300); // the blind effect of some of them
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
        QVERIFY(esperar_a([&] { return !f->isVisible(); }));
        return;
    }
    mientras_se_muestra(f, comprobar);
    QVERIFY(!f->isVisible());
}

// The reward window has no close box: a close request does not take the
// player past the funny face, and its animations go on. "Seguir" shows the
// funny face over the whole screen, in front of everything.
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
        QVERIFY(Form_Acierto->ui.GIFImage1->animate());
        QVERIFY(!Form_muchos_aciertos->isVisible());

        cuando_aparezca([](QWidget *w) { return w == Form_muchos_aciertos; }, [&](QWidget *) {
            const auto cerrar = qScopeGuard([] {
                if (Form_muchos_aciertos->isVisible())
                    Form_muchos_aciertos->Close();
            });
            QVERIFY(esperar_a([] { return !Form_muchos_aciertos->Timer1.isActive(); }));
            QTest::qWait(200);
            const QRect pantalla(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
            QVERIFY(m_x.geometria(xid(Form_muchos_aciertos)).contains(pantalla));
            QCOMPARE(m_x.hijos_de_la_raiz().last(), xid(Form_muchos_aciertos));
            cara_vista = true;
            capturar(QStringLiteral("cara"));
            QTest::keyClick(Form_muchos_aciertos, Qt::Key_A);
        });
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
    cuando_aparezca([](QWidget *w) { return w == Form_aviso_error; }, [&](QWidget *) {
        const auto seguir = qScopeGuard([] { QTest::mouseClick(Form_aviso_error->ui.Button_seguir, Qt::LeftButton); });
        QVERIFY(esperar_a([&] { return m_x.estado(xid(Form_aviso_error)) == normal; }));
        QTest::qWait(200);
        const QList<uint32_t> pila = m_x.apilamiento();
        QVERIFY(pila.indexOf(xid(Form_aviso_error)) > pila.indexOf(xid(Form_multip2)));
        QVERIFY(pila.indexOf(xid(Form_multip2)) > pila.indexOf(xid(Form_menu)));
        delante = true;
        capturar(QStringLiteral("aviso_de_fallo"));
    });
    // Some digit is wrong for the cell asked.
    for (char cifra = '0'; cifra <= '9' && !Form_aviso_error->isVisible() && !delante; ++cifra)
        QTest::keyClick(QApplication::focusWidget(), cifra);
    QVERIFY(delante);
    QVERIFY(!Form_aviso_error->isVisible() && Form_multip2->isVisible());
    cerrar_cuenta_actual();
}

// Minimising the main window minimises the program: the open board and the
// viewer go with it and come back with it, and the clock stands still.
void TestEscritorio::minimizar_con_el_programa()
{
    Form_menu->ui.m_2cifras->trigger();
    Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
    QVERIFY(esperar_a([&] {
        return m_x.estado(xid(Form_multip2)) == normal && m_x.estado(xid(Form_ver_tabla)) == normal;
    }));
    QTest::qWait(300);
    m_x.minimizar(xid(Form_menu));
    QVERIFY(esperar_a([&] { return m_x.estado(xid(Form_menu)) == iconic; }));
    QVERIFY(esperar_a([&] {
        return m_x.estado(xid(Form_multip2)) == iconic && m_x.estado(xid(Form_ver_tabla)) == iconic;
    }));
    QVERIFY(esperar_a([] { return Form::programMinimized(); }));
    reloj_activo = 1;
    segundos_juego = 0;
    QTest::qWait(2300);
    QCOMPARE(segundos_juego, 0);

    m_x.activar(xid(Form_menu));
    QVERIFY(esperar_a([&] {
        return m_x.estado(xid(Form_menu)) == normal && m_x.estado(xid(Form_multip2)) == normal
            && m_x.estado(xid(Form_ver_tabla)) == normal;
    }));
    QVERIFY(!Form::programMinimized());
    QVERIFY(Form_multip2->isVisible() && Form_ver_tabla->isVisible());
    QVERIFY(esperar_a([] { return segundos_juego > 0; }, 3000));
    Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
    cerrar_cuenta_actual();
    QVERIFY(esperar_a([] { return !Form_ver_tabla->isVisible() && !Form_multip2->isVisible(); }));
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
        QVERIFY(esperar_a([&] { return m_x.estado(xid(f)) == normal; }));
        QTest::qWait(300);
        cuando_aparezca([f](QWidget *w) { return w != f; }, [&](QWidget *dialogo) {
            QVERIFY(archivo ? qobject_cast<QFileDialog *>(dialogo) != nullptr : qobject_cast<QMessageBox *>(dialogo) != nullptr);
            QVERIFY(esperar_a([&] { return m_x.estado(xid(dialogo)) == normal; }));
            QTest::qWait(200);
            QCOMPARE(m_x.transitoria_de(xid(dialogo)), xid(f));
            const QList<uint32_t> pila = m_x.apilamiento();
            QVERIFY(pila.indexOf(xid(dialogo)) > pila.indexOf(xid(f)));
            capturar(ventana + QLatin1Char('-') + orden);
            contestado = true;
            if (auto *caja = qobject_cast<QMessageBox *>(dialogo))
                QTest::mouseClick(caja->button(QMessageBox::StandardButton(respuesta)), Qt::LeftButton);
            else
                QTest::keyClick(dialogo, Qt::Key_Escape);
        });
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

CIFROLIA_TEST_MAIN(TestEscritorio)
#include "test_escritorio.moc"
