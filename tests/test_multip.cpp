// The written boards by two, three and four digits: their layout, the drawn
// exercise, the checking key by key, the turn, the reward, the marking and
// the success animations.

#include "support/harness.h"

#include "boards/multip2.h"
#include "boards/multip3.h"
#include "boards/multip4.h"
#include "platform/animatedpicture.h"
#include "platform/rng.h"
#include "platform/shape.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QLabel>
#include <map>

using Lista = QList<int>;
using Tabla = QList<QList<int>>;

namespace {

const char *const sufijos[] = {"u", "d", "c", "um", "dm", "cm", "umm", "dmm", "cmm", "ummm"};
const QColor negro(0, 0, 0);
const QColor amarillo(255, 255, 0);

// The designed layout, written out here on its own.
struct Medidas
{
    int u, p;       // units column, pitch
    Lista llevo;    // carry box for the carry out of column k
};

Medidas medidas(int n)
{
    switch (n) {
    case 2: return {462, 60, {408, 347}};
    case 3: return {440, 40, {405, 365, 325}};
    default: return {440, 40, {405, 365, 325, 285}};
    }
}

TableroMultip *tablero(int n)
{
    switch (n) {
    case 2: return Form_multip2;
    case 3: return Form_multip3;
    default: return Form_multip4;
    }
}

int32_t &aciertos_de(int n)
{
    return n == 2 ? multip2_aciertos : n == 3 ? multip3_aciertos : multip4_aciertos;
}

QString sufijo(int k)
{
    return QString::fromLatin1(sufijos[k]);
}

template <typename T>
T *hijo(TableroMultip *t, const QString &nombre)
{
    T *w = t->findChild<T *>(nombre);
    if (!w)
        qFatal("%s has no %s", qPrintable(t->objectName()), qPrintable(nombre));
    return w;
}

QLabel *etiqueta(TableroMultip *t, const QString &nombre)
{
    return hijo<QLabel>(t, nombre);
}

QLabel *celda(TableroMultip *t, int r, int k)
{
    return etiqueta(t, QStringLiteral("Label_res_%1%2").arg(sufijo(k)).arg(r));
}

QLabel *celda_producto(TableroMultip *t, int k)
{
    return etiqueta(t, QStringLiteral("Label_res_") + sufijo(k));
}

QLabel *multiplicador(TableroMultip *t, int r)
{
    return etiqueta(t, QStringLiteral("Label_p%1").arg(r));
}

QColor color_de(const QLabel *l)
{
    return l->palette().color(QPalette::WindowText);
}

int marca_left(TableroMultip *t)
{
    return hijo<Shape>(t, QStringLiteral("Shape_num"))->x();
}

int digito_left(TableroMultip *t, int k)
{
    return etiqueta(t, QStringLiteral("Label_") + sufijo(k))->x();
}

// The board opened from the main window, with the exercise's draws scripted
// in their order: p1, the upper factor from the units, p2 (, p3 (, p4)).
TableroMultip *abrir(int n, const Lista &sorteos)
{
    harness::edges().draws = sorteos;
    QAction *accion = n == 2 ? Form_menu->ui.m_2cifras : n == 3 ? Form_menu->ui.m_3cifras : Form_menu->ui.m_4cifras;
    accion->trigger();
    TableroMultip *t = tablero(n);
    QApplication::setActiveWindow(t);
    return t;
}

void responder_aviso()
{
    harness::onNextModal([](QWidget *) { Form_aviso_error->Close(); });
}

// One key of a worked exercise: the box that must be asking ("1" to "4" a
// row's box, "L" the carry box, "P" the product box), its Left, the digit.
struct Tecla
{
    QString caja;
    int left;
    char cifra;
};
using Guion = QList<Tecla>;

// "1:462:5 L:408:1 P:462:5 ..."
Guion guion(const QString &texto)
{
    Guion g;
    for (const QString &paso : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList partes = paso.split(QLatin1Char(':'));
        g << Tecla{partes[0], partes[1].toInt(), partes[2].at(0).toLatin1()};
    }
    return g;
}

QString nombre_caja(const QString &caja)
{
    if (caja == QLatin1String("L"))
        return QStringLiteral("Memo_llevo");
    if (caja == QLatin1String("P"))
        return QStringLiteral("Memo_res");
    return QStringLiteral("Memo_res") + caja;
}

// Types the keys into the boxes; before each one, the expected box must be
// the only one shown, at its Left, focused and empty. Returns what went wrong.
QString teclear(TableroMultip *t, const Guion &g)
{
    for (int i = 0; i < g.size(); ++i) {
        const Tecla &tecla = g[i];
        AnswerBox *caja = hijo<AnswerBox>(t, nombre_caja(tecla.caja));
        const QString donde = QStringLiteral("tecla %1 (%2 en %3): ").arg(i + 1).arg(tecla.caja).arg(tecla.left);
        QStringList visibles;
        for (AnswerBox *b : t->findChildren<AnswerBox *>()) {
            if (b->isVisible())
                visibles << b->objectName();
        }
        if (visibles != QStringList{caja->objectName()})
            return donde + QStringLiteral("cajas a la vista: ") + visibles.join(QLatin1Char(','));
        if (caja->x() != tecla.left)
            return donde + QStringLiteral("la caja está en %1").arg(caja->x());
        if (t->focusWidget() != caja)
            return donde + QStringLiteral("la caja no tiene el foco");
        if (!caja->text().isEmpty())
            return donde + QStringLiteral("la caja no está vacía");
        QTest::keyClick(caja, tecla.cifra);
    }
    return {};
}

// The keys that solve an exercise, worked out by hand: each column's digit,
// its carry when asked, the top cell, then the product's digits.
Guion resolver(int n, const Lista &factor1, const Lista &factor2, bool llevadas)
{
    const Medidas m = medidas(n);
    Guion g;
    for (int r = 1; r <= n; ++r) {
        const QString fila = QString::number(r);
        int llevo = 0;
        for (int k = 0; k <= n; ++k) {
            const int v = factor1[k] * factor2[r - 1] + llevo;
            llevo = v / 10;
            g << Tecla{fila, m.u - m.p * (r - 1 + k), char('0' + v % 10)};
            if (k < n && llevo > 0 && llevadas)
                g << Tecla{QStringLiteral("L"), m.llevo[k], char('0' + llevo)};
        }
        if (llevo > 0)
            g << Tecla{fila, m.u - m.p * (r + n), char('0' + llevo)};
    }
    qint64 a = 0;
    qint64 b = 0;
    for (int k = n; k >= 0; --k)
        a = a * 10 + factor1[k];
    for (int j = n - 1; j >= 0; --j)
        b = b * 10 + factor2[j];
    const QString producto = QString::number(a * b);
    for (int i = 0; i < producto.size(); ++i)
        g << Tecla{QStringLiteral("P"), m.u - m.p * i, producto.at(producto.size() - 1 - i).toLatin1()};
    return g;
}

// The factors as the board shows them, from the units.
void factores_a_la_vista(TableroMultip *t, int n, Lista &factor1, Lista &factor2)
{
    factor1.clear();
    factor2.clear();
    for (int k = 0; k <= n; ++k)
        factor1 << etiqueta(t, QStringLiteral("Label_") + sufijo(k))->text().toInt();
    for (int r = 1; r <= n; ++r)
        factor2 << multiplicador(t, r)->text().toInt();
}

int premios()
{
    return int(harness::edges().sounds.count(QStringLiteral("acierto_cuenta")));
}

// The real generator for a while; the scripted seam comes back at the end.
struct GeneradorReal
{
    explicit GeneradorReal(unsigned semilla)
    {
        setRandomSource({});
        setRandomSeed(semilla);
    }
    ~GeneradorReal() { harness::start(); }
};

} // namespace

