/*
 * Runs a mental-arithmetic board from its DatosMental. iniciar_mental turns the names in that data
 * into lists of widgets and actions with the same indexes, and the other methods rely on that
 * match. nueva_cuenta stores each form's solution in the unit's variable; comprobar compares the
 * box with it and calls the unit's routine, which comes back in through responder_bien or
 * responder_mal. The chosen unknown is kept only in the check marks of its menu.
 */
#include "boards/mental.h"

#include "platform/animatedpicture.h"
#include "platform/rng.h"
#include "shell/comun.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

// m_d is a copy, but its references and pointers still lead to the unit's own variables, which the
// methods change through it.
TableroMental::TableroMental(const DatosMental &datos, QWidget *owner)
    : Tablero(datos.tablero, owner)
    , m_d(datos)
{
}

QAction *TableroMental::accion(const char *nombre) const
{
    QAction *a = findChild<QAction *>(QString::fromLatin1(nombre));
    if (!a)
        qFatal("%s: falta %s", qPrintable(objectName()), nombre);
    return a;
}

// To be called once: a second call would append to the lists and connect the buttons again.
void TableroMental::iniciar_mental()
{
    for (int f = 0; f < int(m_d.formas.size()); ++f) {
        const FormaMental &datos = m_d.formas[f];
        Forma forma;
        if (datos.panel)
            forma.panel = componente<QWidget>(datos.panel);
        for (const EtiquetaMental &e : datos.etiquetas)
            forma.etiquetas << componente<QLabel>(e.nombre);
        forma.caja = componente<AnswerBox>(datos.caja);
        forma.caja->setKeyPressHandler(digitKeyFilter);
        // The boxes keep the height of the numbers' row.
        forma.caja->move(forma.caja->x(), forma.etiquetas.first()->y() - 3);
        connect(componente<QPushButton>(datos.boton), &QPushButton::clicked, this, [this, f] { comprobar(f); });
        // The forms lie on one spot, one visible at a time.
        if (forma.panel && f > 0)
            forma.panel->move(m_formas.first().panel->pos());
        // Appended after the move above, which takes its position from the first form already in
        // the list.
        m_formas << forma;
    }
    for (int m = 0; m < int(m_d.menus_rango.size()); ++m) {
        QList<QAction *> items;
        for (int i = 0; i < int(m_d.menus_rango[m].items.size()); ++i) {
            items << accion(m_d.menus_rango[m].items[i].nombre);
            connect(items.last(), &QAction::triggered, this, [this, m, i] { elegir_rango(m, i); });
        }
        m_rangos << items;
    }
    for (int i = 0; i < int(m_d.incognitas.size()); ++i) {
        m_incognitas << accion(m_d.incognitas[i]);
        connect(m_incognitas.last(), &QAction::triggered, this, [this, i] { elegir_incognita(i); });
    }
    for (int f = 0; f < int(m_d.opciones.size()); ++f) {
        m_opciones << accion(m_d.opciones[f]);
        connect(m_opciones.last(), &QAction::triggered, this, [this, f] { elegir_forma(f); });
    }
    m_animacion = componente<AnimatedPicture>("GIFImage1");
    m_animacion->setAnimate(false);
    iniciar();
}

void TableroMental::FormShow()
{
    Tablero::FormShow();
    // Played once per showing.
    m_animacion->setAnimate(true);
}

void TableroMental::FormClose(CloseAction &action)
{
    m_animacion->setAnimate(false);
    Tablero::FormClose(action);
}

// The last item is not tested: of three, 0 and 1 are tried and 2 is the answer if neither is
// checked. An empty list would give -1.
int TableroMental::incognita() const
{
    const int n = int(m_incognitas.size());
    for (int i = 0; i < n - 1; ++i) {
        if (m_incognitas[i]->isChecked())
            return i;
    }
    return n - 1;
}

