#pragma once

// The written boards by N = 2, 3 or 4 digits: one column multiplication of an
// upper factor of N+1 digits by a multiplier of N digits, worked on screen as
// on paper. The partial rows come first, one per multiplier digit from the
// units, each from its units cell leftward with the carries typed above the
// upper factor; then the product. Every keystroke is judged at once.
//
// The three boards differ only in data: the exercise state that lives in each
// board's unit (CuentaMultip), and its layout and animation (DisenoMultip).
// The component names are those of the boards' .ui files.

#include "boards/tablero.h"

#include <QString>
#include <cstdint>

class AnimatedPicture;
class Shape;

constexpr int max_cifras_multiplicador = 4;

// References to a board's exercise state. Rows r are counted from 1 (element
// r-1), positions k from the units (0 = u, 1 = d, 2 = c, 3 = um, ...); -1
// marks a cell or carry that the exercise does not have.
struct CuentaMultip
{
    int n;                                      // multiplier digits, partial rows
    int32_t *factor1;                           // the upper factor's n+1 digits
    int32_t *factor2;                           // the multiplier's n digits
    int32_t *filas[max_cifras_multiplicador];   // row r-1: cells 0..n, top cell n+1
    int32_t *llevadas[max_cifras_multiplicador]; // row r-1: carry out of column k < n
    int32_t *producto;                          // 2n+2 digits
    int32_t &fila;                              // 1..n a partial row, n+1 the product
    int32_t &paso;                              // position + 1 of the cell asked
    QString &texto;                             // a number's decimal text being split
    QString &unidad_txt;                        // its units character
    QString &llevada_txt;                       // its tens character; the carry asked
};

enum class AnimacionMultip {
    carrera,   // a runner makes one pass per right answer over a strip of ground
    aparicion, // runs unseen; a right answer shows it until every twelfth pass
    aplauso,   // a right answer claps for three passes
};

struct DisenoMultip
{
    int columna_u;                              // Left of the units column
    int ancho_columna;                          // column pitch
    int llevo_left[max_cifras_multiplicador];   // carry box for the carry out of column k
    int primera_sin_cero;                       // upper-factor digits from here up are 1..9
    AnimacionMultip animacion;
    int32_t *vueltas_gif;                       // wrap counter (not for carrera)
};

class TableroMultip : public Tablero
{
    Q_OBJECT
public:
    const CuentaMultip &cuenta() const { return m_cuenta; }

    // Draws a new exercise, shows it and asks the units of partial row 1.
    void nueva_cuenta() override;
    // One right digit or carry: the hit, its picture steps and the pause.
    void multip_acierto();
    // One wrong digit or carry: the error, the wrong-answer window, the miss.
    void multip_fallo();
    // The frame and the current row's multiplier digit as marcar_activos says.
    void marcar_activos_ahora();

protected:
    TableroMultip(const DatosTablero &datos, const CuentaMultip &cuenta, const DisenoMultip &diseno,
                  QWidget *owner);

    // After setupUi: finds the components, connects the boxes, iniciar().
    void iniciar_multip();

    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    // Handlers of the boxes' changes (not empty) and of the picture's wraps.
    void Memo_resNChange(int r);
    void Memo_resChange();
    void Memo_llevoChange();
    void GIFImage1WrapAnimation();

    // The exercise.
    void borrar_modelo();
    void vaciar_tablero();
    void sacar_multiplicador(int r);
    void calcular_columna(int r, int k);
    void calcular_producto();

    // The checking.
    void columna_acertada(int r, int k);
    void fin_de_fila(int r);
    void fin_de_cuenta();

    // Places and marking.
    int left_fila(int r, int k) const;
    int left_producto(int k) const;
    void poner_caja(AnswerBox *caja, int left);
    void mover_marca(int k);
    void colorear_multiplicador(int r, bool activo);

    const CuentaMultip m_cuenta;
    const DisenoMultip m_diseno;

    QLabel *m_factor1[max_cifras_multiplicador + 1] = {};
    QLabel *m_factor2[max_cifras_multiplicador] = {};
    QLabel *m_celdas[max_cifras_multiplicador][max_cifras_multiplicador + 2] = {};
    QLabel *m_producto[2 * max_cifras_multiplicador + 2] = {};
    QLabel *m_llevo[max_cifras_multiplicador] = {}; // over upper-factor digit k+1
    AnswerBox *m_cajas[max_cifras_multiplicador] = {};
    AnswerBox *m_caja_producto = nullptr;
    AnswerBox *m_caja_llevada = nullptr;
    Shape *m_marca = nullptr;
    AnimatedPicture *m_gif1 = nullptr;
    AnimatedPicture *m_gif2 = nullptr; // the ground strip (carrera)
};