class TestMultip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init();
    void cleanup();

    void disposicion_data();
    void disposicion();
    void modelo_de_la_cuenta_data();
    void modelo_de_la_cuenta();
    void orden_de_los_sorteos_data();
    void orden_de_los_sorteos();
    void rangos_de_los_sorteos_data();
    void rangos_de_los_sorteos();
    void cuenta_123_por_45_data();
    void cuenta_123_por_45();
    void cuenta_999_por_99();
    void cuenta_99999_por_9999();
    void cuentas_al_azar_resueltas_data();
    void cuentas_al_azar_resueltas();
    void cifras_y_llevadas_mal();
    void llevadas_apagadas_mientras_se_pregunta_una();
    void turno_con_dos_jugadores_data();
    void turno_con_dos_jugadores();
    void premio_al_final_de_una_fila();
    void marcas_fila_a_fila();
    void marcas_con_la_opcion_apagada();
    void opcion_de_marcar_desde_la_ventana_principal_data();
    void opcion_de_marcar_desde_la_ventana_principal();
    void animacion_de_dos_cifras();
    void animacion_de_tres_cifras();
    void animacion_de_cuatro_cifras();
};

void TestMultip::init()
{
    harness::reset();
    // The reward window only where a test asks for it.
    aciertos_para_premio = -1000;
    multip2_aciertos = multip2_fallos = 0;
    multip3_aciertos = multip3_fallos = 0;
    multip4_aciertos = multip4_fallos = 0;
}

void TestMultip::cleanup()
{
    cerrar_cuenta_actual();
}

void TestMultip::disposicion_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("cliente");
    QTest::addColumn<Lista>("tops");   // upper factor, multiplier, rows 1..n, product
    QTest::addColumn<QSize>("digito"); // the cells of rows and product, the multiplier
    QTest::addColumn<Lista>("cajas");  // Tops of the row boxes, then of Memo_res
    QTest::addColumn<QSize>("caja");
    QTest::addColumn<QRect>("caja_llevada");
    QTest::addColumn<int>("top_llevo");
    QTest::addColumn<QRect>("marca");
    QTest::newRow("multip2") << 2 << QSize(540, 383) << Lista{41, 96, 158, 200, 256} << QSize(38, 40)
                             << Lista{153, 197, 253} << QSize(43, 46) << QRect(408, 8, 31, 36) << 15
                             << QRect(250, 40, 38, 40);
    QTest::newRow("multip3") << 3 << QSize(523, 345) << Lista{59, 98, 148, 188, 230, 284} << QSize(38, 37)
                             << Lista{142, 183, 225, 279} << QSize(39, 40) << QRect(405, 24, 31, 35) << 33
                             << QRect(178, 54, 37, 39);
    QTest::newRow("multip4") << 4 << QSize(523, 376) << Lista{59, 98, 148, 185, 222, 259, 310} << QSize(38, 37)
                             << Lista{146, 182, 220, 256, 307} << QSize(39, 40) << QRect(405, 24, 31, 35) << 33
                             << QRect(178, 54, 37, 39);
}

