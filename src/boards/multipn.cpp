#include "boards/multipn.h"

#include "platform/animatedpicture.h"
#include "platform/shape.h"
#include "shell/comun.h"

#include <QLabel>
#include <algorithm>

namespace {
// Position suffixes of the component names, from the units.
const char *const sufijos[] = {"u", "d", "c", "um", "dm", "cm", "umm", "dmm", "cmm", "ummm"};
const QColor negro(0, 0, 0);
const QColor amarillo(255, 255, 0);
constexpr uint32_t pausa_acierto = 300;
// The frame stays out of view during the product row.
constexpr int marca_fuera = -100;
// The runner's strip is in view only while it runs.
constexpr int carrera_top_visible = 355;
constexpr int carrera_top_fuera = 400;
// The unseen picture is hidden again at the pass after this many.
constexpr int32_t vueltas_aparicion = 10;
constexpr int32_t vueltas_aplauso = 3;

QString sufijo(int k)
{
    return QString::fromLatin1(sufijos[k]);
}
} // namespace

TableroMultip::TableroMultip(const DatosTablero &datos, const CuentaMultip &cuenta, const DisenoMultip &diseno,
                             QWidget *owner)
    : Tablero(datos, owner)
    , m_cuenta(cuenta)
    , m_diseno(diseno)
{
}

void TableroMultip::iniciar_multip()
{
    const int n = m_cuenta.n;
    for (int k = 0; k <= n; ++k)
        m_factor1[k] = componente<QLabel>(QStringLiteral("Label_") + sufijo(k));
    for (int r = 1; r <= n; ++r) {
        m_factor2[r - 1] = componente<QLabel>(QStringLiteral("Label_p%1").arg(r));
        m_cajas[r - 1] = componente<AnswerBox>(QStringLiteral("Memo_res%1").arg(r));
        for (int k = 0; k <= n + 1; ++k)
            m_celdas[r - 1][k] = componente<QLabel>(QStringLiteral("Label_res_%1%2").arg(sufijo(k)).arg(r));
    }
    for (int k = 0; k <= 2 * n + 1; ++k)
        m_producto[k] = componente<QLabel>(QStringLiteral("Label_res_") + sufijo(k));
    for (int k = 0; k < n; ++k)
        m_llevo[k] = componente<QLabel>(QStringLiteral("Label_llevo_") + sufijo(k + 1));
    m_caja_producto = componente<AnswerBox>(QStringLiteral("Memo_res"));
    m_caja_llevada = componente<AnswerBox>(QStringLiteral("Memo_llevo"));
    m_marca = componente<Shape>(QStringLiteral("Shape_num"));
    m_gif1 = componente<AnimatedPicture>(QStringLiteral("GIFImage1"));
    if (m_diseno.animacion == AnimacionMultip::carrera)
        m_gif2 = componente<AnimatedPicture>(QStringLiteral("GIFImage2"));

    for (int r = 1; r <= n; ++r)
        juzgar_cambios(m_cajas[r - 1], [this, r] { Memo_resNChange(r); });
    juzgar_cambios(m_caja_producto, [this] { Memo_resChange(); });
    juzgar_cambios(m_caja_llevada, [this] { Memo_llevoChange(); });
    connect(m_gif1, &AnimatedPicture::wrapped, this, &TableroMultip::GIFImage1WrapAnimation);
    iniciar();
}

// ---------------------------------------------------------------------------
// The exercise

void TableroMultip::nueva_cuenta()
{
    const int n = m_cuenta.n;
    tipo_cuenta = datos().tipo;
    borrar_modelo();
    mostrar_totales();
    vaciar_tablero();

    // The draws come in the order p1, u, d, c (, um (, dm)), p2 (, p3 (, p4)):
    // row 1 is worked out digit by digit as the upper factor is drawn.
    sacar_multiplicador(1);
    for (int k = 0; k <= n; ++k) {
        int32_t cifra = random(10);
        if (k >= m_diseno.primera_sin_cero && cifra == 0)
            cifra = 1;
        m_cuenta.factor1[k] = cifra;
        m_factor1[k]->setText(QString::number(cifra));
        calcular_columna(1, k);
    }
    for (int r = 2; r <= n; ++r) {
        sacar_multiplicador(r);
        for (int k = 0; k <= n; ++k)
            calcular_columna(r, k);
    }
    calcular_producto();

    poner_caja(m_cajas[0], left_fila(1, 0));
    m_cajas[0]->show();
    m_cajas[0]->setFocus();
    for (int r = 1; r <= n; ++r)
        colorear_multiplicador(r, false);
    // With marking off the frame keeps its place.
    if (marcar_activos) {
        mover_marca(0);
        colorear_multiplicador(1, true);
    }
    m_cuenta.paso = 1;
    m_cuenta.fila = 1;
    empezar_reloj();
}

