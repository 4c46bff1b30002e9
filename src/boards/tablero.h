#pragma once

// What the ten exercise boards share: placement beside the main window,
// the exercise clock, closing, help, the answer boxes' key filter and the
// judging of their changes, the right- and wrong-answer routines with their
// running totals, and the automatic turn change.
//
// A board derives from Tablero, passes its descriptor and, after setupUi,
// calls iniciar():
//
//   int32_t multip2_primera_vez = 1, multip2_aciertos = 0, multip2_fallos = 0;
//   const DatosTablero datos_multip2{ClaseTablero::escrito, cuenta_2cifras, 511, 100, 110,
//                                    multip2_primera_vez, multip2_aciertos, multip2_fallos};
//   TForm_multip2::TForm_multip2(QWidget *owner) : Tablero(datos_multip2, owner)
//   {
//       ui.setupUi(this);
//       juzgar_cambios(ui.Memo_res1, [this] { Memo_res1Change(); });
//       iniciar();
//   }
//
// Its .ui holds GroupBox1 with the QLabel Label_aciertos, GroupBox2 with the
// QLabel Label_fallos and, on a written board, the QLabel Image1 (fondo3.bmp).
// The board then adds only what is its own:
// - nueva_cuenta(): its new exercise (shown at every showing). The frame's own
//   sets the kind (not on the drill), shows the totals and starts the clock;
//   a board's version takes those steps in its own order (tipo_cuenta :=
//   datos().tipo, mostrar_totales(), empezar_reloj()).
// - FormShow(): override to add its animations after Tablero::FormShow(), or
//   to put a step between colocar_primera_vez() and nueva_cuenta().
// - FormClose(): override to stop its own animations, then call
//   Tablero::FormClose().
// - Its judgements call acierto() / fallo(caja) (or their pieces
//   contar_acierto(), contar_fallo() where it scores in its own order), and
//   cambiar_turno() where the turn passes.

#include "platform/answerbox.h"
#include "platform/form.h"

#include <cstdint>
#include <functional>

class QLabel;

// An answer read as a decimal integer (leading zeros allowed), or -1 when the
// text is none.
int32_t leer_entero(const QString &texto);

enum class ClaseTablero {
    escrito, // written multiplication: background picture, judged at every change
    tablas,  // the times-table drill: no picture, no seeding, kind set by its command
    mental,  // mental arithmetic: judged on a button
};

// A board's place in the frame. Its answers count in the category of its
// kind (categoria_de_cuenta).
struct DatosTablero
{
    ClaseTablero clase;
    int32_t tipo;         // TTipoCuenta while the board is open
    int32_t tema;         // help topic
    int x, y;             // first placement, from the main window's left and top
    int32_t &primera_vez; // the board has not been shown yet
    int32_t &aciertos;    // running totals, all players together
    int32_t &fallos;
};

class Tablero : public Form
{
    Q_OBJECT
public:
    const DatosTablero &datos() const { return m_datos; }

    // contexto_ayuda := the board's topic; F1 opens it.
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;

    // Right answer: contar_acierto(), anotar_acierto, a 300 ms pause.
    void acierto();
    // Hit total + 1, shown in Label_aciertos.
    void contar_acierto();
    // Wrong answer: error sound, the wrong-answer window (modal),
    // contar_fallo(), anotar_fallo; then, when given, caja is cleared and focused.
    void fallo(QLineEdit *caja = nullptr);
    // Miss total + 1, shown in Label_fallos.
    void contar_fallo();
    // Label_aciertos and Label_fallos show the running totals.
    void mostrar_totales();

    // The exercise clock from zero.
    static void empezar_reloj();
    // With automatic turn change, the main window's next-player button is
    // pressed (its handler runs even while the button is disabled).
    static void cambiar_turno();

protected:
    // A component of the board's description by name; one that is missing is
    // a fault of the description, found at start-up.
    template <typename T>
    T *componente(const QString &nombre) const
    {
        T *c = findChild<T *>(nombre);
        if (!c)
            qFatal("%s: %s missing from the window description", qPrintable(objectName()), qPrintable(nombre));
        return c;
    }

    Tablero(const DatosTablero &datos, QWidget *owner);

    // After setupUi: the window's settings and its creation (background
    // picture of the written boards, seeding of the generator).
    void iniciar();
    // Every change of caja's text that leaves it not empty plays the key sound
    // and is judged; with filtrar, the box takes only digits and Backspace.
    void juzgar_cambios(AnswerBox *caja, std::function<void()> juzgar, bool filtrar = true);

    virtual void nueva_cuenta();
    // The first showing places the board beside the main window.
    void colocar_primera_vez();

    // colocar_primera_vez(), nueva_cuenta().
    void FormShow() override;
    // The clock stops, no kind, the main window's animation runs again.
    void FormClose(CloseAction &action) override;

private:
    void FormCreate();

    const DatosTablero m_datos;
    QLabel *m_aciertos = nullptr;
    QLabel *m_fallos = nullptr;
};