// Every cell of row r at Left U - P(r-1+k), the product's at U - P k, each
// carry label over the digit that receives it; a fresh board's boxes hidden.
void TestMultip::disposicion()
{
    QFETCH(int, n);
    QFETCH(QSize, cliente);
    QFETCH(Lista, tops);
    QFETCH(QSize, digito);
    QFETCH(Lista, cajas);
    QFETCH(QSize, caja);
    QFETCH(QRect, caja_llevada);
    QFETCH(int, top_llevo);
    QFETCH(QRect, marca);
    TableroMultip *t = tablero(n);
    const Medidas m = medidas(n);
    QCOMPARE(t->size(), cliente);
    for (int k = 0; k <= n; ++k)
        QCOMPARE(etiqueta(t, QStringLiteral("Label_") + sufijo(k))->geometry(), QRect(m.u - m.p * k, tops[0], 38, 40));
    for (int r = 1; r <= n; ++r) {
        QCOMPARE(multiplicador(t, r)->geometry(), QRect(QPoint(m.u - m.p * (r - 1), tops[1]), digito));
        for (int k = 0; k <= n + 1; ++k)
            QCOMPARE(celda(t, r, k)->geometry(), QRect(QPoint(m.u - m.p * (r - 1 + k), tops[1 + r]), digito));
        auto *memo = hijo<AnswerBox>(t, QStringLiteral("Memo_res%1").arg(r));
        QCOMPARE(memo->geometry(), QRect(QPoint(m.u - m.p * (r - 1), cajas[r - 1]), caja));
        QCOMPARE(memo->maxLength(), 1);
    }
    for (int k = 0; k <= 2 * n + 1; ++k)
        QCOMPARE(celda_producto(t, k)->geometry(), QRect(QPoint(m.u - m.p * k, tops[2 + n]), digito));
    for (int k = 0; k < n; ++k)
        QCOMPARE(etiqueta(t, QStringLiteral("Label_llevo_") + sufijo(k + 1))->geometry(),
                 QRect(m.llevo[k], top_llevo, 28, 29));
    auto *memo_res = hijo<AnswerBox>(t, QStringLiteral("Memo_res"));
    QCOMPARE(memo_res->geometry(), QRect(QPoint(m.u, cajas[n]), caja));
    QCOMPARE(memo_res->maxLength(), 1);
    QCOMPARE(hijo<AnswerBox>(t, QStringLiteral("Memo_llevo"))->geometry(), caja_llevada);
    QCOMPARE(hijo<Shape>(t, QStringLiteral("Shape_num"))->geometry(), marca);
    QCOMPARE(hijo<Shape>(t, QStringLiteral("Shape_num"))->shape(), Shape::Ellipse);
    // No component past the board's rows.
    QVERIFY(!t->findChild<QLabel *>(QStringLiteral("Label_p%1").arg(n + 1)));
    QVERIFY(!t->findChild<AnswerBox *>(QStringLiteral("Memo_res%1").arg(n + 1)));
    QVERIFY(!t->findChild<QLabel *>(QStringLiteral("Label_res_%1").arg(sufijo(2 * n + 2))));
}

void TestMultip::modelo_de_la_cuenta_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Lista>("sorteos");
    QTest::addColumn<Lista>("factor1");
    QTest::addColumn<Lista>("factor2");
    QTest::addColumn<Tabla>("filas");
    QTest::addColumn<Tabla>("llevadas");
    QTest::addColumn<Lista>("producto");
    QTest::newRow("123 x 45") << 2 << Lista{5, 3, 2, 1, 4} << Lista{3, 2, 1} << Lista{5, 4}
                              << Tabla{{5, 1, 6, -1}, {2, 9, 4, -1}} << Tabla{{1, 1}, {1, -1}}
                              << Lista{5, 3, 5, 5, -1, -1};
    // Multiplier draws 0 and 1 become 2, a top digit 0 becomes 1: nothing carries.
    QTest::newRow("100 x 22") << 2 << Lista{1, 0, 0, 0, 0} << Lista{0, 0, 1} << Lista{2, 2}
                              << Tabla{{0, 0, 2, -1}, {0, 0, 2, -1}} << Tabla{{-1, -1}, {-1, -1}}
                              << Lista{0, 0, 2, 2, -1, -1};
    QTest::newRow("999 x 99") << 2 << Lista{9, 9, 9, 9, 9} << Lista{9, 9, 9} << Lista{9, 9}
                              << Tabla{{1, 9, 9, 8}, {1, 9, 9, 8}} << Tabla{{8, 8}, {8, 8}}
                              << Lista{1, 0, 9, 8, 9, -1};
    QTest::newRow("1000 x 222") << 3 << Lista{2, 0, 0, 0, 0, 2, 2} << Lista{0, 0, 0, 1} << Lista{2, 2, 2}
                                << Tabla{{0, 0, 0, 2, -1}, {0, 0, 0, 2, -1}, {0, 0, 0, 2, -1}}
                                << Tabla{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}
                                << Lista{0, 0, 0, 2, 2, 2, -1, -1};
    // 5 x 9 + 8 = 53: a carry into the top cell of 5.
    QTest::newRow("9995 x 999") << 3 << Lista{9, 5, 9, 9, 9, 9, 9} << Lista{5, 9, 9, 9} << Lista{9, 9, 9}
                                << Tabla{{5, 5, 9, 9, 8}, {5, 5, 9, 9, 8}, {5, 5, 9, 9, 8}}
                                << Tabla{{4, 8, 8}, {4, 8, 8}, {4, 8, 8}}
                                << Lista{5, 0, 0, 5, 8, 9, 9, -1};
    // Both top digits of the four-digit board are floored.
    QTest::newRow("11000 x 2222") << 4 << Lista{0, 0, 0, 0, 0, 0, 1, 0, 1} << Lista{0, 0, 0, 1, 1}
                                  << Lista{2, 2, 2, 2}
                                  << Tabla{{0, 0, 0, 2, 2, -1}, {0, 0, 0, 2, 2, -1}, {0, 0, 0, 2, 2, -1},
                                           {0, 0, 0, 2, 2, -1}}
                                  << Tabla{{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}
                                  << Lista{0, 0, 0, 2, 4, 4, 4, 2, -1, -1};
    QTest::newRow("99999 x 9999") << 4 << Lista{9, 9, 9, 9, 9, 9, 9, 9, 9} << Lista{9, 9, 9, 9, 9}
                                  << Lista{9, 9, 9, 9}
                                  << Tabla{{1, 9, 9, 9, 9, 8}, {1, 9, 9, 9, 9, 8}, {1, 9, 9, 9, 9, 8},
                                           {1, 9, 9, 9, 9, 8}}
                                  << Tabla{{8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}}
                                  << Lista{1, 0, 0, 0, 9, 8, 9, 9, 9, -1};
}