void TableroMultip::borrar_modelo()
{
    const int n = m_cuenta.n;
    for (int r = 0; r < n; ++r) {
        std::fill_n(m_cuenta.filas[r], n + 2, -1);
        std::fill_n(m_cuenta.llevadas[r], n, -1);
    }
    std::fill_n(m_cuenta.producto, 2 * n + 2, -1);
}

// Every cell unanswered, no carry shown, every box empty and hidden, and the
// cells that an exercise may lack hidden until it has them.
void TableroMultip::vaciar_tablero()
{
    const int n = m_cuenta.n;
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k <= n + 1; ++k)
            m_celdas[r][k]->setText(QStringLiteral("_"));
    }
    for (int k = 0; k <= 2 * n + 1; ++k)
        m_producto[k]->setText(QStringLiteral("_"));
    for (int k = 0; k < n; ++k)
        m_llevo[k]->clear();
    for (int r = 0; r < n; ++r) {
        m_cajas[r]->clear();
        m_cajas[r]->hide();
    }
    for (AnswerBox *caja : {m_caja_producto, m_caja_llevada}) {
        caja->clear();
        caja->hide();
    }
    for (int r = 0; r < n; ++r)
        m_celdas[r][n + 1]->hide();
    m_producto[2 * n]->hide();
    m_producto[2 * n + 1]->hide();
}

// 2..tabla_max, 2 three times as often as each other digit.
void TableroMultip::sacar_multiplicador(int r)
{
    int32_t p = random(tabla_max + 1);
    if (p <= 1)
        p = 2;
    m_cuenta.factor2[r - 1] = p;
    m_factor2[r - 1]->setText(QString::number(p));
}

// Column k of partial row r, with the carry out of column k-1.
void TableroMultip::calcular_columna(int r, int k)
{
    const int n = m_cuenta.n;
    int32_t *fila = m_cuenta.filas[r - 1];
    int32_t *llevadas = m_cuenta.llevadas[r - 1];
    int32_t valor = m_cuenta.factor1[k] * m_cuenta.factor2[r - 1];
    if (k > 0 && llevadas[k - 1] > 0)
        valor += llevadas[k - 1];
    if (valor <= 9) {
        fila[k] = valor;
        return;
    }
    m_cuenta.texto = QString::number(valor);
    m_cuenta.unidad_txt = m_cuenta.texto.mid(1, 1);
    m_cuenta.llevada_txt = m_cuenta.texto.left(1);
    fila[k] = m_cuenta.unidad_txt.toInt();
    const int32_t llevada = m_cuenta.llevada_txt.toInt();
    if (k < n) {
        llevadas[k] = llevada;
    } else {
        // The carry out of the last column is the row's top cell.
        fila[n + 1] = llevada;
        m_celdas[r - 1][n + 1]->show();
    }
}

// The product's digits from its decimal text.
void TableroMultip::calcular_producto()
{
    const int n = m_cuenta.n;
    int32_t factor1 = 0;
    int32_t factor2 = 0;
    for (int k = n; k >= 0; --k)
        factor1 = factor1 * 10 + m_cuenta.factor1[k];
    for (int j = n - 1; j >= 0; --j)
        factor2 = factor2 * 10 + m_cuenta.factor2[j];
    m_cuenta.texto = QString::number(factor1 * factor2);
    const int cifras = int(m_cuenta.texto.size());
    for (int i = 0; i < cifras; ++i)
        m_cuenta.producto[i] = m_cuenta.texto.at(cifras - 1 - i).digitValue();
    if (cifras == 2 * n + 1)
        m_producto[2 * n]->show();
}

