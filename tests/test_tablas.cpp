// The times-table drill played as a child would: its window and menus, the
// tables each mode draws, the order of the questions, the judging once the
// typed product is long enough, the end of a table (warning, reward,
// advance, repetition, turn) and the totals.

#include "support/harness.h"

#include "boards/tablas.h"
#include "platform/animatedpicture.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

using Lista = QList<int>;

namespace {

// Colour of a product not missed so far in the current table.
const QColor azul(0, 0, 255);
// Colour after the first miss. It stays even when the right product is written, until the next
// table resets it.
const QColor rojo(255, 0, 0);

Ui::TForm_tablas &ui()
{
    return Form_tablas->ui;
}

// Finds a menu item by object name. A wrong name aborts the run with a message, so callers can use
// the result without checking for null.
QAction *item(const QString &nombre)
{
    auto *a = Form_tablas->findChild<QAction *>(nombre);
    if (!a)
        qFatal("Form_tablas has no %s", qPrintable(nombre));
    return a;
}

QAction *item_tabla(int n)
{
    return item(QStringLiteral("Tabladel%1").arg(n));
}

// The label that receives the product of q, for q from 0 to 10. It returns null outside that
// range, and callers do not check.
QLabel *producto(int q)
{
    return Form_tablas->findChild<QLabel *>(QStringLiteral("Label_r%1").arg(q));
}

QLabel *fila(int q)
{
    return Form_tablas->findChild<QLabel *>(QStringLiteral("Label_%1").arg(q));
}

QColor color_de(const QWidget *w)
{
    // WindowText is the palette role in which a label draws its text.
    return w->palette().color(QPalette::WindowText);
}

// Where the product of q is written: two columns of result labels.
QPoint sitio(int q)
{
    // Rows are 32 pixels apart. The left column holds 0 to 4 starting at y 56, the right one 5 to
    // 10 starting at y 24: q 3 is at (176, 152) and q 7 at (424, 88).
    return q < 5 ? QPoint(176, 56 + 32 * q) : QPoint(424, 24 + 32 * (q - 5));
}

// The multiplier whose product the answer box is over, or -1.
int preguntado()
{
    // The program moves one answer box over the product it asks for, so the position of the box is
    // the question. Tests read it here instead of relying on internal state.
    for (int q = 0; q <= 10; ++q) {
        if (ui().Edit_res->pos() == sitio(q))
            return q;
    }
    return -1;
}

// Sends one key per character, and each key is fully handled before the next. If a character
// completes the right product, the box has already moved on when the following one arrives, so
// type one product per call.
void teclear(const QString &texto)
{
    for (QChar c : texto)
        QTest::keyClick(ui().Edit_res, c.toLatin1());
}

void borrar(int veces)
{
    for (int i = 0; i < veces; ++i)
        QTest::keyClick(ui().Edit_res, Qt::Key_Backspace);
}

// A wrong number as long as the right one: its last digit changed.
QString equivocado(int producto)
{
    // The length must stay the same, because the drill judges a number once it has as many digits
    // as the product. Examples: 24 gives 25, 0 gives 1, and 9 gives 0 through the modulo.
    QString t = QString::number(producto);
    t.back() = QChar(u'0' + (t.back().digitValue() + 1) % 10);
    return t;
}

// Misses on the product asked now, each typed and erased again.
void fallar(int n, int veces)
{
    // Computed once, since a miss does not move the question. The multiplier must be visible, or
    // preguntado() returns -1.
    const QString malo = equivocado(n * preguntado());
    for (int i = 0; i < veces; ++i) {
        teclear(malo);
        // Erasing passes through shorter numbers that are not judged, and ends with an empty box,
        // so each round adds exactly one miss: for 24, "25" is a miss, then "2" and "" are not.
        borrar(malo.size());
    }
}

// The eleven products of table n, with the misses on the first one; returns
// the multipliers in the order they were asked.
Lista resolver(int n, int fallos = 0)
{
    Lista orden;
    fallar(n, fallos);
    for (int i = 0; i < 11; ++i) {
        const int q = preguntado();
        orden << q;
        // Stops as soon as the box is not over a row, not empty or not focused, rather than typing
        // blindly. The order returned up to there shows where it went wrong, with -1 if no row was
        // asked.
        if (q < 0 || !ui().Edit_res->text().isEmpty() || Form_tablas->focusWidget() != ui().Edit_res)
            return orden;
        // The eleventh product ends the table inside this call. A table with no misses or more
        // than three opens a modal window there, so the caller must have set harness::onNextModal
        // beforehand.
        teclear(QString::number(n * q));
    }
    return orden;
}

// Passed to harness::onNextModal to dismiss the reward or warning window. The cast is unchecked:
// the modal widget must be a Form.
void cerrar_modal(QWidget *modal)
{
    static_cast<Form *>(modal)->Close();
}

// The drill opened from the main window, the draws scripted.
void abrir(const Lista &sorteos = {})
{
    // Set before the trigger, because opening the window draws a table at once, followed by the
    // order of its questions. The first number scripted is therefore the table.
    harness::edges().draws = sorteos;
    Form_menu->ui.m_tablas->trigger();
    QApplication::setActiveWindow(Form_tablas);
}

// The drill open on table n, asked from x 0 up.
void abrir_tabla(int n)
{
    // Each of the three steps starts a new table; the last one fixes the order, so the first
    // question is x 0. The recorded draws are cleared so that a test sees just those it causes
    // itself.
    abrir();
    item_tabla(n)->trigger();
    item(QStringLiteral("Preguntarenordencreciente1"))->trigger();
    harness::edges().drawLimits.clear();
}

// Adds a second player to the one the harness provides, so that a passed turn can be seen as
// jugador_actual going from 1 to 2.
void dos_jugadores()
{
    num_jugadores = 2;
    poner_nombre_jugador(2, QStringLiteral("Berta"));
    jugador_actual = 1;
}

// The drill's options and marks as at program start.
void restablecer_tablas()
{
    // The board is closed first, so that the changes below do not act on a table in progress.
    cerrar_cuenta_actual();
    tablas_repetir = 1;
    tablas_avanzar = 1;
    tablas_cambio_turno = turno_por_tabla;
    tablas_modo = modo_hasta_maximo;
    tablas_orden = orden_al_azar;
    tablas_usadas.fill(0);
    // Index 0 starts out marked, which keeps it from being drawn in the two modes that use marks.
    // The counter below stays at 0, as this preset is not a draw.
    tablas_usadas[0] = 1;
    tablas_usadas_cuenta = 0;
    tablas_errores_tabla = 0;
    tablas_vueltas_gif = 0;
    // setChecked() changes the mark without emitting triggered(), so restoring the menus does not
    // start a new table.
    for (const auto &[accion, modo] : Form_tablas->modos())
        accion->setChecked(modo == modo_hasta_maximo);
    for (const char *nombre : {"Cambiojugadorentabla", "Preguntaralazar1", "Repetirmismatablasimsdetresfallos1",
                               "Avanzartablasiguientesiningnfallo1"})
        item(QString::fromLatin1(nombre))->setChecked(true);
    for (const char *nombre : {"Cambiojugadorennumero", "Preguntarenordencreciente1", "Preguntarenordendecreciente1"})
        item(QString::fromLatin1(nombre))->setChecked(false);
    // Triggered rather than set, because the command also enables the two turn items again after a
    // test has switched to the manual change.
    Form_menu->ui.Cambiodeturnojugadoresautomtico1->trigger();
    ui().GIFImage1->setAnimate(false);
}

// One expected menu entry. An empty nombre stands for a separator, whose other fields are not
// compared.
struct Item
{
    QString nombre, texto, pista;
    bool marcado;
};

} // namespace