// The drawn exercise in the model and on screen: the factors, the partial
// rows with their carries, the product, and which cells are shown.
void TestMultip::modelo_de_la_cuenta()
{
    QFETCH(int, n);
    QFETCH(Lista, sorteos);
    QFETCH(Lista, factor1);
    QFETCH(Lista, factor2);
    QFETCH(Tabla, filas);
    QFETCH(Tabla, llevadas);
    QFETCH(Lista, producto);
    TableroMultip *t = abrir(n, sorteos);
    const CuentaMultip &c = t->cuenta();
    QVERIFY(harness::edges().draws.isEmpty());
    Lista a_la_vista1, a_la_vista2;
    factores_a_la_vista(t, n, a_la_vista1, a_la_vista2);
    QCOMPARE(a_la_vista1, factor1);
    QCOMPARE(a_la_vista2, factor2);
    for (int k = 0; k <= n; ++k)
        QCOMPARE(c.factor1[k], factor1[k]);
    for (int r = 1; r <= n; ++r) {
        QCOMPARE(c.factor2[r - 1], factor2[r - 1]);
        QCOMPARE(Lista(c.filas[r - 1], c.filas[r - 1] + n + 2), filas[r - 1]);
        QCOMPARE(Lista(c.llevadas[r - 1], c.llevadas[r - 1] + n), llevadas[r - 1]);
        for (int k = 0; k <= n + 1; ++k) {
            QCOMPARE(celda(t, r, k)->text(), QStringLiteral("_"));
            // Only the top cell may be hidden, while the row has none.
            QCOMPARE(celda(t, r, k)->isVisible(), k <= n || filas[r - 1][n + 1] >= 0);
        }
    }
    QCOMPARE(Lista(c.producto, c.producto + 2 * n + 2), producto);
    for (int k = 0; k <= 2 * n + 1; ++k)
        QCOMPARE(celda_producto(t, k)->isVisible(), producto[k] >= 0);
    for (int k = 1; k <= n; ++k)
        QCOMPARE(etiqueta(t, QStringLiteral("Label_llevo_") + sufijo(k))->text(), QString());
    QCOMPARE(c.fila, 1);
    QCOMPARE(c.paso, 1);
    QCOMPARE(tipo_cuenta, t->datos().tipo);
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
}

void TestMultip::orden_de_los_sorteos_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Lista>("limites");
    QTest::newRow("multip2") << 2 << Lista{6, 10, 10, 10, 6};
    QTest::newRow("multip3") << 3 << Lista{6, 10, 10, 10, 10, 6, 6};
    QTest::newRow("multip4") << 4 << Lista{6, 10, 10, 10, 10, 10, 6, 6, 6};
}

// p1, the upper factor from the units, then p2 (, p3 (, p4)); each multiplier
// digit out of tabla_max + 1.
void TestMultip::orden_de_los_sorteos()
{
    QFETCH(int, n);
    QFETCH(Lista, limites);
    tabla_max = 5;
    abrir(n, {});
    QCOMPARE(harness::edges().drawLimits, limites);
}

void TestMultip::rangos_de_los_sorteos_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("piso"); // the first upper-factor digit that is never 0
    for (int n : {2, 3, 4}) {
        for (int maximo : {9, 3})
            QTest::addRow("multip%d hasta %d", n, maximo) << n << maximo << (n == 4 ? 3 : n);
    }
}

// Over many draws of the real generator: the upper factor's top digits are
// 1..9 with 1 twice as often, the others 0..9; every multiplier digit is
// 2..tabla_max with 2 three times as often; the product has 2N or 2N+1 digits.
void TestMultip::rangos_de_los_sorteos()
{
    QFETCH(int, n);
    QFETCH(int, maximo);
    QFETCH(int, piso);
    tabla_max = maximo;
    TableroMultip *t = abrir(n, {});
    const CuentaMultip &c = t->cuenta();
    std::map<int, int> suelos, libres, multiplicadores, cifras_producto;
    {
        const GeneradorReal generador(1000 + n * 10 + maximo);
        for (int i = 0; i < 3000; ++i) {
            t->nueva_cuenta();
            for (int k = 0; k <= n; ++k)
                ++(k >= piso ? suelos : libres)[c.factor1[k]];
            for (int r = 0; r < n; ++r)
                ++multiplicadores[c.factor2[r]];
            int cifras = 0;
            while (cifras < 2 * n + 2 && c.producto[cifras] >= 0)
                ++cifras;
            ++cifras_producto[cifras];
        }
    }
    QCOMPARE(suelos.begin()->first, 1);
    QCOMPARE(suelos.rbegin()->first, 9);
    QCOMPARE(int(suelos.size()), 9);
    double otros = 0;
    for (int d = 2; d <= 9; ++d)
        otros += suelos[d] / 8.0;
    QVERIFY2(suelos[1] > 1.7 * otros && suelos[1] < 2.3 * otros, qPrintable(QString::number(suelos[1] / otros)));
    QCOMPARE(int(libres.size()), 10);
    QCOMPARE(multiplicadores.begin()->first, 2);
    QCOMPARE(multiplicadores.rbegin()->first, maximo);
    QCOMPARE(int(multiplicadores.size()), maximo - 1);
    double demas = 0;
    for (int d = 3; d <= maximo; ++d)
        demas += multiplicadores[d] / double(maximo - 2);
    QVERIFY2(multiplicadores[2] > 2.6 * demas && multiplicadores[2] < 3.4 * demas,
             qPrintable(QString::number(multiplicadores[2] / demas)));
    QCOMPARE(cifras_producto.size(), std::size_t(2));
    QCOMPARE(cifras_producto.begin()->first, 2 * n);
    QCOMPARE(cifras_producto.rbegin()->first, 2 * n + 1);
}

void TestMultip::cuenta_123_por_45_data()
{
    QTest::addColumn<int>("llevadas");
    QTest::addColumn<QString>("hasta_la_ultima_de_la_fila1");
    QTest::addColumn<QStringList>("llevo_a_la_vista");
    QTest::addColumn<QString>("resto");
    QTest::newRow("con llevadas") << 1 << "1:462:5 L:408:1 1:402:1 L:347:1" << QStringList{"1", "1"}
                                  << "1:342:6 2:402:2 L:408:1 2:342:9 2:282:4 P:462:5 P:402:3 P:342:5 P:282:5";
    QTest::newRow("sin llevadas") << 0 << "1:462:5 1:402:1" << QStringList{"", ""}
                                  << "1:342:6 2:402:2 2:342:9 2:282:4 P:462:5 P:402:3 P:342:5 P:282:5";
}