// ---------------------------------------------------------------------------
// Scoring and marking

void TableroMultip::multip_acierto()
{
    switch (m_diseno.animacion) {
    case AnimacionMultip::aparicion:
        // The picture shows between the total and the scoring.
        contar_acierto();
        m_gif1->show();
        anotar_acierto();
        esperar(pausa_acierto);
        break;
    case AnimacionMultip::carrera:
        acierto();
        // Switched on while it runs, the pass goes on unchanged.
        m_gif1->move(m_gif1->x(), carrera_top_visible);
        m_gif1->setAnimate(true);
        m_gif2->setAnimate(true);
        break;
    case AnimacionMultip::aplauso:
        acierto();
        m_gif1->setAnimate(true);
        break;
    }
}

void TableroMultip::multip_fallo()
{
    fallo();
}

void TableroMultip::marcar_activos_ahora()
{
    m_marca->setVisible(marcar_activos != 0);
    if (m_cuenta.fila <= m_cuenta.n)
        colorear_multiplicador(m_cuenta.fila, marcar_activos != 0);
}

void TableroMultip::colorear_multiplicador(int r, bool activo)
{
    setFontColor(m_factor2[r - 1], activo ? amarillo : negro);
}

void TableroMultip::mover_marca(int k)
{
    m_marca->move(m_factor1[k]->x(), m_marca->y());
}

int TableroMultip::left_fila(int r, int k) const
{
    return m_diseno.columna_u - m_diseno.ancho_columna * (r - 1 + k);
}

int TableroMultip::left_producto(int k) const
{
    return m_diseno.columna_u - m_diseno.ancho_columna * k;
}

void TableroMultip::poner_caja(AnswerBox *caja, int left)
{
    caja->clear();
    caja->move(left, caja->y());
}

// ---------------------------------------------------------------------------
// The checking: digit of a partial row -> (its carry ->) next digit -> ...
// -> end of the row -> next row, or the product -> its digits -> new exercise.

// The box of partial row r; only the row being asked has its box shown.
void TableroMultip::Memo_resNChange(int r)
{
    if (r != m_cuenta.fila)
        return;
    const int n = m_cuenta.n;
    const int k = m_cuenta.paso - 1;
    AnswerBox *caja = m_cajas[r - 1];
    const int32_t cifra = m_cuenta.filas[r - 1][k];
    if (leer_entero(caja->text()) != cifra) {
        fallo(caja);
        return;
    }
    if (k < n) {
        columna_acertada(r, k);
        return;
    }
    // The last column (its carry is the top cell) or the top cell.
    multip_acierto();
    m_celdas[r - 1][k]->setText(QString::number(cifra));
    if (k == n && m_cuenta.filas[r - 1][n + 1] >= 0) {
        poner_caja(caja, left_fila(r, n + 1));
        caja->setFocus();
        ++m_cuenta.paso;
        return;
    }
    fin_de_fila(r);
}

// A right digit in a column whose carry goes to upper-factor digit k+1.
void TableroMultip::columna_acertada(int r, int k)
{
    AnswerBox *caja = m_cajas[r - 1];
    m_celdas[r - 1][k]->setText(QString::number(m_cuenta.filas[r - 1][k]));
    poner_caja(caja, left_fila(r, k + 1));
    const int32_t llevada = m_cuenta.llevadas[r - 1][k];
    if (llevada > 0 && editar_llevadas) {
        // The hit waits for the carry.
        caja->hide();
        m_cuenta.llevada_txt = QString::number(llevada);
        poner_caja(m_caja_llevada, m_diseno.llevo_left[k]);
        m_caja_llevada->show();
        m_caja_llevada->setFocus();
        return;
    }
    multip_acierto();
    mover_marca(k + 1);
    caja->setFocus();
    ++m_cuenta.paso;
}