class TestTablas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    // The drill keeps its options in globals that outlive a test, so they are restored before each
    // row as well as the harness state.
    void init()
    {
        restablecer_tablas();
        harness::reset();
    }
    // Also runs when a check has failed halfway, so a table left open does not stay behind.
    void cleanup() { restablecer_tablas(); }

    // Must remain the first test. Qt Test runs the slots in the order of declaration, and
    // restablecer_tablas() does not restore tablas_primera_vez, which is checked here.
    void ventana_y_estado_inicial();
    void menus();
    void opciones_de_configurar();
    void tabla_al_abrir();
    void orden_de_las_preguntas_data();
    void orden_de_las_preguntas();
    void juicio_al_tener_todas_las_cifras();
    void fin_de_tabla_data();
    void fin_de_tabla();
    void animacion_tras_tabla_sin_fallos();
    void avance_y_repeticion_data();
    void avance_y_repeticion();
    void avance_desde_la_tabla_15();
    void modo_hasta_10_sin_repetir();
    void modos_10_y_20_comparten_marcas();
    void modo_hasta_el_maximo();
    void cambio_de_turno_data();
    void cambio_de_turno();
    void cambio_de_tabla_con_muchos_fallos();
    void totales_y_reinicio();
    void cerrar_el_tablero();
};