void TestMultip::cuenta_123_por_45()
{
    QFETCH(int, llevadas);
    QFETCH(QString, hasta_la_ultima_de_la_fila1);
    QFETCH(QStringList, llevo_a_la_vista);
    QFETCH(QString, resto);
    editar_llevadas = llevadas;
    multip2_aciertos = 7;
    TableroMultip *t = abrir(2, {5, 3, 2, 1, 4});
    QCOMPARE(teclear(t, guion(hasta_la_ultima_de_la_fila1)), QString());
    // The carries stay written until the row ends.
    QCOMPARE((QStringList{Form_multip2->ui.Label_llevo_d->text(), Form_multip2->ui.Label_llevo_c->text()}),
             llevo_a_la_vista);
    QCOMPARE((QStringList{celda(t, 1, 0)->text(), celda(t, 1, 1)->text(), celda(t, 1, 2)->text()}),
             (QStringList{"5", "1", "_"}));
    const Guion g = guion(resto);
    QCOMPARE(teclear(t, g.mid(0, 1)), QString());
    QCOMPARE(Form_multip2->ui.Label_llevo_d->text(), QString());
    QCOMPARE(Form_multip2->ui.Label_llevo_c->text(), QString());
    QCOMPARE(celda(t, 1, 2)->text(), QStringLiteral("6"));
    QVERIFY(!celda(t, 1, 3)->isVisible());
    QCOMPARE(premios(), 1);
    QCOMPARE(teclear(t, g.mid(1, g.size() - 2)), QString());
    QCOMPARE((QStringList{celda(t, 2, 0)->text(), celda(t, 2, 1)->text(), celda(t, 2, 2)->text()}),
             (QStringList{"2", "9", "4"}));
    QCOMPARE((QStringList{celda_producto(t, 0)->text(), celda_producto(t, 1)->text(), celda_producto(t, 2)->text(),
                          celda_producto(t, 3)->text()}),
             (QStringList{"5", "3", "5", "_"}));
    QCOMPARE(premios(), 2);

    // The product's fourth digit is its last: a new exercise starts.
    harness::edges().draws = {3, 9, 8, 7, 6};
    QCOMPARE(teclear(t, g.mid(g.size() - 1)), QString());
    QCOMPARE(multip2_aciertos, 17);
    QCOMPARE(multip2_fallos, 0);
    QCOMPARE(Form_multip2->ui.Label_aciertos->text(), QStringLiteral("17"));
    QCOMPARE(puntos_jugadores[1].puntuacion, 20);
    QCOMPARE(resultados[0].aciertos[cat_2cifras], 10);
    QCOMPARE(premios(), 3);
    QCOMPARE(multip2_factor1[2] * 100 + multip2_factor1[1] * 10 + multip2_factor1[0], 789);
    QCOMPARE(celda_producto(t, 0)->text(), QStringLiteral("_"));
    QCOMPARE(teclear(t, guion("1:462:7")), QString());
}

// Each row asks its top cell; the product has five digits, so Label_res_cm is
// never asked.
void TestMultip::cuenta_999_por_99()
{
    TableroMultip *t = abrir(2, {9, 9, 9, 9, 9});
    const Guion g = guion("1:462:1 L:408:8 1:402:9 L:347:8 1:342:9 1:282:8 "
                          "2:402:1 L:408:8 2:342:9 L:347:8 2:282:9 2:222:8 "
                          "P:462:1 P:402:0 P:342:9 P:282:8 P:222:9");
    QCOMPARE(teclear(t, g.mid(0, g.size() - 1)), QString());
    QVERIFY(celda(t, 1, 3)->isVisible() && celda(t, 2, 3)->isVisible());
    QCOMPARE(celda(t, 2, 3)->text(), QStringLiteral("8"));
    QVERIFY(celda_producto(t, 4)->isVisible());
    QVERIFY(!celda_producto(t, 5)->isVisible());
    QCOMPARE(teclear(t, g.mid(g.size() - 1)), QString());
    QCOMPARE(multip2_aciertos, 13);
    QCOMPARE(premios(), 3);
    QCOMPARE(t->cuenta().fila, 1);
    QCOMPARE(t->cuenta().paso, 1);
}

// The largest exercise: every column carries 8, the product has nine digits,
// the row boxes walk as far as 120 and the product box down to 120.
void TestMultip::cuenta_99999_por_9999()
{
    TableroMultip *t = abrir(4, {9, 9, 9, 9, 9, 9, 9, 9, 9});
    const Guion g = resolver(4, {9, 9, 9, 9, 9}, {9, 9, 9, 9}, true);
    Lista fila4, producto;
    for (const Tecla &tecla : g) {
        if (tecla.caja == QLatin1String("4"))
            fila4 << tecla.left;
        if (tecla.caja == QLatin1String("P"))
            producto << tecla.left;
    }
    QCOMPARE(fila4, (Lista{320, 280, 240, 200, 160, 120}));
    QCOMPARE(producto, (Lista{440, 400, 360, 320, 280, 240, 200, 160, 120}));
    QCOMPARE(teclear(t, g.mid(0, g.size() - 1)), QString());
    QCOMPARE(celda_producto(t, 7)->text(), QStringLiteral("9"));
    QVERIFY(celda_producto(t, 8)->isVisible());
    QVERIFY(!Form_multip4->ui.Label_res_ummm->isVisible());
    QCOMPARE(multip4_producto[9], -1);
    QCOMPARE(teclear(t, g.mid(g.size() - 1)), QString());
    QCOMPARE(multip4_aciertos, 4 * 6 + 9);
    QCOMPARE(puntos_jugadores[1].puntuacion, 2 * (4 * 6 + 9));
    QCOMPARE(resultados[0].aciertos[cat_3_4cifras], 4 * 6 + 9);
    QCOMPARE(premios(), 5);
}

