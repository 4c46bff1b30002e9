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
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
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

private:
    xcb_atom_t atom(const char *nombre);
    QString nombre_de(xcb_atom_t a);
    QString texto(xcb_window_t w, const char *nombre);
    xcb_window_t ancestro_en_la_raiz(xcb_window_t w);
    void al_gestor(xcb_window_t w, const char *tipo, std::initializer_list<uint32_t> datos);
    xcb_connection_t *c;
    xcb_window_t root = 0;
};

xcb_window_t xid(QWidget *w);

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
