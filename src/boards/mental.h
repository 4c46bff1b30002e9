#pragma once

// The engine of the two mental-arithmetic boards. An exercise is drawn as up
// to four terms (a, b, c, d), each in 1..its range; every form of the board
// shows them on its labels with its own results, and the answer box of the
// visible form lies over the label of the unknown. Only the form's
// "Comprobación" button judges. Every second right answer on a board calls
// the reward routine, and each right answer passes the turn and draws anew.
//
// What tells the boards apart is data, their DatosMental: the ranges of the
// draws and the range menus that set them, the forms with their labels and
// where the box goes for each item of the unknown's menu, the form items
// (when there is more than one form), and the module state of their unit.

#include "boards/tablero.h"

#include <QList>
#include <array>
#include <vector>

class AnimatedPicture;
class QAction;
class QLabel;
class QPushButton;

// The terms as drawn: a, b, c, d.
using TerminosMental = std::array<int32_t, 4>;

struct EtiquetaMental
{
    const char *nombre;
    int32_t (*valor)(const TerminosMental &t);
};

// Where a form's answer box goes for one item of the unknown's menu.
struct CajaMental
{
    int etiqueta;     // the label it covers (index in the form's labels)
    int retranqueo;   // Left := the label's Left - retranqueo
    int margen;       // Width := the label's Width + margen
    int max_longitud; // characters the box takes
};

struct FormaMental
{
    const char *panel; // the panel it lies on; null: the window itself
    const char *caja;  // its answer box
    const char *boton; // its "Comprobación" button
    std::vector<EtiquetaMental> etiquetas;
    std::vector<CajaMental> cajas; // by item of the unknown's menu
    int32_t &solucion;             // the number its box must receive
};

struct ItemRango
{
    const char *nombre;
    int32_t valor; // 0: tabla_max as it is when the item is chosen
};

struct MenuRango
{
    int32_t &limite;
    std::vector<ItemRango> items;
};

struct DatosMental
{
    DatosTablero tablero;
    std::vector<int32_t *> rangos; // the range of each term, in the order drawn
    std::vector<MenuRango> menus_rango;
    std::vector<const char *> incognitas; // the unknown's items; the last one is the fallback
    std::vector<FormaMental> formas;
    std::vector<const char *> opciones; // one item per form, when there are several
    uint8_t &sonido_alterno;            // the next right answer calls the reward routine
    // The unit's own routines: new exercise, right and wrong answer.
    void (*nueva_cuenta_unidad)();
    void (*acierto_unidad)();
    void (*fallo_unidad)();
};

class TableroMental : public Tablero
{
    Q_OBJECT
public:
    // Terms drawn, the forms filled, the boxes over the unknown, the clock
    // from zero, the focus in the visible form's box.
    void nueva_cuenta() override;
    // The check of a form's "Comprobación" button.
    void comprobar(int forma);
    // Right answer: the reward every second time, the frame's steps, the
    // turn, a new exercise.
    void responder_bien();
    // Wrong answer: the frame's steps on the visible form's box.
    void responder_mal();

    // The menu items.
    void elegir_rango(int menu, int item);
    void elegir_incognita(int item);
    void elegir_forma(int forma);

    int forma_visible() const;
    AnswerBox *caja(int forma) const { return m_formas[forma].caja; }

protected:
    TableroMental(const DatosMental &datos, QWidget *owner);
    // After setupUi.
    void iniciar_mental();

    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    struct Forma
    {
        QWidget *panel = nullptr;
        AnswerBox *caja = nullptr;
        QList<QLabel *> etiquetas;
    };
    int incognita() const;
    QAction *accion(const char *nombre) const;

    const DatosMental m_d;
    QList<Forma> m_formas;
    QList<QList<QAction *>> m_rangos; // the items of each range menu
    QList<QAction *> m_incognitas;
    QList<QAction *> m_opciones;
    AnimatedPicture *m_animacion = nullptr;
};