void TestMultip::cuentas_al_azar_resueltas_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("llevadas");
    for (int n : {2, 3, 4}) {
        QTest::addRow("multip%d con llevadas", n) << n << 1;
        QTest::addRow("multip%d sin llevadas", n) << n << 0;
    }
}

// Drawn exercises solved as on paper: every cell asked in its place, one hit
// per cell, one reward per row and per product.
void TestMultip::cuentas_al_azar_resueltas()
{
    QFETCH(int, n);
    QFETCH(int, llevadas);
    editar_llevadas = llevadas;
    setRandomSeed(77 + n);
    TableroMultip *t = abrir(n, {});
    for (int cuenta = 1; cuenta <= 6; ++cuenta) {
        Lista factor1, factor2;
        factores_a_la_vista(t, n, factor1, factor2);
        const Guion g = resolver(n, factor1, factor2, llevadas);
        const int32_t antes = aciertos_de(n);
        const int celdas = int(std::count_if(g.begin(), g.end(), [](const Tecla &k) { return k.caja != "L"; }));
        QCOMPARE(teclear(t, g), QString());
        QCOMPARE(aciertos_de(n) - antes, celdas);
        QCOMPARE(premios(), cuenta * (n + 1));
    }
    QCOMPARE(harness::edges().messages.size(), 0);
    QCOMPARE(resultados[0].fallos[n == 2 ? cat_2cifras : cat_3_4cifras], 0);
}

// A wrong digit stays in its box while the wrong-answer window shows, then the
// same cell is asked again; a carried digit typed right, two wrong carries and
// the right one give one hit and two misses; a wrong product digit is a miss.
void TestMultip::cifras_y_llevadas_mal()
{
    TableroMultip *t = abrir(2, {5, 3, 2, 1, 4});
    auto *fila1 = Form_multip2->ui.Memo_res1;
    QString en_el_aviso;
    QStringList sonidos_en_el_aviso;
    int32_t fallos_en_el_aviso = -1;
    harness::onNextModal([&](QWidget *modal) {
        if (modal == Form_aviso_error) {
            en_el_aviso = fila1->text();
            sonidos_en_el_aviso = harness::edges().sounds;
            fallos_en_el_aviso = multip2_fallos;
        }
        Form_aviso_error->Close();
    });
    QTest::keyClick(fila1, '7');
    QCOMPARE(en_el_aviso, QStringLiteral("7"));
    QCOMPARE(sonidos_en_el_aviso, (QStringList{"tecla", "fallo_numero"}));
    QCOMPARE(fallos_en_el_aviso, 0);
    QCOMPARE(multip2_fallos, 1);
    QCOMPARE(Form_multip2->ui.Label_fallos->text(), QStringLiteral("1"));
    QCOMPARE(puntos_jugadores[1].puntuacion, -1);
    QCOMPARE(celda(t, 1, 0)->text(), QStringLiteral("_"));
    QCOMPARE(teclear(t, guion("1:462:5")), QString());

    const int32_t aciertos = multip2_aciertos;
    for (char mala : {'2', '9'}) {
        responder_aviso();
        QCOMPARE(teclear(t, {{"L", 408, mala}}), QString());
    }
    QCOMPARE(Form_multip2->ui.Label_llevo_d->text(), QString());
    QCOMPARE(teclear(t, guion("L:408:1 1:402:1")), QString());
    QCOMPARE(multip2_aciertos - aciertos, 1);
    QCOMPARE(multip2_fallos, 3);
    QCOMPARE(resultados[0].fallos[cat_2cifras], 3);
    QCOMPARE(resultados[0].aciertos[cat_2cifras], 1);
    QCOMPARE(puntos_jugadores[1].puntuacion, -1);

    QCOMPARE(teclear(t, guion("L:347:1 1:342:6 2:402:2 L:408:1 2:342:9 2:282:4 P:462:5")), QString());
    responder_aviso();
    QCOMPARE(teclear(t, {{"P", 402, '8'}}), QString());
    QCOMPARE(multip2_fallos, 4);
    QCOMPARE(celda_producto(t, 1)->text(), QStringLiteral("_"));
    QCOMPARE(teclear(t, guion("P:402:3 P:342:5 P:282:5")), QString());
    QCOMPARE(multip2_aciertos - aciertos, 10);
    QCOMPARE(puntos_jugadores[1].puntuacion, 20 - 4);
}

// A carry once asked is asked until it is right; the next one is not asked.
void TestMultip::llevadas_apagadas_mientras_se_pregunta_una()
{
    TableroMultip *t = abrir(2, {5, 3, 2, 1, 4});
    QCOMPARE(teclear(t, guion("1:462:5")), QString());
    Form_menu->ui.Editarvisualizarlasquemellevo->trigger();
    QCOMPARE(editar_llevadas, 0);
    responder_aviso();
    QCOMPARE(teclear(t, guion("L:408:3")), QString());
    QCOMPARE(teclear(t, guion("L:408:1 1:402:1")), QString());
    QCOMPARE(Form_multip2->ui.Label_llevo_d->text(), QStringLiteral("1"));
    QCOMPARE(Form_multip2->ui.Label_llevo_c->text(), QString());
    QCOMPARE(teclear(t, guion("1:342:6 2:402:2 2:342:9")), QString());
    QCOMPARE(multip2_aciertos, 5);
    QCOMPARE(multip2_fallos, 1);
    Form_menu->ui.Editarvisualizarlasquemellevo->trigger();
    QCOMPARE(editar_llevadas, 1);
}

void TestMultip::turno_con_dos_jugadores_data()
{
    QTest::addColumn<int>("automatico");
    QTest::addColumn<Lista>("turnos"); // after row 1, row 2 and the product
    QTest::addColumn<int>("puntos1");
    QTest::addColumn<int>("puntos2");
    QTest::newRow("automático") << 1 << Lista{2, 1, 2} << 6 + 8 << 6;
    QTest::newRow("manual") << 0 << Lista{1, 1, 1} << 20 << 0;
}

