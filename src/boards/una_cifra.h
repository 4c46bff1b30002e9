#pragma once

// The engine of the four boards of written multiplication by one digit: easy
// and hard, without and with carrying. The product is written from the units
// up, one cell at a time, in the answer box Memo_res moved over each cell;
// on the boards with carrying, the carry out of a column is typed into the
// carry box Memo_llevo while editar_llevadas is on.
//
// What tells the boards apart is data, their DatosUnaCifra: the module state
// of their unit, how each digit is drawn, whether the carry box filters keys,
// the sibling board of the other difficulty and the unit's own routines.
// Their .ui files hold the widgets named Label_u, Label_d (Label_c), Label_p1,
// Label_res_u, Label_res_d, Label_res_c (Label_res_um), Memo_res, on the
// boards with carrying Memo_llevo with Label_llevo_d (Label_llevo_c), and
// HemisphereButton1 and GIFImage1. Memo_res goes over the cell labels and
// Memo_llevo over the carry labels, at their Left.

#include "boards/tablero.h"

#include <QList>
#include <QString>
#include <array>
#include <span>

class AnimatedPicture;
class QLabel;

// How a digit is drawn, given the multiplier m.
enum class ReglaCifra {
    al_menos_1,  // 0 becomes 1
    al_menos_2,  // 0 and 1 become 2
    sin_llevar,  // drawn again while digit x m > 9
    llevando,    // drawn again while digit x m < 10
};

// The exercise on screen, kept in the board's unit.
struct TCuentaUnaCifra
{
    std::span<int32_t> cifras_res; // expected product digits from the units; -1 = no such cell
    std::span<int32_t> llevadas;   // carries out of the units (and the tens); none without carrying
    QString *llevada_txt;          // the carry asked as text, where it is matched as text; else null
    int32_t &paso;                 // the cell asked: 1 = units, 2 = tens...
};

struct DatosUnaCifra
{
    DatosTablero tablero;
    TCuentaUnaCifra cuenta;
    int32_t llevada_inicial;          // the carries at each new exercise
    ReglaCifra regla_multiplicador;   // drawn from 0..tabla_max
    std::array<ReglaCifra, 3> reglas; // upper factor digits from the units, drawn from 0..9
    bool filtrar_llevadas;            // the carry box takes only digits (else any key, Enter too)
    int32_t tipo_hermano;             // the sibling board of the other difficulty
    Tablero *(*hermano)();
    // The unit's own routines: new exercise, right and wrong answer.
    void (*nueva_cuenta_unidad)();
    void (*acierto_unidad)();
    void (*fallo_unidad)();
};

class TableroUnaCifra : public Tablero
{
    Q_OBJECT
public:
    // Cells emptied, a new exercise drawn, the clock from zero, the units asked.
    void nueva_cuenta() override;

    // The check of every change of the answer box and of the carry box.
    void Memo_resChange();
    void Memo_llevoChange();
    // Closes this board and opens its sibling of the other difficulty.
    void HemisphereButton1Click();

protected:
    TableroUnaCifra(const DatosUnaCifra &datos, QWidget *owner);
    // After setupUi.
    void iniciar_una_cifra();

    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    int cifras_factor() const { return int(m_d.cuenta.cifras_res.size()) - 1; }
    void sortear();
    bool pide_llevada() const;
    void preguntar_llevada();
    void pasar_a_la_celda_siguiente();

    const DatosUnaCifra m_d;
    QList<QLabel *> m_factor;        // from the units
    QLabel *m_multiplicador = nullptr;
    QList<QLabel *> m_celdas;        // from the units
    QList<QLabel *> m_etiquetas_llevo; // over the tens (and the hundreds)
    AnswerBox *m_res = nullptr;
    AnswerBox *m_llevo = nullptr;
    AnimatedPicture *m_animacion = nullptr;
};
