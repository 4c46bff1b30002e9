#pragma once

// Common ground of the desktop tests: the window system's view read on a
// connection of the tests' own, requests and keys sent as a window manager,
// a pager or the keyboard sends them, and waits that end, with a failure
// named, instead of hanging the run.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <thread>
#include <xcb/xcb.h>

class Form;
class QWidget;

namespace escritorio {

constexpr int iconic = 3;
constexpr int normal = 1;

class VistaX
{
public:
    VistaX();
    ~VistaX();
    VistaX(const VistaX &) = delete;
    VistaX &operator=(const VistaX &) = delete;
    bool conectada() const { return root != 0; }

    // The window manager's name, once it has started.
    QString gestor();
    // What the window manager allows, without the "_NET_WM_ACTION_".
    QStringList acciones(xcb_window_t w);
    // The window manager handles this hint (_NET_SUPPORTED).
    bool admite(const char *atomo);
    // _NET_WM_STATE says maximised both ways.
    bool maximizada(xcb_window_t w);
    // WM_STATE: 1 normal, 3 iconic; -1 when the window manager set none.
    int estado(xcb_window_t w);
    // Mapped and on screen.
    bool a_la_vista(xcb_window_t w);
    // The frame, as the window manager says it (_NET_FRAME_EXTENTS) or, where it
    // says nothing, as its frame window stands around the window.
    std::optional<QMargins> marco(xcb_window_t w);
    // The window's inner area on the screen.
    QPoint sitio(xcb_window_t w);
    QRect geometria(xcb_window_t w);
    // The smallest and largest size the program allows (WM_NORMAL_HINTS); empty when it sets none.
    QSize minimo(xcb_window_t w);
    QSize maximo(xcb_window_t w);
    // The screen's top-level windows (frames, windows that bypass the window
    // manager), from bottom to top.
    QList<uint32_t> hijos_de_la_raiz();
    xcb_window_t transitoria_de(xcb_window_t w);
    // From bottom to top.
    QList<uint32_t> apilamiento();
    // The window that has the keyboard: the top-level window holding the X
    // input focus.
    xcb_window_t con_el_teclado();

    // Requests as a window manager's close box, a taskbar or a pager send them.
    void pedir_cierre(xcb_window_t w);
    void minimizar(xcb_window_t w);
    void activar(xcb_window_t w);
    // A key pressed and released on the keyboard (XTEST): it goes to whichever
    // window the X server gives the keyboard to.
    void pulsar(uint32_t keysym);

    QList<uint32_t> propiedad(xcb_window_t w, const char *nombre, xcb_atom_t tipo = XCB_GET_PROPERTY_TYPE_ANY);
    // Written as the window manager writes them.
    void poner_estado(xcb_window_t w, bool maximizada);
    void poner_marco(xcb_window_t w, QMargins m);