// The turn passes after each row and after the product, and each digit's
// points go to whoever has the turn when it is judged.
void TestMultip::turno_con_dos_jugadores()
{
    QFETCH(int, automatico);
    QFETCH(Lista, turnos);
    QFETCH(int, puntos1);
    QFETCH(int, puntos2);
    num_jugadores = 2;
    poner_nombre_jugador(2, QStringLiteral("Ana"));
    cambio_turno_auto = automatico;
    TableroMultip *t = abrir(2, {5, 3, 2, 1, 4});
    Lista vistos;
    for (const char *parte : {"1:462:5 L:408:1 1:402:1 L:347:1 1:342:6", "2:402:2 L:408:1 2:342:9 2:282:4",
                              "P:462:5 P:402:3 P:342:5 P:282:5"}) {
        QCOMPARE(teclear(t, guion(QString::fromLatin1(parte))), QString());
        vistos << jugador_actual;
    }
    QCOMPARE(vistos, turnos);
    QCOMPARE(puntos_jugadores[1].puntuacion, puntos1);
    QCOMPARE(puntos_jugadores[2].puntuacion, puntos2);
    QCOMPARE(resultados[0].aciertos[cat_2cifras] + resultados[1].aciertos[cat_2cifras], 10);
}

// The fifth reward at a row end opens the reward window; only once it has
// been closed does the turn pass and the next row's box show. The clock
// starts again only with the next exercise.
void TestMultip::premio_al_final_de_una_fila()
{
    num_jugadores = 2;
    poner_nombre_jugador(2, QStringLiteral("Ana"));
    aciertos_para_premio = 4;
    TableroMultip *t = abrir(2, {5, 3, 2, 1, 4});
    QCOMPARE(teclear(t, guion("1:462:5 L:408:1 1:402:1 L:347:1")), QString());
    bool premio = false;
    int32_t turno_en_el_premio = 0;
    bool fila2_en_el_premio = true;
    harness::onNextModal([&](QWidget *modal) {
        premio = modal == Form_Acierto;
        turno_en_el_premio = jugador_actual;
        fila2_en_el_premio = Form_multip2->ui.Memo_res2->isVisible();
        Form_Acierto->Close();
    });
    QCOMPARE(teclear(t, guion("1:342:6")), QString());
    QVERIFY(premio);
    QCOMPARE(turno_en_el_premio, 1);
    QVERIFY(!fila2_en_el_premio);
    QCOMPARE(jugador_actual, 2);
    // The reward's 20 points for everyone; the clock stops for the rest of the exercise.
    QCOMPARE(puntos_jugadores[1].puntuacion, 6 + 20);
    QCOMPARE(puntos_jugadores[2].puntuacion, 20);
    QCOMPARE(teclear(t, guion("2:402:2")), QString());
    QCOMPARE(puntos_jugadores[2].puntuacion, 20); // the carry of row 2 is still asked
    QCOMPARE(teclear(t, guion("L:408:1")), QString());
    QCOMPARE(puntos_jugadores[2].puntuacion, 22);
    QCOMPARE(teclear(t, guion("2:342:9 2:282:4 P:462:5 P:402:3 P:342:5")), QString());
    QCOMPARE(reloj_activo, 0);
    QCOMPARE(teclear(t, guion("P:282:5")), QString());
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
}

// The frame over the upper-factor digit being multiplied, the yellow digit of
// the row being worked; all black after the last row, the frame out of view.
void TestMultip::marcas_fila_a_fila()
{
    TableroMultip *t = abrir(2, {5, 3, 2, 1, 4});
    auto colores = [t] { return QList<QColor>{color_de(multiplicador(t, 1)), color_de(multiplicador(t, 2))}; };
    QCOMPARE(colores(), (QList<QColor>{amarillo, negro}));
    QCOMPARE(marca_left(t), digito_left(t, 0));
    QCOMPARE(teclear(t, guion("1:462:5")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 0)); // not before the carry is right
    QCOMPARE(teclear(t, guion("L:408:1")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 1));
    QCOMPARE(teclear(t, guion("1:402:1 L:347:1")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 2));
    QCOMPARE(teclear(t, guion("1:342:6")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 0));
    QCOMPARE(colores(), (QList<QColor>{negro, amarillo}));
    QCOMPARE(teclear(t, guion("2:402:2 L:408:1 2:342:9")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 2));
    QCOMPARE(teclear(t, guion("2:282:4")), QString());
    QCOMPARE(marca_left(t), -100);
    QCOMPARE(colores(), (QList<QColor>{negro, negro}));
    QCOMPARE(teclear(t, guion("P:462:5 P:402:3")), QString());
    QCOMPARE(marca_left(t), -100);
    QCOMPARE(teclear(t, guion("P:342:5 P:282:5")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 0));
    QCOMPARE(colores(), (QList<QColor>{amarillo, negro}));
}

// Off at the start: all black and the frame where it was. Off during an
// exercise: the row ends keep the colours, the last row still blackens them
// all, and the frame still moves from digit to digit.
void TestMultip::marcas_con_la_opcion_apagada()
{
    marcar_activos = 0;
    Form_multip3->ui.Shape_num->move(178, 54);
    TableroMultip *t = abrir(3, {2, 1, 1, 1, 1, 3, 4});
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(color_de(multiplicador(t, r)), negro);
    QCOMPARE(marca_left(t), 178);
    QCOMPARE(teclear(t, guion("1:440:2")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 1));

    marcar_activos = 1;
    t = abrir(3, {2, 1, 1, 1, 1, 3, 4});
    marcar_activos = 0;
    QCOMPARE(teclear(t, guion("1:440:2 1:400:2 1:360:2 1:320:2")), QString());
    QCOMPARE(marca_left(t), digito_left(t, 0));
    QCOMPARE(color_de(multiplicador(t, 1)), amarillo);
    QCOMPARE(color_de(multiplicador(t, 2)), negro);
    QCOMPARE(teclear(t, guion("2:400:3 2:360:3 2:320:3 2:280:3 3:360:4 3:320:4 3:280:4")), QString());
    QCOMPARE(color_de(multiplicador(t, 1)), amarillo);
    QCOMPARE(teclear(t, guion("3:240:4")), QString());
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(color_de(multiplicador(t, r)), negro);
    QCOMPARE(marca_left(t), -100);
}

