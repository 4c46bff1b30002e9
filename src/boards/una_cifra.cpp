/*
 * Draws a multiplication by one digit and leads the player through its product cell by cell.
 * nueva_cuenta() resets the exercise, has sortear() fill in the expected digits and carries, and
 * sets the answer box over the units. Each change is judged against column paso - 1; where a carry
 * is asked, the answer box hides until the carry box gets the right value. The state in m_d.cuenta
 * is reached through spans and a reference, so the board and its unit see the same exercise.
 */
#include "boards/una_cifra.h"

#include "platform/animatedpicture.h"
#include "platform/hemispherebutton.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QLabel>
#include <algorithm>

namespace {

const char *const nombres_factor[] = {"Label_u", "Label_d", "Label_c"};
const char *const nombres_celdas[] = {"Label_res_u", "Label_res_d", "Label_res_c", "Label_res_um"};
// Entry 0 is the carry out of the units, which is written over the tens; hence there is no label
// for the units.
const char *const nombres_llevo[] = {"Label_llevo_d", "Label_llevo_c"};


// random(n) draws from 0 to n - 1. The first two rules raise low draws instead of repeating them,
// so with al_menos_1 both 0 and 1 give 1.
int32_t sortear_cifra(ReglaCifra regla, int n, int32_t m)
{
    int32_t cifra = 0;
    switch (regla) {
    case ReglaCifra::al_menos_1: return std::max(random(n), 1);
    case ReglaCifra::al_menos_2: return std::max(random(n), 2);
    // With m = 4 only 0, 1 and 2 are kept. A 0 fits every m, so the loop can end.
    case ReglaCifra::sin_llevar:
        do
            cifra = random(10);
        while (cifra * m > 9);
        return cifra;
    // Needs m of at least 2, because 9 x 1 never reaches 10 and the loop would not end. With m = 2
    // the digits 5 to 9 are kept.
    case ReglaCifra::llevando:
        do
            cifra = random(10);
        while (cifra * m < 10);
        return cifra;
    }
    return cifra;
}

// Only the column changes; the box keeps its own height. Both positions are relative to the
// parent, so box and label need the same parent to line up.
void mover_a(QWidget *caja, const QLabel *sobre)
{
    caja->move(sobre->x(), caja->y());
}

} // namespace

TableroUnaCifra::TableroUnaCifra(const DatosUnaCifra &datos, QWidget *owner)
    : Tablero(datos.tablero, owner)
    , m_d(datos)
{
}

void TableroUnaCifra::iniciar_una_cifra()
{
    // The product has one cell more than the factor has digits: four entries in cifras_res mean
    // three factor labels.
    for (int i = 0; i < cifras_factor(); ++i)
        m_factor << componente<QLabel>(nombres_factor[i]);
    m_multiplicador = componente<QLabel>("Label_p1");
    for (std::size_t i = 0; i < m_d.cuenta.cifras_res.size(); ++i)
        m_celdas << componente<QLabel>(nombres_celdas[i]);
    m_res = componente<AnswerBox>("Memo_res");
    juzgar_cambios(m_res, [this] { Memo_resChange(); });
    if (!m_d.cuenta.llevadas.empty()) {
        for (std::size_t i = 0; i < m_d.cuenta.llevadas.size(); ++i)
            m_etiquetas_llevo << componente<QLabel>(nombres_llevo[i]);
        m_llevo = componente<AnswerBox>("Memo_llevo");
        // Without its filter the box takes every key, Enter as a line break.
        m_llevo->setWantReturns(!m_d.filtrar_llevadas);
        juzgar_cambios(m_llevo, [this] { Memo_llevoChange(); }, m_d.filtrar_llevadas);
    }
    connect(componente<HemisphereButton>("HemisphereButton1"), &QPushButton::clicked, this,
            &TableroUnaCifra::HemisphereButton1Click);
    m_animacion = componente<AnimatedPicture>("GIFImage1");
    iniciar();
}

void TableroUnaCifra::FormShow()
{
    // The base starts the exercise first; then the animation passes from the main window to this
    // board, and FormClose() hands it back.
    Tablero::FormShow();
    Form_menu->ui.GIFImage1->setAnimate(false);
    m_animacion->setAnimate(true);
}

void TableroUnaCifra::FormClose(CloseAction &action)
{
    m_animacion->setAnimate(false);
    Tablero::FormClose(action);
}

void TableroUnaCifra::nueva_cuenta()
{
    const TCuentaUnaCifra &c = m_d.cuenta;
    tipo_cuenta = datos().tipo;
    // Must precede sortear(): the top cell keeps this -1 when the product is short, and
    // Memo_resChange() takes it as the end.
    std::ranges::fill(c.cifras_res, -1);
    std::ranges::fill(c.llevadas, m_d.llevada_inicial);
    mostrar_totales();
    for (QLabel *celda : m_celdas)
        celda->setText(QStringLiteral("_"));
    // Hidden until sortear() finds a carry out of the last column.
    m_celdas.last()->hide();
    if (m_llevo) {
        m_llevo->clear();
        m_llevo->hide();
        for (QLabel *etiqueta : m_etiquetas_llevo)
            etiqueta->clear();
    }
    sortear();
    m_res->clear();
    mover_a(m_res, m_celdas.first());
    m_res->show();
    c.paso = 1;
    empezar_reloj();
    m_res->setFocus();
}

