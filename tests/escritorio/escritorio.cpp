#include "escritorio.h"

#include "platform/form.h"
#include "platform/screen.h"
#include "platform/windowmanager.h"
#include "boards/ver_tabla.h"
#include "shell/efectos.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "shell/puntos.h"
#include "support/harness.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

namespace escritorio {

namespace {

template <class T>
struct Respuesta
{
    explicit Respuesta(T *r)
        : r(r)
    {
    }
    ~Respuesta() { std::free(r); }
    Respuesta(const Respuesta &) = delete;
    Respuesta &operator=(const Respuesta &) = delete;
    T *operator->() const { return r; }
    explicit operator bool() const { return r != nullptr; }
    T *r;
};

QStringList s_fallos;

} // namespace

VistaX::VistaX()
    : c(xcb_connect(nullptr, nullptr))
{
    if (!xcb_connection_has_error(c))
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

VistaX::~VistaX()
{
    xcb_disconnect(c);
}

xcb_atom_t VistaX::atom(const char *nombre)
{
    const Respuesta r(xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(strlen(nombre)), nombre), nullptr));
    return r ? r->atom : 0;
}

QString VistaX::nombre_de(xcb_atom_t a)
{
    const Respuesta r(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr));
    return r ? QString::fromLatin1(xcb_get_atom_name_name(r.r), xcb_get_atom_name_name_length(r.r)) : QString();
}

QList<uint32_t> VistaX::propiedad(xcb_window_t w, const char *nombre, xcb_atom_t tipo)
{
    const Respuesta r(xcb_get_property_reply(c, xcb_get_property(c, false, w, atom(nombre), tipo, 0, 1024), nullptr));
    QList<uint32_t> valores;
    if (r && r->format == 32) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.r));
        for (int i = 0; i < xcb_get_property_value_length(r.r) / 4; ++i)
            valores << v[i];
    }
    return valores;
}

QString VistaX::texto(xcb_window_t w, const char *nombre)
{
    const Respuesta r(
        xcb_get_property_reply(c, xcb_get_property(c, false, w, atom(nombre), XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
    QString t = r ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r.r)),
                                      xcb_get_property_value_length(r.r))
                  : QString();
    while (t.endsWith(QChar())) // some window managers write the final NUL
        t.chop(1);
    return t;
}

QString VistaX::gestor()
{
    const QList<uint32_t> comprobar = propiedad(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    return comprobar.isEmpty() ? QString() : texto(comprobar.first(), "_NET_WM_NAME");
}

QStringList VistaX::acciones(xcb_window_t w)
{
    QStringList nombres;
    for (uint32_t a : propiedad(w, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM))
        nombres << nombre_de(a).remove(QStringLiteral("_NET_WM_ACTION_"));
    return nombres;
}

bool VistaX::admite(const char *atomo)
{
    return propiedad(root, "_NET_SUPPORTED", XCB_ATOM_ATOM).contains(atom(atomo));
}

bool VistaX::maximizada(xcb_window_t w)
{
    const QList<uint32_t> estados = propiedad(w, "_NET_WM_STATE", XCB_ATOM_ATOM);
    return estados.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ")) && estados.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT"));
}

int VistaX::estado(xcb_window_t w)
{
    const QList<uint32_t> e = propiedad(w, "WM_STATE");
    return e.isEmpty() ? -1 : int(e.first());
}

bool VistaX::a_la_vista(xcb_window_t w)
{
    const Respuesta r(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QMargins> VistaX::marco(xcb_window_t w)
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

xcb_window_t VistaX::ancestro_en_la_raiz(xcb_window_t w)
{
    for (;;) {
        const Respuesta r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!r)
            return 0;
        if (r->parent == root || !r->parent)
            return w;
        w = r->parent;
    }
}

QPoint VistaX::sitio(xcb_window_t w)
{
    const Respuesta r(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr));
    return r ? QPoint(r->dst_x, r->dst_y) : QPoint(-1, -1);
}