void TestMultip::opcion_de_marcar_desde_la_ventana_principal_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("multip2") << 2;
    QTest::newRow("multip3") << 3;
    QTest::newRow("multip4") << 4;
}

// The main window's option shows or hides the open board's marking at once;
// on the product row it leaves the multiplier digits alone.
void TestMultip::opcion_de_marcar_desde_la_ventana_principal()
{
    QFETCH(int, n);
    QAction *opcion = Form_menu->ui.Marcarlosnumerosactivos;
    TableroMultip *t = abrir(n, {9, 9, 9, 9, 9, 9, 9, 9, 9});
    Shape *marca = hijo<Shape>(t, QStringLiteral("Shape_num"));
    QVERIFY(marca->isVisible());
    opcion->trigger();
    QCOMPARE(marcar_activos, 0);
    QVERIFY(!marca->isVisible());
    QCOMPARE(color_de(multiplicador(t, 1)), negro);
    opcion->trigger();
    QVERIFY(marca->isVisible());
    QCOMPARE(color_de(multiplicador(t, 1)), amarillo);

    // On to the product row.
    Lista factor1, factor2;
    factores_a_la_vista(t, n, factor1, factor2);
    const Guion g = resolver(n, factor1, factor2, true);
    const auto producto = std::find_if(g.begin(), g.end(), [](const Tecla &k) { return k.caja == "P"; });
    QCOMPARE(teclear(t, Guion(g.begin(), producto)), QString());
    QCOMPARE(t->cuenta().fila, n + 1);
    opcion->trigger();
    QVERIFY(!marca->isVisible());
    opcion->trigger();
    QVERIFY(marca->isVisible());
    for (int r = 1; r <= n; ++r)
        QCOMPARE(color_de(multiplicador(t, r)), negro);
    // Hidden by the option, the frame stays hidden through new exercises.
    opcion->trigger();
    abrir(n, {});
    QVERIFY(!marca->isVisible());
    opcion->trigger();
    QVERIFY(marca->isVisible());
}

// The runner: out of view until a right answer, one pass per answer, while
// the ground strip runs as long as the board is open.
void TestMultip::animacion_de_dos_cifras()
{
    editar_llevadas = 0;
    TableroMultip *t = abrir(2, {5, 3, 2, 1, 4});
    AnimatedPicture *corre = Form_multip2->ui.GIFImage1;
    AnimatedPicture *suelo = Form_multip2->ui.GIFImage2;
    QCOMPARE(corre->y(), 400);
    QVERIFY(!corre->animate());
    QVERIFY(suelo->animate());
    QCOMPARE(teclear(t, guion("1:462:5")), QString());
    QCOMPARE(corre->geometry(), QRect(45, 355, 424, 20));
    QVERIFY(corre->animate());
    const int cuadro = corre->currentFrame();
    QCOMPARE(teclear(t, guion("1:402:1")), QString());
    QCOMPARE(corre->currentFrame(), cuadro); // the pass goes on
    emit corre->wrapped();
    QCOMPARE(corre->y(), 400);
    QVERIFY(!corre->animate());
    QVERIFY(suelo->animate());
    QCOMPARE(teclear(t, guion("1:342:6")), QString());
    QVERIFY(corre->animate());
    Form_multip2->Close();
    QVERIFY(!corre->animate());
    QVERIFY(!suelo->animate());
}

// Runs unseen; a right answer shows it until the pass after more than ten.
void TestMultip::animacion_de_tres_cifras()
{
    editar_llevadas = 0;
    multip3_vueltas_gif = 0;
    TableroMultip *t = abrir(3, {2, 1, 1, 1, 1, 3, 4});
    AnimatedPicture *gif = Form_multip3->ui.GIFImage1;
    QVERIFY(!gif->isVisible());
    QVERIFY(gif->animate());
    QCOMPARE(teclear(t, guion("1:440:2")), QString());
    QVERIFY(gif->isVisible());
    for (int i = 0; i < 11; ++i)
        emit gif->wrapped();
    QCOMPARE(multip3_vueltas_gif, 11);
    QVERIFY(gif->isVisible());
    emit gif->wrapped();
    QVERIFY(!gif->isVisible());
    QCOMPARE(multip3_vueltas_gif, 0);
    QVERIFY(gif->animate());
    emit gif->wrapped();
    Form_multip3->Close();
    QVERIFY(!gif->animate());
    QCOMPARE(multip3_vueltas_gif, 1);
}

// Always in view; a right answer claps three passes and an answer during them
// does not lengthen them.
void TestMultip::animacion_de_cuatro_cifras()
{
    editar_llevadas = 0;
    multip4_vueltas_gif = 0;
    TableroMultip *t = abrir(4, {2, 1, 1, 1, 1, 1, 3, 4, 5});
    AnimatedPicture *manos = Form_multip4->ui.GIFImage1;
    QVERIFY(manos->isVisible());
    QVERIFY(!manos->animate());
    QCOMPARE(teclear(t, guion("1:440:2")), QString());
    QVERIFY(manos->animate());
    emit manos->wrapped();
    QCOMPARE(teclear(t, guion("1:400:2")), QString());
    emit manos->wrapped();
    QVERIFY(manos->animate());
    emit manos->wrapped();
    QVERIFY(!manos->animate());
    QCOMPARE(multip4_vueltas_gif, 0);
    QCOMPARE(teclear(t, guion("1:360:2")), QString());
    emit manos->wrapped();
    Form_multip4->Close();
    QVERIFY(!manos->animate());
    QCOMPARE(multip4_vueltas_gif, 1);
}

CIFROLIA_TEST_MAIN(TestMultip)
#include "test_multip.moc"