// isHidden reports a panel's own state even while the window is off screen, when isVisible would
// be false for both panels. A form without a panel counts as visible.
int TableroMental::forma_visible() const
{
    for (int f = 0; f < m_formas.size(); ++f) {
        if (!m_formas[f].panel || !m_formas[f].panel->isHidden())
            return f;
    }
    return 0;
}

void TableroMental::nueva_cuenta()
{
    tipo_cuenta = datos().tipo;
    mostrar_totales();
    TerminosMental t{};
    // With a range of 10, random(11) gives 0..10 and 0 becomes 1, so 1 has two of the eleven
    // outcomes. Terms without a range stay 0.
    for (std::size_t k = 0; k < m_d.rangos.size(); ++k)
        t[k] = std::max(random(*m_d.rangos[k] + 1), 1);
    const int item = incognita();
    for (int f = 0; f < m_formas.size(); ++f) {
        const FormaMental &datos = m_d.formas[f];
        const Forma &forma = m_formas[f];
        const CajaMental &donde = datos.cajas[item];
        const QLabel *oculta = forma.etiquetas[donde.etiqueta];
        datos.solucion = datos.etiquetas[donde.etiqueta].valor(t);
        // A label at x 100, 40 wide, with retranqueo 3 and margen 6 gets a box from 97 to 143.
        forma.caja->setGeometry(oculta->x() - donde.retranqueo, forma.caja->y(), oculta->width() + donde.margen,
                                forma.caja->height());
        forma.caja->setMaxLength(donde.max_longitud);
        for (int e = 0; e < forma.etiquetas.size(); ++e)
            forma.etiquetas[e]->setText(QString::number(datos.etiquetas[e].valor(t)));
        forma.caja->clear();
    }
    empezar_reloj();
    m_formas[forma_visible()].caja->setFocus();
}

void TableroMental::comprobar(int forma)
{
    AnswerBox *caja = m_formas[forma].caja;
    // An empty box is no answer: neither routine is called, so it costs no miss.
    if (caja->text().isEmpty()) {
        caja->setFocus();
        return;
    }
    if (leer_entero(caja->text()) == m_d.formas[forma].solucion)
        m_d.acierto_unidad();
    else
        m_d.fallo_unidad();
}

void TableroMental::responder_bien()
{
    // Tested before it flips, so a toggle at 0 skips this reward and grants the next.
    if (m_d.sonido_alterno)
        premiar_acierto();
    m_d.sonido_alterno = !m_d.sonido_alterno;
    acierto();
    cambiar_turno();
    m_d.nueva_cuenta_unidad();
}

void TableroMental::responder_mal()
{
    fallo(m_formas[forma_visible()].caja);
}

void TableroMental::elegir_rango(int menu, int item)
{
    const MenuRango &rango = m_d.menus_rango[menu];
    for (int i = 0; i < m_rangos[menu].size(); ++i)
        m_rangos[menu][i]->setChecked(i == item);
    const int32_t valor = rango.items[item].valor;
    // The highest table as it is now: a later change reaches the range only
    // when the item is chosen again.
    rango.limite = valor ? valor : tabla_max;
    m_d.nueva_cuenta_unidad();
}

void TableroMental::elegir_incognita(int item)
{
    // The marks are set before the draw because nueva_cuenta reads the unknown from them.
    for (int i = 0; i < m_incognitas.size(); ++i)
        m_incognitas[i]->setChecked(i == item);
    m_d.nueva_cuenta_unidad();
}

// Both forms were drawn together: the one shown now keeps its exercise and
// whatever its box holds.
void TableroMental::elegir_forma(int forma)
{
    for (int f = 0; f < m_formas.size(); ++f) {
        // Needs an item and a panel for each form; a board with a single form has no items leading
        // here.
        m_opciones[f]->setChecked(f == forma);
        if (f != forma)
            m_formas[f].panel->hide();
    }
    m_formas[forma].panel->show();
    m_formas[forma].caja->setFocus();
}