QRect VistaX::geometria(xcb_window_t w)
{
    const Respuesta r(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    return r ? QRect(sitio(w), QSize(r->width, r->height)) : QRect();
}

// WM_NORMAL_HINTS: flags, then x, y, width, height, min and max sizes...
QSize VistaX::minimo(xcb_window_t w)
{
    constexpr uint32_t pMinSize = 16;
    const QList<uint32_t> h = propiedad(w, "WM_NORMAL_HINTS");
    return h.size() >= 9 && (h[0] & pMinSize) ? QSize(int(h[5]), int(h[6])) : QSize();
}

QSize VistaX::maximo(xcb_window_t w)
{
    constexpr uint32_t pMaxSize = 32;
    const QList<uint32_t> h = propiedad(w, "WM_NORMAL_HINTS");
    return h.size() >= 9 && (h[0] & pMaxSize) ? QSize(int(h[7]), int(h[8])) : QSize();
}

QList<uint32_t> VistaX::hijos_de_la_raiz()
{
    QList<uint32_t> hijos;
    const Respuesta r(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (r) {
        const xcb_window_t *v = xcb_query_tree_children(r.r);
        for (int i = 0; i < xcb_query_tree_children_length(r.r); ++i)
            hijos << v[i];
    }
    return hijos;
}

xcb_window_t VistaX::transitoria_de(xcb_window_t w)
{
    const QList<uint32_t> t = propiedad(w, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return t.isEmpty() ? 0 : t.first();
}

QList<uint32_t> VistaX::apilamiento()
{
    return propiedad(root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

// The focus may be on the window itself or on a window inside it; the
// window manager's frame around it does not count.
xcb_window_t VistaX::con_el_teclado()
{
    const Respuesta r(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!r || r->focus == XCB_NONE || r->focus == root || r->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return 0;
    xcb_window_t w = r->focus;
    // Up to the program's top-level window: the one that has WM_STATE.
    for (int i = 0; i < 16 && w && w != root; ++i) {
        if (estado(w) != -1)
            return w;
        const Respuesta arbol(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        w = arbol ? arbol->parent : 0;
    }
    return r->focus;
}

void VistaX::pedir_cierre(xcb_window_t w)
{
    al_gestor(w, "_NET_CLOSE_WINDOW", {0, 2});
}

void VistaX::minimizar(xcb_window_t w)
{
    al_gestor(w, "WM_CHANGE_STATE", {iconic});
}

void VistaX::activar(xcb_window_t w)
{
    al_gestor(w, "_NET_ACTIVE_WINDOW", {2, 0, 0});
}

void VistaX::pulsar(uint32_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int primero = setup->min_keycode;
    const int cuantos = setup->max_keycode - primero + 1;
    const Respuesta mapa(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, xcb_keycode_t(primero), uint8_t(cuantos)), nullptr));
    if (!mapa)
        return;
    const xcb_keysym_t *simbolos = xcb_get_keyboard_mapping_keysyms(mapa.r);
    const int por_tecla = mapa->keysyms_per_keycode;
    for (int i = 0; i < cuantos * por_tecla; ++i) {
        if (simbolos[i] == keysym) {
            const auto codigo = uint8_t(primero + i / por_tecla);
            xcb_test_fake_input(c, XCB_KEY_PRESS, codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(c, XCB_KEY_RELEASE, codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c);
            return;
        }
    }
}

void VistaX::poner_estado(xcb_window_t w, bool maximizada)
{
    const xcb_atom_t estados[] = {atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, maximizada ? 2 : 0,
                        estados);
    xcb_flush(c);
}

void VistaX::poner_marco(xcb_window_t w, QMargins m)
{
    const uint32_t v[] = {uint32_t(m.left()), uint32_t(m.right()), uint32_t(m.top()), uint32_t(m.bottom())};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, v);
    xcb_flush(c);
}

bool VistaX::gestor_al_dia(int ms)
{
    if (!sonda) {
        sonda = xcb_generate_id(c);
        const uint32_t eventos = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, sonda, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventos);
    }
    const uint32_t x = ++sondeos % 1000;
    xcb_configure_window(c, sonda, XCB_CONFIG_WINDOW_X, &x);
    xcb_flush(c);
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < ms) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const Respuesta evento(e);
            const auto *notify = reinterpret_cast<const xcb_configure_notify_event_t *>(e);
            if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY && notify->window == sonda && notify->x == int(x))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void VistaX::al_gestor(xcb_window_t w, const char *tipo, std::initializer_list<uint32_t> datos)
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

xcb_window_t xid(QWidget *w)
{
    return xcb_window_t(w->winId());
}

bool GestorParado::posible()
{
    return qEnvironmentVariableIntValue("CIFROLIA_WM_PID") > 0;
}

namespace {

// Stopped for good: the signal is taken some time after it is sent.
bool parado_del_todo(pid_t pid)
{
    for (int i = 0; i < 200; ++i) {
        std::string estado;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::getline(stat, estado);
        const auto fin = estado.rfind(')');
        if (fin == std::string::npos || fin + 2 >= estado.size())
            return false;
        if (estado[fin + 2] == 'T')
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Whether the X server answers a client of its own within ms: a window
// manager stopped while it holds the server (fluxbox grabs it as it handles
// some events) would stop the game and the test with it. Where it does not
// answer, soltar() lets the window manager go on, and the answer is awaited.
bool servidor_libre(int ms, const std::function<void()> &soltar)
{
    static xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return true;
    const xcb_get_input_focus_cookie_t pregunta = xcb_get_input_focus(c);
    xcb_flush(c);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    void *respuesta = nullptr;
    QElapsedTimer espera;
    espera.start();
    while (!xcb_poll_for_reply(c, pregunta.sequence, &respuesta, nullptr) && espera.elapsed() < ms)
        ::poll(&fd, 1, 10);
    const bool libre = respuesta != nullptr;
    if (!libre) {
        soltar();
        respuesta = xcb_get_input_focus_reply(c, pregunta, nullptr);
    }
    std::free(respuesta);
    return libre;
}

} // namespace

GestorParado::GestorParado(int ms)
    : pid(qEnvironmentVariableIntValue("CIFROLIA_WM_PID"))
{
    if (pid <= 0)
        return;
    const auto soltar = [this] { ::kill(pid, SIGCONT); };
    bool parado = false;
    for (int intento = 0; intento < 20 && !parado; ++intento) {
        if (::kill(pid, SIGSTOP) != 0)
            return;
        parado = parado_del_todo(pid) && servidor_libre(500, soltar);
        if (!parado)
            soltar();
    }
    if (!parado) {
        // Not late this time: the case still runs, as with a prompt one.
        qWarning("the window manager held the X server at each try: not stopped");
        return;
    }
    *sigue = false;
    hilo = std::jthread([pid = pid, ms, sigue = sigue](std::stop_token fin) {
        std::mutex m;
        std::unique_lock lock(m);
        std::condition_variable_any().wait_for(lock, fin, std::chrono::milliseconds(ms), [] { return false; });
        ::kill(pid, SIGCONT);
        *sigue = true;
    });
}

GestorParado::~GestorParado() = default; // the thread, asked to stop, resumes it

QPoint sitio_del_marco(VistaX &x, xcb_window_t w)
{
    const std::optional<QMargins> m = x.marco(w);
    if (!m || m->isNull() || x.estado(w) != normal)
        return {-1, -1};
    return x.sitio(w) - QPoint(m->left(), m->top());
}

QPoint sitio_previsto(Form *f, QPoint menu)
{
    const auto centrada = [](const TPersiana &p) {
        return QPoint(screenSize().width() / 2 - p.ancho / 2, screenSize().height() / 2 - p.alto / 2);
    };
    if (f == Form_puntos)
        return centrada(persiana_puntos);
    if (f == Form_jugadores)
        return centrada(persiana_jugadores);
    if (f == Form_ver_tabla)
        return menu + QPoint(10, 50);
    return menu + QPoint(110, 100); // the three- and four-digit boards
}

QString principal_sin_maximizar(VistaX &x)
{
    const xcb_window_t w = xid(Form_menu);
    const std::optional<QMargins> m = x.marco(w);
    if (!m)
        return QStringLiteral("the main window has no frame");
    if (x.admite("_NET_WM_STATE_MAXIMIZED_HORZ") && !x.maximizada(w))
        return QStringLiteral("the window manager does not say the main window is maximised");
    const QRect g = x.geometria(w);
    const int ancho = m->left() + g.width() + m->right();
    if (ancho != screenSize().width())
        return QStringLiteral("the main window's frame stands at %1,%2, %3 wide")
            .arg(g.x() - m->left())
            .arg(g.y() - m->top())
            .arg(ancho);
    return {};
}

QPoint sitio_asentado(VistaX &x, QWidget *f, QPoint previsto, const std::function<bool()> &listo,
                      const GestorParado *parado)
{
    const auto al_dia = [&] {
        syncWithWindowSystem();
        return x.gestor_al_dia();
    };
    esperar_a([&] {
        return (!parado || parado->reanudado()) && listo() && al_dia() && sitio_del_marco(x, xid(f)) == previsto;
    }, 5000);
    // What the game asked on the window manager's last answers is carried out too.
    QCoreApplication::processEvents();
    al_dia();
    return sitio_del_marco(x, xid(f));
}

// Where the game's thread stands, from a debugger where there is one: what
// froze is then told, not only that it did.
void donde_se_paro()
{
    const char *gdb = "/usr/bin/gdb";
    if (::access(gdb, X_OK) != 0)
        return;
    const std::string pid = std::to_string(::getpid());
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        const char *const args[] = {gdb, "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply 1 bt 30", nullptr};
        ::execv(gdb, const_cast<char *const *>(args));
        std::_Exit(127);
    }
    if (hijo > 0)
        ::waitpid(hijo, nullptr, 0);
}

struct Vigilante::Estado
{
    int limite;
    QTimer latido;
    QMutex mutex;
    QByteArray donde;
    qint64 ultimo = 0;
    std::jthread hilo; // last: it stops before the rest goes

    static qint64 ahora()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    QByteArray prueba;
    QElapsedTimer desde;
    void latir()
    {
        const QByteArray ahora_en = QTest::currentTestFunction();
        if (ahora_en != prueba) {
            prueba = ahora_en;
            desde.start();
        } else if (desde.elapsed() > 60000 && QApplication::activeModalWidget()) {
            s_fallos << QStringLiteral("%1 ran on for a minute").arg(QString::fromLatin1(prueba));
            desde.start();
            cerrar_ventanas_modales();
        }
        QWidget *modal = QApplication::activeModalWidget();
        const QString aqui = QStringLiteral("%1 (modal window: %2)")
                                 .arg(QString::fromLatin1(ahora_en),
                                      modal ? QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ')
                                                  + modal->objectName()
                                            : QStringLiteral("none"));
        QMutexLocker lock(&mutex);
        donde = aqui.toLocal8Bit();
        ultimo = ahora();
    }
    void vigilar(std::stop_token fin)
    {
        while (!fin.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            QMutexLocker lock(&mutex);
            if (ahora() - ultimo > limite * 1000) {
                std::fprintf(stderr, "FAIL!  : the game stopped answering for %d s in %s\n", limite, donde.constData());
                std::fflush(stderr);
                donde_se_paro();
                std::_Exit(1);
            }
        }
    }
};

Vigilante::Vigilante(int segundos)
    : m(std::make_unique<Estado>())
{
    m->limite = segundos;
    QObject::connect(&m->latido, &QTimer::timeout, [e = m.get()] { e->latir(); });
    m->latido.start(100);
    m->latir();
    m->hilo = std::jthread([e = m.get()](std::stop_token fin) { e->vigilar(fin); });
}

Vigilante::~Vigilante() = default;

void preparar(VistaX &x, QString &gestor, std::unique_ptr<Vigilante> &vigilante)
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (run-with-wm.sh)");
    QVERIFY(x.conectada());
    QVERIFY2(esperar_a([&] { return !(gestor = x.gestor()).isEmpty(); }), "no window manager started");
    vigilante = std::make_unique<Vigilante>(10);
    vigilar_dialogos();
    harness::start();
}

QStringList fallos()
{
    return std::exchange(s_fallos, {});
}

void cerrar_ventanas_modales()
{
    for (int i = 0; i < 8; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *form = qobject_cast<Form *>(modal))
            form->Close();
        else if (auto *dialogo = qobject_cast<QDialog *>(modal))
            dialogo->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<QTimer> cuando_aparezca(std::function<bool(QWidget *)> es, std::function<void(QWidget *)> accion,
                                        const QString &que)
{
    auto timer = std::make_unique<QTimer>();
    QElapsedTimer reloj;
    reloj.start();
    QTimer *t = timer.get();
    QObject::connect(t, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool listo = modal && modal->isVisible() && es(modal);
        if (!listo && reloj.elapsed() < 10000)
            return;
        t->stop();
        if (listo) {
            accion(modal);
            return;
        }
        s_fallos << QStringLiteral("%1 never showed (modal window: %2)")
                        .arg(que, modal ? modal->objectName() : QStringLiteral("none"));
        cerrar_ventanas_modales();
    });
    t->start(20);
    return timer;
}

void mientras_se_muestra(Form *ventana, std::function<void()> pasos)
{
    const auto espera = cuando_aparezca([ventana](QWidget *w) { return w == ventana; }, [&](QWidget *) {
        pasos();
        if (ventana->isVisible())
            ventana->Close();
    }, ventana->objectName());
    ventana->ShowModal();
}

bool esperar_a(const std::function<bool()> &condicion, int ms)
{
    return QTest::qWaitFor(condicion, ms);
}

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
            s_fallos << QStringLiteral("%1 unanswered").arg(QString::fromLatin1(dialogo->metaObject()->className()));
            *visto = nullptr;
            dialogo->reject();
        }
    });
    timer->start(100);
}

Form *ventana_del_juego(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nombre)
            return qobject_cast<Form *>(w);
    }
    return nullptr;
}

void capturar(const QString &nombre, const QString &gestor)
{
    const QString carpeta = qEnvironmentVariable("CIFROLIA_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QTest::qWait(300); // only for the picture: what was just drawn reaches the screen
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(carpeta).absoluteFilePath(QStringLiteral("%1-%2.png").arg(nombre, gestor.toLower())));
}

} // namespace escritorio