    // Returns once the window manager has handled every request that reached
    // the X server before (false after ms): it carries out a configure request
    // for a window of the test's own, which it does not manage, in its turn.
    // The game's requests reach the server first: syncWithWindowSystem().
    bool gestor_al_dia(int ms = 5000);

private:
    xcb_atom_t atom(const char *nombre);
    QString nombre_de(xcb_atom_t a);
    QString texto(xcb_window_t w, const char *nombre);
    xcb_window_t ancestro_en_la_raiz(xcb_window_t w);
    void al_gestor(xcb_window_t w, const char *tipo, std::initializer_list<uint32_t> datos);
    xcb_connection_t *c;
    xcb_window_t root = 0;
    xcb_window_t sonda = 0;
    uint32_t sondeos = 0;
};

// The window manager stopped (SIGSTOP) from now until ms later, when a thread
// of its own resumes it whatever the game's thread is doing (a wait of the
// game's may hold that one); at once when the object goes, so that a case
// that failed never leaves it stopped. It is stopped only where it does not
// hold the X server then. The PID is run-with-wm.sh's CIFROLIA_WM_PID.
class GestorParado
{
public:
    explicit GestorParado(int ms);
    ~GestorParado();
    GestorParado(const GestorParado &) = delete;
    GestorParado &operator=(const GestorParado &) = delete;
    // A window manager to stop was given.
    static bool posible();
    // Running again.
    bool reanudado() const { return *sigue; }

private:
    pid_t pid;
    std::shared_ptr<std::atomic<bool>> sigue = std::make_shared<std::atomic<bool>>(true);
    std::jthread hilo;
};

xcb_window_t xid(QWidget *w);

// Where the frame of a titled window stands once it is on screen and framed;
// (-1, -1) before that. An empty frame is what a window manager tells before
// it frames a window (metacity, in answer to the frame request for a title
// bar without buttons).
QPoint sitio_del_marco(VistaX &x, xcb_window_t w);
// Where the game puts the window's frame, the main window's frame standing at
// menu: the players dialog and the ten best where their full size is
// centred, the viewer and the three- and four-digit boards at their offset.
QPoint sitio_previsto(Form *f, QPoint menu);
// What keeps the main window from standing maximised as the window system
// shows it, empty once it does: maximised in the window manager's word where
// it has one (matchbox fills the screen with it without a word), its frame as
// wide as the screen.
QString principal_sin_maximizar(VistaX &x);
// Where the frame stands once listo() holds (the game has done what it does
// on its own, such as opening its blind) and the window manager has caught up
// with the game's requests, after parado, if any, resumed it; at most a few
// seconds after the window stands at previsto. Nothing is asked of a stopped
// window manager: the wait would hold the game's thread, whose requests
// meanwhile are the point.
QPoint sitio_asentado(VistaX &x, QWidget *f, QPoint previsto, const std::function<bool()> &listo,
                      const GestorParado *parado = nullptr);

// Ends the run with a clear message when the game stops answering: a freeze
// fails the test instead of hanging it. A test function that runs on for a
// minute has its modal windows closed, the failure kept for fallos(), so that
// the run goes on to the next one.
class Vigilante
{
public:
    explicit Vigilante(int segundos);
    ~Vigilante();

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};

// The start of every desktop test program: an X server and a window manager
// to run on (their name into gestor), the watches started, the game's
// windows created. A failed check fails the test that called it.
void preparar(VistaX &x, QString &gestor, std::unique_ptr<Vigilante> &vigilante);

// What a wait that gave up, or a dialog that no step answered, left behind:
// the test that checks it fails with these. Taken once.
QStringList fallos();

// Runs accion once a modal window for which es(modal) holds is showing, as
// long as the watch returned lives: the caller keeps it while it waits, so
// that an action holding references to the caller's locals never runs after
// the caller has returned. After ten seconds it gives up: the failure is kept
// for fallos(), and the modal windows still open are closed so that the run
// goes on.
[[nodiscard]] std::unique_ptr<QTimer> cuando_aparezca(std::function<bool(QWidget *)> es,
                                                      std::function<void(QWidget *)> accion, const QString &que);

// Shows a modal window as the game does and runs pasos while it is showing;
// whatever pasos leave open is closed afterwards.
void mientras_se_muestra(Form *ventana, std::function<void()> pasos);

// Closes the modal windows still open, the innermost first.
void cerrar_ventanas_modales();

// Waits for the game's or the window system's state, at most ms.
bool esperar_a(const std::function<bool()> &condicion, int ms = 10000);

// A dialog that no step answers is rejected after a few seconds and named in
// fallos(), so that a broken case fails instead of waiting for ever.
void vigilar_dialogos();

// One of the game's windows, by name.
Form *ventana_del_juego(const QString &nombre);

// Saves the screen as <CIFROLIA_CAPTURAS>/<nombre>-<gestor>.png when that
// folder is given.
void capturar(const QString &nombre, const QString &gestor);

} // namespace escritorio