// The carry out of column paso-1, compared as text. Once asked, it is asked
// until it is right, whatever editar_llevadas says meanwhile.
void TableroMultip::Memo_llevoChange()
{
    if (m_cuenta.fila > m_cuenta.n)
        return;
    const int k = m_cuenta.paso - 1;
    if (m_caja_llevada->text() != m_cuenta.llevada_txt) {
        fallo(m_caja_llevada);
        return;
    }
    m_caja_llevada->hide();
    // One hit for the digit and its carry together.
    multip_acierto();
    m_llevo[k]->setText(m_cuenta.llevada_txt);
    mover_marca(k + 1);
    AnswerBox *caja = m_cajas[m_cuenta.fila - 1];
    caja->show();
    caja->setFocus();
    ++m_cuenta.paso;
}

// Row r is finished: the reward, the turn, then the next row or the product.
void TableroMultip::fin_de_fila(int r)
{
    const int n = m_cuenta.n;
    premiar_acierto();
    cambiar_turno();
    m_cajas[r - 1]->hide();
    m_caja_llevada->clear();
    m_caja_llevada->hide();
    for (int k = 0; k < n; ++k)
        m_llevo[k]->clear();
    if (r < n) {
        AnswerBox *siguiente = m_cajas[r];
        poner_caja(siguiente, left_fila(r + 1, 0));
        siguiente->show();
        siguiente->setFocus();
        mover_marca(0);
        if (marcar_activos) {
            colorear_multiplicador(r, false);
            colorear_multiplicador(r + 1, true);
        }
        m_cuenta.fila = r + 1;
    } else {
        poner_caja(m_caja_producto, left_producto(0));
        m_caja_producto->show();
        m_caja_producto->setFocus();
        m_marca->move(marca_fuera, m_marca->y());
        for (int j = 1; j <= n; ++j)
            colorear_multiplicador(j, false);
        m_cuenta.fila = n + 1;
    }
    m_cuenta.paso = 1;
}

// The product row: no carries, the frame out of view.
void TableroMultip::Memo_resChange()
{
    if (m_cuenta.fila != m_cuenta.n + 1)
        return;
    const int k = m_cuenta.paso - 1;
    const int32_t cifra = m_cuenta.producto[k];
    if (leer_entero(m_caja_producto->text()) != cifra) {
        fallo(m_caja_producto);
        return;
    }
    m_producto[k]->setText(QString::number(cifra));
    multip_acierto();
    if (m_cuenta.producto[k + 1] < 0) {
        fin_de_cuenta();
        return;
    }
    poner_caja(m_caja_producto, left_producto(k + 1));
    m_caja_producto->setFocus();
    ++m_cuenta.paso;
}

void TableroMultip::fin_de_cuenta()
{
    premiar_acierto();
    cambiar_turno();
    nueva_cuenta();
}

// ---------------------------------------------------------------------------
// Showing, closing and the success animations

void TableroMultip::FormShow()
{
    Tablero::FormShow();
    switch (m_diseno.animacion) {
    case AnimacionMultip::carrera:
        m_gif1->move(m_gif1->x(), carrera_top_fuera);
        m_gif2->setAnimate(true);
        break;
    case AnimacionMultip::aparicion:
        // It runs unseen while the board is open.
        m_gif1->hide();
        m_gif1->setAnimate(true);
        break;
    case AnimacionMultip::aplauso:
        break;
    }
}

void TableroMultip::FormClose(CloseAction &action)
{
    m_gif1->setAnimate(false);
    if (m_gif2)
        m_gif2->setAnimate(false);
    Tablero::FormClose(action);
}

void TableroMultip::GIFImage1WrapAnimation()
{
    int32_t *vueltas = m_diseno.vueltas_gif;
    switch (m_diseno.animacion) {
    case AnimacionMultip::carrera:
        // One pass per right answer.
        m_gif1->move(m_gif1->x(), carrera_top_fuera);
        m_gif1->setAnimate(false);
        break;
    case AnimacionMultip::aparicion:
        // Every pass counts, seen or not.
        if (*vueltas > vueltas_aparicion) {
            m_gif1->hide();
            *vueltas = 0;
        } else {
            ++*vueltas;
        }
        break;
    case AnimacionMultip::aplauso:
        if (++*vueltas >= vueltas_aplauso) {
            m_gif1->setAnimate(false);
            *vueltas = 0;
        }
        break;
    }
}