// The multiplier, then the upper factor from the units up; the product's
// digits and carries follow column by column.
void TableroUnaCifra::sortear()
{
    const TCuentaUnaCifra &c = m_d.cuenta;
    // The multiplier has no m of its own yet, so 0 is passed. Its rule must therefore not be
    // llevando, which cannot end with 0.
    const int32_t m = sortear_cifra(m_d.regla_multiplicador, tabla_max + 1, 0);
    m_multiplicador->setText(QString::number(m));
    int32_t llevo = 0;
    for (int i = 0; i < cifras_factor(); ++i) {
        const int32_t cifra = sortear_cifra(m_d.reglas[i], 10, m);
        m_factor[i]->setText(QString::number(cifra));
        // For 47 x 6 the units give 42, so digit 2 and carry 4; the tens give 24 + 4 = 28, so
        // digit 8 and carry 2, which becomes the top cell of 282.
        const int32_t valor = cifra * m + llevo;
        c.cifras_res[i] = valor % 10;
        llevo = valor / 10;
        if (std::size_t(i) < c.llevadas.size())
            c.llevadas[i] = llevo;
    }
    // The last column reaching ten gives the top cell.
    if (llevo > 0) {
        c.cifras_res[cifras_factor()] = llevo;
        m_celdas.last()->show();
    }
}

// False for a carry of 0, with editar_llevadas off, or past the last stored carry. The size test
// stands first to guard the index.
bool TableroUnaCifra::pide_llevada() const
{
    const std::size_t columna = m_d.cuenta.paso - 1;
    return columna < m_d.cuenta.llevadas.size() && m_d.cuenta.llevadas[columna] >= 1 && editar_llevadas;
}

void TableroUnaCifra::Memo_resChange()
{
    const TCuentaUnaCifra &c = m_d.cuenta;
    const int columna = c.paso - 1;
    // paso never rests on a cell marked -1, so unreadable text, also -1, cannot match.
    if (leer_entero(m_res->text()) != c.cifras_res[columna]) {
        m_d.fallo_unidad();
        m_res->clear();
        m_res->setFocus();
        return;
    }
    m_celdas[columna]->setText(m_res->text());
    // paso stays on this column while the carry is asked, since the carry is looked up by the same
    // index. The hit is counted later, in Memo_llevoChange().
    if (pide_llevada()) {
        m_res->clear();
        mover_a(m_res, m_celdas[columna + 1]);
        m_res->hide();
        preguntar_llevada();
        return;
    }
    m_d.acierto_unidad();
    // The step first: past the last one there is no cell to look at.
    if (c.paso == int32_t(c.cifras_res.size()) || c.cifras_res[c.paso] == -1) {
        premiar_acierto();
        cambiar_turno();
        m_d.nueva_cuenta_unidad();
        return;
    }
    pasar_a_la_celda_siguiente();
}

void TableroUnaCifra::pasar_a_la_celda_siguiente()
{
    m_res->clear();
    // Read before the increment: at paso 1, index 1 is the tens cell.
    mover_a(m_res, m_celdas[m_d.cuenta.paso]);
    m_res->setFocus();
    ++m_d.cuenta.paso;
}

void TableroUnaCifra::preguntar_llevada()
{
    const TCuentaUnaCifra &c = m_d.cuenta;
    const int columna = c.paso - 1;
    if (c.llevada_txt)
        *c.llevada_txt = QString::number(c.llevadas[columna]);
    m_llevo->clear();
    mover_a(m_llevo, m_etiquetas_llevo[columna]);
    m_llevo->show();
    m_llevo->setFocus();
}

void TableroUnaCifra::Memo_llevoChange()
{
    const TCuentaUnaCifra &c = m_d.cuenta;
    const int columna = c.paso - 1;
    // As text only the exact form matches, so "04" is not "4"; read as a number it would be.
    const bool bien = c.llevada_txt ? m_llevo->text() == *c.llevada_txt
                                    : leer_entero(m_llevo->text()) == c.llevadas[columna];
    if (!bien) {
        m_d.fallo_unidad();
        m_llevo->clear();
        m_llevo->setFocus();
        return;
    }
    m_llevo->hide();
    // One hit for the digit and its carry together.
    m_d.acierto_unidad();
    m_etiquetas_llevo[columna]->setText(QString::number(c.llevadas[columna]));
    m_etiquetas_llevo[columna]->show();
    // Memo_resChange() has already emptied this box and moved it over the next cell. No end test
    // is needed, because a carry of 1 or more means a further cell exists.
    m_res->show();
    m_res->setFocus();
    ++c.paso;
}

void TableroUnaCifra::HemisphereButton1Click()
{
    cerrar_cuenta_actual();
    // Set after the closing, because FormClose() resets tipo_cuenta to cuenta_ninguna.
    tipo_cuenta = m_d.tipo_hermano;
    m_d.hermano()->Show();
}