void TestTablas::ventana_y_estado_inicial()
{
    // Before anything else ran: the state at program start.
    QCOMPARE(tablas_primera_vez, 1);
    QCOMPARE(tablas_repetir, 1);
    QCOMPARE(tablas_avanzar, 1);
    QCOMPARE(tablas_cambio_turno, 2);
    QCOMPARE(tablas_modo, 100);
    QCOMPARE(tablas_orden, 0);
    // The braces set the first element and leave the other eleven at 0, so just index 0 is marked.
    QCOMPARE(tablas_usadas, (std::array<int32_t, 12>{1}));
    QCOMPARE(tablas_usadas_cuenta, 0);

    QCOMPARE(Form_tablas->windowTitle(), QStringLiteral("Tablas de multiplicar"));
    QCOMPARE(Form_tablas->clientWidth(), 549);
    QCOMPARE(Form_tablas->clientHeight(), 316);
    const Qt::WindowFlags flags = Form_tablas->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    // The system menu's Close is its close box; no minimise or maximise box.
    QVERIFY((flags & Qt::WindowCloseButtonHint) && !(flags & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(Form_tablas->centralWidget()->palette().color(QPalette::Window), QColor(187, 221, 255));

    QCOMPARE(ui().Image1->geometry(), QRect(0, 0, 513, 313));
    QVERIFY(!ui().Image1->pixmap().isNull());
    QCOMPARE(ui().Label_tabla->geometry(), QRect(16, 12, 289, 33));
    const QFont titulo = ui().Label_tabla->font();
    QVERIFY(titulo.bold() && titulo.italic() && titulo.underline());
    QCOMPARE(titulo.pixelSize(), 24);
    QCOMPARE(color_de(ui().Label_tabla), QColor(0, 128, 0));
    for (int q = 0; q <= 10; ++q) {
        const int izquierda = q < 5 ? 40 : 288;
        // The question sits to the left of its product on the same row: 40 + 129 = 169, then the
        // product at 176; on the right 288 + 129 = 417, then 424.
        QCOMPARE(fila(q)->geometry(), QRect(izquierda, sitio(q).y(), 129, 30));
        QVERIFY(fila(q)->alignment() & Qt::AlignRight);
        QCOMPARE(fila(q)->font().pixelSize(), 27);
        QCOMPARE(producto(q)->geometry(), QRect(sitio(q), QSize(65, 30)));
    }
    QCOMPARE(ui().Edit_res->size(), QSize(52, 33));
    // Three digits are enough for the largest product, 20 x 10 = 200.
    QCOMPARE(ui().Edit_res->maxLength(), 3);
    QCOMPARE(ui().Edit_res->toolTip(), QStringLiteral("Haz clic con el ratón si no está el cursor"));
    QCOMPARE(ui().Edit_res->palette().color(QPalette::Base), QColor(0, 255, 255));
    QCOMPARE(ui().GIFImage1->geometry(), QRect(510, 0, 41, 400));
    QVERIFY(!ui().GIFImage1->animate());

    auto *errores = Form_tablas->findChild<QGroupBox *>(QStringLiteral("GroupBox3"));
    QVERIFY(errores);
    QCOMPARE(errores->title(), QStringLiteral(" Errores en esta tabla:  "));
    QCOMPARE(errores->toolTip(), QStringLiteral("Errores cometidos en la tabla actual"));
    QCOMPARE(ui().Label_er_tabla->parentWidget(), errores);
    QCOMPARE(color_de(ui().Label_er_tabla), QColor(128, 0, 0));
    for (QWidget *w : {static_cast<QWidget *>(errores), ui().Label_aciertos->parentWidget(),
                       ui().Label_fallos->parentWidget()})
        QCOMPARE(w->parentWidget(), ui().Panel1);
}

void TestTablas::menus()
{
    QCOMPARE(ui().Tablas1->title(), QStringLiteral("&Tablas"));
    QCOMPARE(ui().Tablas1->menuAction()->statusTip(), QStringLiteral("Elegir tabla o rango de tablas para jugar"));
    QCOMPARE(ui().Configurar1->title(), QStringLiteral("&Configurar"));
    // The expected menu in display order, compared entry by entry further down. The (9) in the
    // first text is the default highest table.
    QList<Item> tablas{
        {"Hastanummaximo", "Al azar, hasta la ta&bla del número máximo (9)",
         "El programa elige una tabla cada vez, al azar, desde la tabla del 1 hasta la del número máximo "
         "establecido en menú principal",
         true},
        {"Todashasta10", "Al &azar, hasta la tabla del  10",
         "El programa elige una tabla cada vez, al azar, desde la tabla del 1 hasta la del 10", false},
        {}};
    for (int n = 1; n <= 15; ++n) {
        // The & marks the access key: before the digit for 1 to 9, and before the 0 for 10,
        // because the 1 already belongs to the first table. Tables 11 to 15 have none.
        const QString texto = n < 10 ? QStringLiteral("Tabla del  &%1").arg(n)
                              : n == 10 ? QStringLiteral("Tabla del  1&0")
                                        : QStringLiteral("Tabla del  %1").arg(n);
        tablas << Item{QStringLiteral("Tabladel%1").arg(n), texto,
                       QStringLiteral("Sólo se juega con la tabla del  %1").arg(n), false};
        // Separators follow tables 10 and 15, which sets each group apart from the next range
        // entry.
        if (n == 10 || n == 15)
            tablas << Item{};
    }
    tablas << Item{"Todashasta20", "Al azar, desde la tabla del  10  &hasta la del  20",
                   "El programa elige una tabla cada vez, al azar, desde la tabla del 11 hasta la del 20", false};
    const QList<Item> configurar{
        {"Cambiojugadorentabla", "Cambio de jugador automático en cada &tabla completa",
         "Si está activado el cambio de jugador automático, se cambia el turno al resolver una tabla completa", true},
        {"Cambiojugadorennumero", "Cambio de jugador automático en cada &número",
         "Si está activado el cambio de jugador automático, se cambia el turno al resolver un número", false},
        {},
        {"Preguntarenordencreciente1", "Preguntar en orden &creciente",
         "El juego pregunta la tabla en orden, empezando por el cero", false},
        {"Preguntarenordendecreciente1", "Preguntar en orden &decreciente",
         "El juego pregunta la tabla en orden, empezando por el  diez y retrocediiendo hasta el cero", false},
        {"Preguntaralazar1", "Preguntar al &azar",
         "El juego pregunta la tabla en un orden aleatorio, distinto cada vez.", true},
        {},
        {"Repetirmismatablasimsdetresfallos1", "&Repetir la misma tabla si más de tres fallos",
         "Sii se marca esta opción, al tener muchos errores en una tabla, el juego vuelve a preguntar la misma tabla",
         true},
        {"Avanzartablasiguientesiningnfallo1", "A&vanzar tabla siguiente, si ningún fallo",
         "Avanza a la tabla siguiente si no se tiene ningún fallo en la tabla actual", true}};
    for (const auto &[menu, esperados] : {std::pair{ui().Tablas1, tablas}, std::pair{ui().Configurar1, configurar}}) {
        const QList<QAction *> acciones = menu->actions();
        // Compared before the loop, so that the index is valid in both lists.
        QCOMPARE(acciones.size(), esperados.size());
        for (int i = 0; i < acciones.size(); ++i) {
            const Item &e = esperados[i];
            QAction *a = acciones[i];
            QCOMPARE(a->isSeparator(), e.nombre.isEmpty());
            // A separator has no name or text to compare; the line above has already checked that
            // one belongs here.
            if (a->isSeparator())
                continue;
            QCOMPARE(a->objectName(), e.nombre);
            QCOMPARE(a->text(), e.texto);
            QCOMPARE(a->statusTip(), e.pista);
            QCOMPARE(a->isChecked(), e.marcado);
        }
    }
}

void TestTablas::opciones_de_configurar()
{
    abrir();
    QAction *repetir = item(QStringLiteral("Repetirmismatablasimsdetresfallos1"));
    QAction *avanzar = item(QStringLiteral("Avanzartablasiguientesiningnfallo1"));
    // The item toggles: each trigger flips both the option and its mark, so the two must agree
    // after every step.
    repetir->trigger();
    QCOMPARE(tablas_repetir, 0);
    QVERIFY(!repetir->isChecked());
    repetir->trigger();
    QCOMPARE(tablas_repetir, 1);
    QVERIFY(repetir->isChecked());
    avanzar->trigger();
    QCOMPARE(tablas_avanzar, 0);
    QVERIFY(!avanzar->isChecked());

    // The order items: the chosen one checked, even chosen twice.
    const QStringList ordenes{"Preguntaralazar1", "Preguntarenordencreciente1", "Preguntarenordendecreciente1"};
    // The second option appears twice in a row, because a checkable item would lose its mark on
    // the second trigger unless the program sets it again.
    for (const QString &elegido : {ordenes[1], ordenes[2], ordenes[2], ordenes[0]}) {
        item(elegido)->trigger();
        // The position in the list is the value stored: 0 random, 1 ascending, 2 descending.
        // Reordering the list would break the check.
        QCOMPARE(tablas_orden, int32_t(ordenes.indexOf(elegido)));
        for (const QString &o : ordenes)
            QCOMPARE(item(o)->isChecked(), o == elegido);
    }
    QAction *por_numero = item(QStringLiteral("Cambiojugadorennumero"));
    QAction *por_tabla = item(QStringLiteral("Cambiojugadorentabla"));
    // Triggered twice for the same reason: the chosen turn item must not uncheck itself.
    por_numero->trigger();
    por_numero->trigger();
    // 1 passes the turn after each number, 2 after each table. The two items exclude each other.
    QCOMPARE(tablas_cambio_turno, 1);
    QVERIFY(por_numero->isChecked() && !por_tabla->isChecked());
    por_tabla->trigger();
    QCOMPARE(tablas_cambio_turno, 2);
    QVERIFY(!por_numero->isChecked() && por_tabla->isChecked());
}

void TestTablas::tabla_al_abrir()
{
    // A leftover time, so that the 0 expected below shows that opening the drill restarts the
    // clock.
    segundos_juego = 25;
    // The first draw picks table 7. The eight 3s decide the order: a repeated number is lost, so x
    // 3 comes first and the others follow in ascending order.
    abrir({7, 3, 3, 3, 3, 3, 3, 3, 3});
    QVERIFY(Form_tablas->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_tablas));
    // The table from 0 to tabla_max, then eight draws of the order.
    QCOMPARE(harness::edges().drawLimits, (Lista{10, 11, 11, 11, 11, 11, 11, 11, 11}));
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 7"));
    for (int q = 0; q <= 10; ++q) {
        QCOMPARE(fila(q)->text(), QStringLiteral("7 x %1 =").arg(q));
        QVERIFY(producto(q)->text().isEmpty());
        QCOMPARE(color_de(producto(q)), azul);
    }
    QCOMPARE(preguntado(), 3);
    QVERIFY(ui().Edit_res->text().isEmpty());
    // The answer box must have the focus on opening, so that the child can type without clicking
    // first.
    QCOMPARE(Form_tablas->focusWidget(), ui().Edit_res);
    QCOMPARE(ui().Label_er_tabla->text(), QStringLiteral("0"));
    QCOMPARE(ui().Label_aciertos->text(), QStringLiteral("0"));
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
    // F1 from the answer box opens the drill's topic.
    QTest::keyClick(ui().Edit_res, Qt::Key_F1);
    QCOMPARE(contexto_ayuda, 508);
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xchm|-c|508|cifrolia.chm")});
}

// The random order uses eight draws: each number not seen before goes next in the order, repeats
// are dropped, and the numbers never drawn follow in ascending order. An empty orden keeps the
// random order of the program start.
void TestTablas::orden_de_las_preguntas_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<Lista>("sorteos");
    QTest::addColumn<Lista>("esperado");
    QTest::newRow("creciente") << "Preguntarenordencreciente1" << Lista{}
                               << Lista{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("decreciente") << "Preguntarenordendecreciente1" << Lista{}
                                 << Lista{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    // Eight different draws leave 0, 1 and 3, which are asked at the end in that order.
    QTest::newRow("al azar, ocho distintos") << "" << Lista{10, 9, 8, 7, 6, 5, 4, 2}
                                             << Lista{10, 9, 8, 7, 6, 5, 4, 2, 0, 1, 3};
    // Of 0, 5, 0, 5, 2, 2, 9, 1 the repeats vanish, leaving 0, 5, 2, 9, 1; then come 3, 4, 6, 7, 8
    // and 10.
    QTest::newRow("al azar, sorteos repetidos se pierden") << "" << Lista{0, 5, 0, 5, 2, 2, 9, 1}
                                                           << Lista{0, 5, 2, 9, 1, 3, 4, 6, 7, 8, 10};
    QTest::newRow("al azar, uno solo primero") << "" << Lista{6, 6, 6, 6, 6, 6, 6, 6}
                                               << Lista{6, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
}

void TestTablas::orden_de_las_preguntas()
{
    QFETCH(QString, orden);
    QFETCH(Lista, sorteos);
    QFETCH(Lista, esperado);
    // The 2 in front picks the table; the scripted numbers after it are used for the order.
    abrir(Lista{2} + sorteos);
    if (!orden.isEmpty()) {
        // Choosing an order starts a new table, which draws again, so the 2 is supplied a second
        // time.
        harness::edges().draws = {2};
        harness::edges().drawLimits.clear();
        item(orden)->trigger();
        // A fixed order draws only the table.
        QCOMPARE(harness::edges().drawLimits, Lista{10});
    }
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 2"));
    // Ten answered; the eleventh only asked (no reward window here).
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(preguntado(), esperado[i]);
        teclear(QString::number(2 * esperado[i]));
        // The right product is copied to its own row before the box moves to the next question.
        QCOMPARE(producto(esperado[i])->text(), QString::number(2 * esperado[i]));
    }
    QCOMPARE(preguntado(), esperado[10]);
    QCOMPARE(tablas_aciertos, 10);
}

// Follows table 8 key by key. A number is judged whenever it has exactly as many characters as the
// product, after typing and after erasing alike; shorter and longer numbers are left alone.
void TestTablas::juicio_al_tener_todas_las_cifras()
{
    abrir_tabla(8);
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 8"));
    // Letters and Enter never reach the box.
    QTest::keyClick(ui().Edit_res, Qt::Key_A);
    QTest::keyClick(ui().Edit_res, Qt::Key_Return);
    // Rejected keys make no key sound, which is how the test knows they were discarded.
    QVERIFY(harness::edges().sounds.isEmpty());
    // x 0: the product 0 is typed as 0.
    teclear(QStringLiteral("0"));
    QCOMPARE(producto(0)->text(), QStringLiteral("0"));
    // x 1 = 8: a 0 is a miss, one character each.
    teclear(QStringLiteral("0"));
    // The product 8 has one digit, so a single 0 is already a complete answer and counts as wrong.
    QCOMPARE(tablas_fallos, 1);
    QCOMPARE(color_de(producto(1)), rojo);
    borrar(1);
    teclear(QStringLiteral("8"));
    QCOMPARE(producto(1)->text(), QStringLiteral("8"));
    // Answered correctly now, yet still red, because the row had a miss.
    QCOMPARE(color_de(producto(1)), rojo);
    teclear(QStringLiteral("16"));
    harness::edges().sounds.clear();

    // x 3 = 24.
    QCOMPARE(preguntado(), 3);
    teclear(QStringLiteral("2"));
    // 24 needs two digits, so the first one is not judged: there is the key sound, but no miss and
    // no colour change.
    QCOMPARE(harness::edges().sounds, QStringList{QStringLiteral("tecla")});
    QCOMPARE(tablas_fallos, 1);
    QCOMPARE(color_de(producto(3)), azul);
    teclear(QStringLiteral("5"));
    // 25 has two digits and is wrong: the second miss of the table, after the one on x 1.
    QCOMPARE(tablas_fallos, 2);
    QCOMPARE(tablas_errores_tabla, 2);
    QCOMPARE(ui().Label_fallos->text(), QStringLiteral("2"));
    QCOMPARE(ui().Label_er_tabla->text(), QStringLiteral("2"));
    QCOMPARE(color_de(producto(3)), rojo);
    QVERIFY(producto(3)->text().isEmpty());
    // The miss is also written to the player's lasting record, in the category of the tables.
    QCOMPARE(resultados[0].fallos[cat_tablas], 2);
    // The typed number stays, the focus too; only the key sound.
    QCOMPARE(ui().Edit_res->text(), QStringLiteral("25"));
    QCOMPARE(Form_tablas->focusWidget(), ui().Edit_res);
    QCOMPARE(harness::edges().sounds, (QStringList{"tecla", "tecla"}));
    teclear(QStringLiteral("4"));
    // A third digit is accepted by the box, but 254 is longer than 24 and is not judged.
    QCOMPARE(ui().Edit_res->text(), QStringLiteral("254"));
    QCOMPARE(tablas_fallos, 2);
    borrar(1);
    // Erasing the 4 leaves 25, two digits again, and it is judged once more: one wrong number can
    // count twice.
    QCOMPARE(tablas_fallos, 3);
    QCOMPARE(ui().Label_er_tabla->text(), QStringLiteral("3"));
    borrar(1);
    // 2 alone is too short, so nothing is added.
    QCOMPARE(tablas_fallos, 3);
    teclear(QStringLiteral("4"));
    QCOMPARE(producto(3)->text(), QStringLiteral("24"));
    QCOMPARE(color_de(producto(3)), rojo);
    QCOMPARE(preguntado(), 4);
    QVERIFY(ui().Edit_res->text().isEmpty());
    // The products 0, 8, 16 and 24.
    QCOMPARE(tablas_aciertos, 4);
    QCOMPARE(ui().Label_aciertos->text(), QStringLiteral("4"));
    QCOMPARE(resultados[0].aciertos[cat_tablas], 4);
    // Two points per right product and one less per miss: 4 * 2 - 3 = 5.
    QCOMPARE(puntos_jugadores[1].puntuacion, 4 * 2 - 3);
    QVERIFY(!harness::edges().sounds.contains(QStringLiteral("fallo_numero")));
    QVERIFY(harness::edges().messages.isEmpty());
    // The first answer already marks the results as unsaved.
    QCOMPARE(resultados_guardados, 0);
}

// The limits are 0 misses for the reward and more than 3 for the warning; between them no window
// appears. The turn passes unless the table has to be repeated.
void TestTablas::fin_de_tabla_data()
{
    QTest::addColumn<int>("fallos");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<bool>("pasa_turno");
    QTest::newRow("sin fallos: premio") << 0 << "Form_Acierto" << true;
    QTest::newRow("un fallo") << 1 << "" << true;
    QTest::newRow("tres fallos") << 3 << "" << true;
    QTest::newRow("cuatro fallos: aviso") << 4 << "Form_aviso_error" << false;
    QTest::newRow("seis fallos: aviso") << 6 << "Form_aviso_error" << false;
}

// Plays table 6 to its end with a given number of misses, then checks the window shown, the
// points, the turn and the fresh table that follows.
void TestTablas::fin_de_tabla()
{
    QFETCH(int, fallos);
    QFETCH(QString, ventana);
    QFETCH(bool, pasa_turno);
    dos_jugadores();
    abrir_tabla(6);
    // The table stays 6: no advance.
    item(QStringLiteral("Avanzartablasiguientesiningnfallo1"))->trigger();
    // The warning window gets its own texts for this drill and must have the previous ones back
    // afterwards, since these labels are compared again at the end.
    const QString linea1 = Form_aviso_error->ui.Label1->text();
    const QString linea2 = Form_aviso_error->ui.Label2->text();

    QStringList vistas;
    // The callback records the window and closes it. Without it, the eleventh product would not
    // return.
    harness::onNextModal(
        [&](QWidget *modal) {
            vistas << modal->objectName();
            // Before the turn passes.
            QCOMPARE(jugador_actual, 1);
            if (modal == Form_aviso_error) {
                QCOMPARE(harness::edges().sounds.last(), QStringLiteral("fallo_numero"));
                QCOMPARE(Form_aviso_error->ui.Label1->text(), QStringLiteral("Has tenido muchos fallos en esta tabla."));
                QCOMPARE(Form_aviso_error->ui.Label2->text(), QStringLiteral("¡Debes repetirla!"));
            }
            cerrar_modal(modal);
        },
        ventana.isEmpty() ? 100 : 5000);
    const Lista orden = resolver(6, fallos);
    QCOMPARE(orden, (Lista{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Longer than the 100 of the watch, so it expires here and cannot catch a window of the next
    // row.
    if (ventana.isEmpty())
        QTest::qWait(150); // past the watch for a window
    QCOMPARE(vistas, ventana.isEmpty() ? QStringList{} : QStringList{ventana});
    QCOMPARE(Form_aviso_error->ui.Label1->text(), linea1);
    QCOMPARE(Form_aviso_error->ui.Label2->text(), linea2);
    // The failure sound belongs to the warning: once with more than three misses, and not for each
    // miss.
    QCOMPARE(harness::edges().sounds.count(QStringLiteral("fallo_numero")), fallos > 3 ? 1 : 0);
    // The drill never calls the reward routine.
    QVERIFY(!harness::edges().sounds.contains(QStringLiteral("acierto_cuenta")));
    QCOMPARE(aciertos_para_premio, 0);

    QCOMPARE(jugador_actual, pasa_turno ? 2 : 1);
    // The reward gives 20 points to both players, not just to the one who solved the table, so the
    // second player's score is exactly this amount.
    const int premio = ventana == QLatin1String("Form_Acierto") ? 20 : 0;
    // Eleven products at two points: 22 + 20 = 42 without misses, 22 - 4 = 18 with four.
    QCOMPARE(puntos_jugadores[1].puntuacion, 11 * 2 - fallos + premio);
    QCOMPARE(puntos_jugadores[2].puntuacion, premio);
    QCOMPARE(resultados[0].aciertos[cat_tablas], 11);
    QCOMPARE(resultados[0].fallos[cat_tablas], fallos);
    QCOMPARE(ui().GIFImage1->animate(), premio > 0);

    // The next table, from scratch.
    QCOMPARE(ui().Label_tabla->text(), fallos > 3 ? QStringLiteral("Tabla del 6 (repetición)")
                                                  : QStringLiteral("Tabla del 6"));
    QCOMPARE(fila(10)->text(), QStringLiteral("6 x 10 ="));
    for (int q = 0; q <= 10; ++q) {
        QVERIFY(producto(q)->text().isEmpty());
        QCOMPARE(color_de(producto(q)), azul);
    }
    QCOMPARE(ui().Label_er_tabla->text(), QStringLiteral("0"));
    // The totals carry on into the next table, while the counter of the table beside them starts
    // again at 0.
    QCOMPARE(ui().Label_aciertos->text(), QStringLiteral("11"));
    QCOMPARE(ui().Label_fallos->text(), QString::number(fallos));
    QCOMPARE(preguntado(), 0);
    QCOMPARE(Form_tablas->focusWidget(), ui().Edit_res);
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
}

// The side animation starts after a table without misses and ends by itself. Table 1 is used
// because its products are short.
void TestTablas::animacion_tras_tabla_sin_fallos()
{
    abrir_tabla(1);
    // Created before the table is solved, so that no loop of the animation escapes the count.
    QSignalSpy vueltas(ui().GIFImage1, &AnimatedPicture::wrapped);
    harness::onNextModal(cerrar_modal);
    resolver(1);
    QVERIFY(ui().GIFImage1->animate());
    // It stops at its second loop, and counts from 0 again.
    QTRY_VERIFY_WITH_TIMEOUT(!ui().GIFImage1->animate(), 10000);
    QCOMPARE(vueltas.count(), 2);
    QCOMPARE(tablas_vueltas_gif, 0);
    // Closing the board stops it too.
    ui().GIFImage1->setAnimate(true);
    Form_tablas->Close();
    QVERIFY(!ui().GIFImage1->animate());
}

// Four misses in table 5, with the repeat option on and off.
void TestTablas::avance_y_repeticion_data()
{
    QTest::addColumn<bool>("repetir");
    QTest::addColumn<QString>("siguiente");
    QTest::newRow("se repite") << true << "Tabla del 5 (repetición)";
    QTest::newRow("sin repetir") << false << "Tabla del 6";
}

void TestTablas::avance_y_repeticion()
{
    QFETCH(bool, repetir);
    QFETCH(QString, siguiente);
    abrir_tabla(5);
    if (!repetir)
        item(QStringLiteral("Repetirmismatablasimsdetresfallos1"))->trigger();
    // Set in the callback, which shows that the warning appears in both rows, whatever the repeat
    // option says.
    bool aviso = false;
    harness::onNextModal([&](QWidget *modal) {
        aviso = modal == Form_aviso_error;
        cerrar_modal(modal);
    });
    resolver(5, 4);
    QVERIFY(aviso);
    // The mode moves on to 6 in both rows. With the repeat option on, only the table displayed is
    // held back at 5.
    QCOMPARE(tablas_modo, 6);
    QCOMPARE(ui().Label_tabla->text(), siguiente);
    QCOMPARE(fila(3)->text(), repetir ? QStringLiteral("5 x 3 =") : QStringLiteral("6 x 3 ="));
    // The repetition ends with two misses, so the mode goes from 6 to 7 and the next table is
    // taken from it: table 6 is not asked in this path.
    if (repetir) {
        // The repetition answered with at most three misses: on to 7.
        QCOMPARE(resolver(5, 2).size(), 11);
        QCOMPARE(tablas_modo, 7);
        QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 7"));
    }
    // The menu keeps its mark where the user put it.
    QVERIFY(item_tabla(5)->isChecked());
    // The mark shows the user's choice, not the table reached by advancing.
    QVERIFY(!item_tabla(6)->isChecked() && !item_tabla(7)->isChecked());
}

// The menu offers single tables up to 15, but advancing goes further: 16 to 19, and then 20, which
// is the mode that draws from 11 to 20.
void TestTablas::avance_desde_la_tabla_15()
{
    abrir_tabla(15);
    // One miss per table avoids both the reward and the warning, so no modal window has to be
    // handled.
    for (int n = 15; n <= 19; ++n) {
        QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del %1").arg(n));
        // Scripted before the last product of 19, because the next table is drawn while that
        // product is being handled. In this mode the table is 10 plus the draw: 3 gives 13.
        if (n == 19) {
            // 19 x 10 = 190 fits the box; the next table is drawn 11..20.
            harness::edges().draws = {3};
        }
        QCOMPARE(resolver(n, 1).size(), 11);
    }
    QCOMPARE(tablas_modo, 20);
    // A single draw in the whole climb: the tables up to 19 come from the mode itself, and the
    // order is fixed.
    QCOMPARE(harness::edges().drawLimits, Lista{11});
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 13"));
    // Advancing stops at 20.
    harness::edges().draws = {7};
    resolver(13, 1);
    QCOMPARE(tablas_modo, 20);
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 17"));
    QVERIFY(item_tabla(15)->isChecked());
    QVERIFY(!item(QStringLiteral("Todashasta20"))->isChecked());
}

// In this mode a drawn table is marked and not drawn again until eight have been used; then the
// marks are cleared.
void TestTablas::modo_hasta_10_sin_repetir()
{
    abrir_tabla(2);
    QAction *hasta_10 = item(QStringLiteral("Todashasta10"));
    const Lista todos{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Every draw is offered all indexes in turn: the first unmarked one wins.
    for (int k = 1; k <= 9; ++k) {
        // Refilled every time, because a draw that hits a marked table is thrown away and the next
        // number is taken.
        harness::edges().draws = todos;
        harness::edges().drawLimits.clear();
        hasta_10->trigger();
        // The first pass discards 0 and takes 1, the second discards 0 and 1 and takes 2, and so
        // on to 8. The ninth finds the marks cleared and gets 1 again.
        const int tabla = k <= 8 ? k : 1; // after eight draws the marks clear
        QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del %1").arg(tabla));
        // The numbers from 0 to the chosen table were drawn, one more than its value: table 3
        // takes four draws.
        QCOMPARE(harness::edges().drawLimits.size(), tabla + 1);
        QVERIFY(hasta_10->isChecked());
        QVERIFY(!item(QStringLiteral("Hastanummaximo"))->isChecked());
    }
    // One mark since the clearing, plus the preset at index 0 in the array below.
    QCOMPARE(tablas_usadas_cuenta, 1);
    QCOMPARE(tablas_usadas, (std::array<int32_t, 12>{1, 1}));
}

// Both range modes keep their marks in one array by draw index, so table 4 in one mode blocks
// table 14 in the other.
void TestTablas::modos_10_y_20_comparten_marcas()
{
    abrir_tabla(2);
    harness::edges().draws = {4};
    item(QStringLiteral("Todashasta10"))->trigger();
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 4"));
    // 4 was used by the other mode and 0 is preset, so both are discarded and 5 gives table 15.
    // That explains the three draws recorded.
    harness::edges().draws = {4, 0, 5};
    harness::edges().drawLimits.clear();
    item(QStringLiteral("Todashasta20"))->trigger();
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 15"));
    QCOMPARE(harness::edges().drawLimits, (Lista{11, 11, 11}));
    QCOMPARE(fila(10)->text(), QStringLiteral("15 x 10 ="));
    // The top index, 10, is table 20.
    harness::edges().draws = {10};
    item(QStringLiteral("Todashasta20"))->trigger();
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 20"));
    // Indexes 4, 5 and 10; discarded draws do not count.
    QCOMPARE(tablas_usadas_cuenta, 3);
}

void TestTablas::modo_hasta_el_maximo()
{
    // With a highest table of 3, the draw is limited to 4 values, 0 to 3, so table 0 can come up
    // here.
    tabla_max = 3;
    abrir({0});
    // Only the first limit concerns the table; the following ones belong to the random order.
    QCOMPARE(harness::edges().drawLimits.first(), 4);
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 0"));
    QCOMPARE(fila(10)->text(), QStringLiteral("0 x 10 ="));
    // The new order restarts the drill with a new draw, so table 0 has to be scripted again.
    harness::edges().draws = {0};
    item(QStringLiteral("Preguntarenordencreciente1"))->trigger();
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 0"));
    // Eleven times 0 (a table without misses: the reward window).
    harness::onNextModal(cerrar_modal);
    // For the table after this one, drawn as soon as the eleventh product is right.
    harness::edges().draws = {3};
    harness::edges().drawLimits.clear();
    for (int i = 0; i < 11; ++i)
        teclear(QStringLiteral("0"));
    QCOMPARE(tablas_aciertos, 11);
    QCOMPARE(harness::edges().drawLimits, Lista{4});
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 3"));
    // No marks in this mode.
    QCOMPARE(tablas_usadas_cuenta, 0);
}

// turnos lists whose turn it is after each of the eleven right products, with three players
// starting at player 1.
void TestTablas::cambio_de_turno_data()
{
    QTest::addColumn<bool>("por_numero");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("fallos");
    QTest::addColumn<Lista>("turnos"); // the player after each right product
    QTest::newRow("por tabla") << false << false << 1 << Lista{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    // Four misses mean a repetition, so the same player keeps the turn after the eleventh product.
    QTest::newRow("por tabla, cuatro fallos") << false << false << 4 << Lista{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The turn goes round after every product: 2, 3, then back to 1.
    QTest::newRow("por número") << true << false << 1 << Lista{2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    // Misses do not matter here, since the turn passes by number and not at the end of the table.
    QTest::newRow("por número, cuatro fallos") << true << false << 4 << Lista{2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    // The manual change in the main menu overrides the drill's setting, so nobody's turn passes.
    QTest::newRow("manual, por número") << true << true << 1 << Lista{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("manual, por tabla") << false << true << 1 << Lista{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void TestTablas::cambio_de_turno()
{
    QFETCH(bool, por_numero);
    QFETCH(bool, manual);
    QFETCH(int, fallos);
    QFETCH(Lista, turnos);
    num_jugadores = 3;
    poner_nombre_jugador(2, QStringLiteral("Berta"));
    poner_nombre_jugador(3, QStringLiteral("Íñigo"));
    jugador_actual = 1;
    abrir_tabla(2);
    QAction *por_numero_item = item(QStringLiteral("Cambiojugadorennumero"));
    QAction *por_tabla_item = item(QStringLiteral("Cambiojugadorentabla"));
    if (por_numero)
        por_numero_item->trigger();
    // Switching to manual disables the two turn items but keeps their marks, so the drill's
    // setting is not lost.
    if (manual) {
        Form_menu->ui.Cambiodeturnojugadoresmanual1->trigger();
        QVERIFY(!por_numero_item->isEnabled() && !por_tabla_item->isEnabled());
        QCOMPARE(por_numero_item->isChecked(), por_numero);
        QCOMPARE(por_tabla_item->isChecked(), !por_numero);
    }
    // Only this case opens the warning. One miss gives neither warning nor reward.
    if (fallos > 3)
        harness::onNextModal(cerrar_modal);
    fallar(2, fallos);
    QCOMPARE(jugador_actual, 1); // a miss never passes the turn
    Lista vistos;
    for (int i = 0; i < 11; ++i) {
        teclear(QString::number(2 * preguntado()));
        vistos << jugador_actual;
    }
    QCOMPARE(vistos, turnos);
    // Each right product counted for the player whose turn it was.
    int aciertos[4] = {};
    int jugador = 1;
    for (int i = 0; i < 11; ++i) {
        // Counted before taking the next turn, because turnos[i] is the player after product i. By
        // number, player 1 answers products 1, 4, 7 and 10, which makes 4; player 2 also has 4,
        // and player 3 has 3.
        ++aciertos[jugador];
        jugador = turnos[i];
    }
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(resultados[p - 1].aciertos[cat_tablas], aciertos[p]);
    // The misses were typed before the first right product, so they belong to player 1.
    QCOMPARE(resultados[0].fallos[cat_tablas], fallos);

    if (manual) {
        // Back to the automatic change: the drill's own setting again.
        Form_menu->ui.Cambiodeturnojugadoresautomtico1->trigger();
        QVERIFY(por_numero_item->isEnabled() && por_tabla_item->isEnabled());
        QCOMPARE(por_numero_item->isChecked(), por_numero);
        // One more product shows the setting is in force again: by number the turn goes to 2,
        // while by table it stays with 1.
        teclear(QString::number(2 * preguntado()));
        QCOMPARE(jugador_actual, por_numero ? 2 : 1);
    }
}

// More than three misses hold on to the table even when the user picks another mode or order
// halfway; reopening the window does not.
void TestTablas::cambio_de_tabla_con_muchos_fallos()
{
    abrir_tabla(6);
    teclear(QStringLiteral("0"));
    // x 0 is already answered, so these misses fall on x 1, where 7 is typed for 6.
    fallar(6, 4);
    // A new mode with more than three misses in the table: the same table again.
    item_tabla(9)->trigger();
    // The mode and its mark change at once, although the table displayed is still 6. Table 9 waits
    // until the repetition is over or the window is opened again.
    QCOMPARE(tablas_modo, 9);
    QVERIFY(item_tabla(9)->isChecked() && !item_tabla(6)->isChecked());
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 6 (repetición)"));
    QCOMPARE(preguntado(), 0);
    QCOMPARE(ui().Label_er_tabla->text(), QStringLiteral("0"));
    // The same with a new order; its order applies.
    fallar(6, 4);
    item(QStringLiteral("Preguntarenordendecreciente1"))->trigger();
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 6 (repetición)"));
    // The repeated table already uses the descending order, so it begins with 10.
    QCOMPARE(preguntado(), 10);
    // Opening the window again always draws a new table.
    fallar(6, 4);
    Form_menu->ui.m_tablas->trigger();
    QCOMPARE(ui().Label_tabla->text(), QStringLiteral("Tabla del 9"));
    // The rows are rewritten for the new table, not just the title.
    QCOMPARE(fila(0)->text(), QStringLiteral("9 x 0 ="));
}

// The totals live in globals and survive closing the board; the counter of the table does not.
void TestTablas::totales_y_reinicio()
{
    abrir_tabla(3);
    teclear(QStringLiteral("0"));
    teclear(QStringLiteral("4"));
    borrar(1);
    teclear(QStringLiteral("3"));
    // 0 and 3 are right and the 4 typed for 3 x 1 is the miss, so 2 and 1.
    QCOMPARE(ui().Label_aciertos->text(), QStringLiteral("2"));
    QCOMPARE(ui().Label_fallos->text(), QStringLiteral("1"));
    cerrar_cuenta_actual();
    // Closed and opened again: a new table, the same totals.
    abrir();
    QCOMPARE(ui().Label_aciertos->text(), QStringLiteral("2"));
    QCOMPARE(ui().Label_fallos->text(), QStringLiteral("1"));
    QCOMPARE(ui().Label_er_tabla->text(), QStringLiteral("0"));
    cerrar_cuenta_actual();
    // A new group of players clears them; the drill shows it next time.
    reiniciar_tablas();
    // The globals are cleared at once, while the board is closed; opening it copies them to the
    // labels.
    QCOMPARE(tablas_aciertos, 0);
    QCOMPARE(tablas_fallos, 0);
    abrir();
    QCOMPARE(ui().Label_aciertos->text(), QStringLiteral("0"));
    QCOMPARE(ui().Label_fallos->text(), QStringLiteral("0"));
}

// Closing must stop everything the drill had running: its animation, the clock and the current
// exercise.
void TestTablas::cerrar_el_tablero()
{
    abrir_tabla(4);
    ui().GIFImage1->setAnimate(true);
    // A loop already counted, so that the 0 below shows the count is cleared and the next
    // animation runs its full two loops.
    tablas_vueltas_gif = 1;
    // Stopped beforehand, so that closing the board can be seen to start the main animation again.
    Form_menu->ui.GIFImage1->setAnimate(false);
    // close() returns false because the form does not accept the close event; it still has to hide
    // the window and end the exercise.
    QVERIFY(!Form_tablas->close()); // its own close button only hides it
    QVERIFY(!Form_tablas->isVisible());
    QVERIFY(!ui().GIFImage1->animate());
    QCOMPARE(tablas_vueltas_gif, 0);
    QCOMPARE(reloj_activo, 0);
    QCOMPARE(tipo_cuenta, int32_t(cuenta_ninguna));
    QVERIFY(Form_menu->ui.GIFImage1->animate());
    Form_menu->ui.GIFImage1->setAnimate(false);
}

CIFROLIA_TEST_MAIN(TestTablas)
#include "test_tablas.moc"
