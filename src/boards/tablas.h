#pragma once

// The times-table drill: the eleven products of one table, n x 0 to n x 10,
// asked one at a time in the chosen order, each judged as soon as it has as
// many digits as the right one. A wrong product turns red and is asked until
// it is right; after the eleventh the table's misses decide the warning, the
// reward window, the advance of a fixed table and the turn, and a new table
// is drawn.

#include "boards/tablero.h"
#include "ui_tablas.h"

#include <QList>
#include <array>
#include <utility>

class QAction;
class QLabel;

class TForm_tablas : public Tablero
{
    Q_OBJECT
public:
    explicit TForm_tablas(QWidget *owner = nullptr);

    Ui::TForm_tablas ui;
    // Label_0 .. Label_10 and Label_r0 .. Label_r10, by multiplier.
    QList<QLabel *> filas;
    QList<QLabel *> productos;

    void Edit_resChange();
    void GIFImage1WrapAnimation();
    // The items of "&Tablas", each with its mode.
    void TablasClick(int32_t modo);
    void Preguntarenordencreciente1Click();
    void Preguntarenordendecreciente1Click();
    void Preguntaralazar1Click();
    void Repetirmismatablasimsdetresfallos1Click();
    void Avanzartablasiguientesiningnfallo1Click();
    void CambiojugadorentablaClick();
    void CambiojugadorennumeroClick();

    // The items of "&Tablas" with the mode each one chooses.
    const QList<std::pair<QAction *, int32_t>> &modos() const { return m_modos; }

protected:
    // A new table.
    void nueva_cuenta() override;
    // First placement, the table's misses zeroed, a new table.
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void poner_orden(int32_t orden);
    void poner_cambio_turno(int32_t cuando);

    QList<std::pair<QAction *, int32_t>> m_modos;
};

extern TForm_tablas *Form_tablas;

// The drill's state, for the whole run.
extern int32_t tablas_primera_vez;
// Right and wrong products in the drill, all players together.
extern int32_t tablas_aciertos;
extern int32_t tablas_fallos;
// Options: repeat a table after more than three misses; advance a fixed
// table when it is finished; when the automatic turn change passes the turn.
extern int32_t tablas_repetir;
extern int32_t tablas_avanzar;
constexpr int32_t turno_por_numero = 1;
constexpr int32_t turno_por_tabla = 2;
extern int32_t tablas_cambio_turno;
// How the next table is chosen: 100 at random up to tabla_max, 0 at random
// 1..10, 1..19 that table, 20 at random 11..20.
constexpr int32_t modo_hasta_maximo = 100;
constexpr int32_t modo_hasta_10 = 0;
constexpr int32_t modo_hasta_20 = 20;
extern int32_t tablas_modo;
// Order of the questions: 0 random, 1 ascending, 2 descending.
constexpr int32_t orden_al_azar = 0;
constexpr int32_t orden_creciente = 1;
constexpr int32_t orden_decreciente = 2;
extern int32_t tablas_orden;
// Table indexes already drawn by the modes 0 and 20 (index 0 always), and
// how many draws since the marks were cleared.
extern std::array<int32_t, 12> tablas_usadas;
extern int32_t tablas_usadas_cuenta;
extern int32_t tablas_errores_tabla;
extern int32_t tablas_tabla;
extern std::array<int32_t, 11> tablas_productos;
extern std::array<int32_t, 11> tablas_preguntas;
extern int32_t tablas_pregunta;
extern int32_t tablas_vueltas_gif;

// Chooses or repeats the table, fills the window, orders the questions, asks
// the first and restarts the clock; always done at once (1).
int32_t tablas_nueva_tabla();
// Edit_res moved onto the product asked, emptied and focused.
void tablas_preguntar();
void tablas_mostrar_respuesta();
void tablas_marcar_fallo();
// The wrong-answer window with the drill's own texts.
void tablas_aviso_muchos_fallos();
// The check mark of "&Tablas" on the item of tablas_modo, then a new table.
void tablas_marcar_menu();
void tablas_borrar_contadores();
