// Printed results lists, through the real printer into a PDF file: the page
// header and its columns, the record lines, page breaks, a long file, the
// pages and copies chosen in the print dialog, the stop question, printer
// failures, and the printer's settings put back.

#include "support/harness.h"

#include "platform/codepage.h"
#include "platform/printer.h"
#include "results/Resultados.h"
#include "results/fichero_resultados.h"
#include "results/impresion_resultados.h"
#include "shell/comun.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QProcess>
#include <QtEndian>
#include <climits>
#include <cstring>

namespace {

// These must match the program's strings character for character: the title is compared with the
// drawn text and also counted in the text read back from the PDF, once per page.
const QString titulo = QStringLiteral("Juego con las MULTIPLICACIONES, archivo de RESULTADOS");
const QString detenida = QStringLiteral("------ Impresión detenida -------");
const QString pregunta = QStringLiteral("\n¿ Detener la impresión de Resultados ?\n");

// Keeps the printing order, so tests can pick texts by index. A page header gives 17 texts: title
// at 0, origin of the results at 1, the two group headings at 2 and 3, the record heading at 4,
// the twelve column headings at 5 to 16. A record then adds 13: its line, ten counters and two
// totals.
QList<PrintOp> textos()
{
    QList<PrintOp> t;
    for (const PrintOp &op : harness::edges().printed)
        if (op.kind == PrintOp::Text)
            t << op;
    return t;
}

// What is left without texts and rules is the life of the job: an ordinary one-page list gives
// BeginDoc, EndDoc; a second page puts NewPage between them; a stopped job closes with Abort in
// place of EndDoc.
QList<PrintOp::Kind> documento()
{
    QList<PrintOp::Kind> k;
    for (const PrintOp &op : harness::edges().printed)
        if (op.kind != PrintOp::Text && op.kind != PrintOp::Line)
            k << op.kind;
    return k;
}

// The record lines: the texts that start at the margin with " %2d (".
QList<PrintOp> lineas_de_registro()
{
    // Record 3 prints as "  3 (" and record 60 as " 60 (": one blank, then a blank or digit, then
    // the remaining digits. The heading " Número, fecha y nombre:" is also at x 20 but has no
    // number, so it doesn't match.
    static const QRegularExpression inicio(QStringLiteral("^ [ \\d]\\d+ \\("));
    QList<PrintOp> l;
    for (const PrintOp &op : textos())
        if (op.x == 20 && inicio.match(op.text).hasMatch())
            l << op;
    return l;
}

// Finds the first exact match, or null. The pointer goes into the harness's own list, so use it
// before printing again or resetting the harness.
const PrintOp *texto(const QString &t)
{
    for (const PrintOp &op : harness::edges().printed)
        if (op.kind == PrintOp::Text && op.text == t)
            return &op;
    return nullptr;
}

// The metrics are taken on the printer's device, not the screen, so heights come out in the units
// of op.y and can be added to it. Widths below follow the same rule.
int alto(const PrintOp &op)
{
    return QFontMetrics(op.font, &printer().qprinter()).height();
}

int ancho(const PrintOp &op)
{
    return QFontMetrics(op.font, &printer().qprinter()).horizontalAdvance(op.text);
}

// The player number p counts from 1 while resultados counts from 0. num_jugadores is raised here
// but not lowered, so a player can be rewritten without losing those after it. Counters left out
// become zeros.
void jugador(int p, const QString &nombre, TFecha fecha, std::array<int32_t, 5> aciertos = {},
             std::array<int32_t, 5> fallos = {})
{
    num_jugadores = qMax(num_jugadores, p);
    poner_nombre_jugador(p, nombre);
    TResultados_jugador &r = resultados[p - 1];
    r.fecha = fecha;
    std::copy(aciertos.begin(), aciertos.end(), r.aciertos);
    std::copy(fallos.begin(), fallos.end(), r.fallos);
}

// The count goes back to 0 first because jugador() can't lower it. TFecha takes year, day, month:
// {2004, 15, 3} prints as 15/Mar/2004. Player p totals p + 10 right and p + 1 wrong, so player 5
// shows 15 and 6; the tests below rely on these sums.
void jugadores(int n)
{
    num_jugadores = 0;
    for (int p = 1; p <= n; ++p)
        jugador(p, QStringLiteral("Jugador %1").arg(p), TFecha{2004, 15, 3}, {p, 1, 2, 3, 4}, {0, 0, p, 0, 1});
}

// The answer to the print dialog must be queued before the trigger, because the dialog is asked
// while the action runs. When this returns, the job is over and its operations can be read.
void imprimir_actuales()
{
    harness::edges().printAnswers << true;
    Form_Resultados->Imprimirresultadosactuales1->trigger();
}

// A results file written by hand: header, then the records given.
QString fichero(const QString &nombre, const QList<TResultados_jugador> &registros)
{
    // An empty path comes back if the file can't be created. Otherwise the file is flushed and
    // closed when f goes out of scope, so the program can open it at once.
    const QString ruta = QDir(harness::folder()).absoluteFilePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(reinterpret_cast<const char *>(&cabecera_resultados), sizeof cabecera_resultados);
    // Taken by value on purpose: the name is converted in place, and the caller's records must
    // stay in ANSI.
    for (TResultados_jugador r : registros) {
        // Names are ANSI in memory and OEM in the file. Without this step the program's conversion
        // on reading would spoil letters such as ñ and á.
        ansiToOem(r.nombre, sizeof r.nombre);
        f.write(reinterpret_cast<const char *>(&r), sizeof r);
    }
    return ruta;
}

// Makes records whose fields all follow from i, so a printed line can be foretold. For i = 60 the
// day is 60 % 28 + 1 = 5, the month 60 % 12 + 1 = 1 and the year 2060; right answers run from 60
// to 64 and total 5 * 60 + 10 = 310, wrong ones total 10.
TResultados_jugador registro(int i)
{
    TResultados_jugador r{};
    toAnsi(QStringLiteral("Alumno %1").arg(i), r.nombre, sizeof r.nombre);
    r.fecha = TFecha{2000 + i, int8_t(i % 28 + 1), int8_t(i % 12 + 1)};
    for (int k = 0; k < 5; ++k) {
        r.aciertos[k] = i + k;
        r.fallos[k] = k;
    }
    return r;
}

// Two dialogs are answered here. The print dialog comes first: if it is refused, the file dialog
// is not reached, as cancelar_no_imprime checks.
void imprimir_fichero(const QString &ruta)
{
    harness::edges().printAnswers << true;
    harness::edges().fileAnswers << ruta;
    Form_Resultados->Imprimirresultadosdeunarchivo1->trigger();
}

// Needs the pdftotext program on the path. A failed start, a wait over 30 seconds or a non-zero
// exit gives an empty string, which then fails the caller's search for a text. The layout option
// keeps texts drawn at the same height on one row, and the final "-" sends the result to standard
// output.
QString pdf_en_texto()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), harness::printFile(), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of the text, their runs of blanks made one.
QStringList filas_de(const QString &texto)
{
    // Blanks go at both ends too, so a record padded to "  1 (" in print is looked for as "1 ("
    // here.
    QStringList filas;
    for (const QString &f : texto.split(QLatin1Char('\n')))
        filas << f.simplified();
    return filas;
}

// Input that reaches the queue while a line is printed, as a user's would.
void al_imprimir_linea(int numero, const std::function<void()> &entrada)
{
    // The hook outlives this call, so prefix and callback are captured by value. It fires on the
    // record's own text, before its counters are drawn, and takes the place of an onPrint set
    // earlier.
    const QString inicio = QString::asprintf(" %2d (", numero);
    harness::edges().onPrint = [inicio, entrada](const PrintOp &op) {
        if (op.kind == PrintOp::Text && op.x == 20 && op.text.startsWith(inicio))
            entrada();
    };
}

// The events are posted, not sent: they wait in the queue until the program processes events or
// looks for pending input. Qt owns and deletes them after postEvent, hence the plain new.
void clic_pendiente(QWidget *w)
{
    const QPointF centro = QRectF(w->rect()).center();
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, centro, w->mapToGlobal(centro),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // On release the left button is the one that changed but is no longer held, so the set of held
    // buttons is empty.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, centro, w->mapToGlobal(centro),
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Same queueing as the click, for the keyboard: a press and its release, without modifiers.
void tecla_pendiente(QWidget *w, Qt::Key tecla)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier));
}

} // namespace

// The usual path of a test: fill the players in memory or write a results file, queue the dialog
// answers, trigger the menu action of Form_Resultados, then compare the operations the harness
// recorded and, for some tests, the text of the PDF. Printer, players and harness records are
// global and shared by the tests, so init() resets the harness before each one and cleanup()
// checks that the printer was left as found.
class TestImpresionResultados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        harness::start();
        printer().qprinter().setPageSize(QPageSize(QPageSize::A4));
    }
    // Some tests choose a narrower paper, so A4 is set again for each test and not just at the
    // start. The form must be shown before its actions are triggered.
    void init()
    {
        harness::reset();
        printer().qprinter().setPageSize(QPageSize(QPageSize::A4));
        Form_Resultados->Show();
    }
    // Runs after each test, whatever way its printing ended: the busy cursor must be gone, the
    // page upright again and no job open. A test that turns the page itself has to leave it in
    // portrait.
    void cleanup()
    {
        Form_Resultados->Close();
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(printer().orientation(), QPageLayout::Portrait);
        QVERIFY(!printer().printing());
    }

    void cabecera_y_columnas();
    void pdf_legible();
    void linea_de_registro_data();
    void linea_de_registro();
    void sin_jugadores();
    void saltos_de_pagina();
    void sesenta_registros_de_un_archivo();
    void paginas_y_copias_elegidas_data();
    void paginas_y_copias_elegidas();
    void nombres_de_archivo_cerrados_y_sumas_anchas();
    void pregunta_de_parada_data();
    void pregunta_de_parada();
    void entrada_retenida_durante_la_impresion();
    void orientacion_del_usuario_devuelta();
    void cancelar_no_imprime_data();
    void cancelar_no_imprime();
    void fallo_de_impresora_data();
    void fallo_de_impresora();
    void sin_impresora();
};

// Follows the page from top to bottom, working out each y from the height of the text above plus a
// fixed gap, so a changed gap shows up at the first element it moves.
void TestImpresionResultados::cabecera_y_columnas()
{
    jugadores(2);
    // The orientation has to be caught while the job is running; by the time the action returns it
    // has been put back to portrait.
    QPageLayout::Orientation durante = QPageLayout::Portrait;
    harness::edges().onPrint = [&durante](const PrintOp &op) {
        if (op.kind == PrintOp::BeginDoc)
            durante = printer().orientation();
    };
    imprimir_actuales();
    QCOMPARE(harness::edges().printDialogs, 1);
    QCOMPARE(durante, QPageLayout::Landscape);
    QCOMPARE(printer().title(), QStringLiteral("Resultados Cifrolia"));
    QCOMPARE(documento(), (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::EndDoc}));

    // Landscape: the width the columns come from is the long side.
    printer().setOrientation(QPageLayout::Landscape);
    const int W = printer().pageWidth();
    printer().setOrientation(QPageLayout::Portrait);
    // The left third is for number, date and name, the middle one for right answers, the last for
    // wrong ones, six columns in each. The divisions drop the remainder: with W = 3000, t is 1000
    // and s is 166, so the columns start at 1000, 1166 up to 1830, and again at 2000.
    const int t = W / 3, s = t / 6;
    QVERIFY(W > 1000);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(columnas_impresion[k], t + k * s);
        QCOMPARE(columnas_impresion[6 + k], 2 * t + k * s);
    }

    const QList<PrintOp> t_ = textos();
    const PrintOp cab = t_.at(0);
    QCOMPARE(cab.text, titulo);
    QCOMPARE(cab.y, 20);
    // The two halves are rounded separately, so this isn't the same as (W - width) / 2: with W =
    // 3000 and a width of 101 it gives 1450, the other form 1449.
    QCOMPARE(cab.x, W / 2 - ancho(cab) / 2);
    QCOMPARE(cab.font.family(), QStringLiteral("Arial"));
    QCOMPARE(cab.font.pointSize(), 12);
    QVERIFY(cab.font.underline());
    QCOMPARE(cab.color, QColor(Qt::black));

    const PrintOp segunda = t_.at(1);
    QCOMPARE(segunda.text, QStringLiteral("Resultados actuales en memoria."));
    QCOMPARE(segunda.x, 20);
    QCOMPARE(segunda.y, 20 + alto(cab) + 20);
    QCOMPARE(segunda.font.pointSize(), 10);
    QVERIFY(!segunda.font.underline());

    const PrintOp aciertos = t_.at(2), fallos = t_.at(3);
    QCOMPARE(aciertos.text, QStringLiteral("A C I E R T O S"));
    QVERIFY(aciertos.centred && fallos.centred);
    // Column 3 of six starts half way through its third of the page, so the group heading stands
    // over the middle of its columns; column 9 does the same for the wrong answers.
    QCOMPARE(aciertos.x, columnas_impresion[3]);
    QCOMPARE(aciertos.color, QColor(Qt::black));
    QCOMPARE(fallos.text, QStringLiteral("F A L L O S"));
    QCOMPARE(fallos.x, columnas_impresion[9]);
    QCOMPARE(fallos.color, QColor(Qt::red));
    QCOMPARE(aciertos.y, segunda.y + alto(segunda) + 20);

    const int y = fallos.y + alto(fallos) + 15;
    const PrintOp numero = t_.at(4);
    QCOMPARE(numero.text, QStringLiteral(" Número, fecha y nombre:"));
    QCOMPARE(numero.x, 20);
    QCOMPARE(numero.y, y);
    const QStringList titulos = {QStringLiteral("Tablas:"), QStringLiteral("x 1 cifra:"), QStringLiteral("x 2 cifras:"),
                                 QStringLiteral("x 3-4 cifras:"), QStringLiteral("C.Mental:"), QStringLiteral("TOTAL:")};
    // The headings "x 1 cifra:" and "x 3-4 cifras:" start 20 units left of their columns, in both
    // groups. The counters below are not shifted.
    const int desplazamiento[6] = {0, -20, 0, -20, 0, 0};
    for (int k = 0; k < 12; ++k) {
        const PrintOp &op = t_.at(5 + k);
        QCOMPARE(op.text, titulos.at(k % 6));
        QCOMPARE(op.x, columnas_impresion[k] + desplazamiento[k % 6]);
        QCOMPARE(op.y, y);
        QVERIFY(!op.centred);
        QCOMPARE(op.color, QColor(k < 6 ? Qt::black : Qt::red));
    }

    // The rule under the headings, then the first record 20 below it.
    const PrintOp regla = harness::edges().printed.at(1 + 17);
    // Position 18 of all operations: BeginDoc at 0, the 17 header texts at 1 to 17, then this
    // rule.
    QCOMPARE(regla.kind, PrintOp::Line);
    const int y_regla = y + alto(numero) + 20;
    QCOMPARE(QList<int>({regla.x, regla.y, regla.x2, regla.y2}), QList<int>({0, y_regla, W, y_regla}));
    const QList<PrintOp> lineas = lineas_de_registro();
    QCOMPARE(lineas.size(), 2);
    QCOMPARE(lineas.at(0).y, y_regla + 20);
    // One record line to the next is the height of the text plus 25; the page break test counts
    // with the same step.
    QCOMPARE(lineas.at(1).y, lineas.at(0).y + alto(lineas.at(0)) + 25);

    // After the last line: 20 further down, a line across the page.
    const PrintOp cierre = harness::edges().printed.at(harness::edges().printed.size() - 2);
    // The 25 is the step already taken after the last record, the 20 the extra gap before the
    // closing rule. That rule is last but one in the list, with EndDoc after it.
    const int y_cierre = lineas.at(1).y + alto(lineas.at(1)) + 25 + 20;
    QCOMPARE(cierre.kind, PrintOp::Line);
    QCOMPARE(QList<int>({cierre.x, cierre.y, cierre.x2, cierre.y2}), QList<int>({0, y_cierre, W, y_cierre}));
}

// Reads back the file itself, to show that accents survive and that texts come out in reading
// order, which the recorded operations alone can't tell.
void TestImpresionResultados::pdf_legible()
{
    jugador(1, QStringLiteral("Íñigo Peña"), TFecha{2004, 15, 3}, {12, 0, 3, 0, 7}, {1, 2, 0, 0, 0});
    jugador(2, QStringLiteral("Ana"), TFecha{2004, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 32700});
    imprimir_actuales();
    const QString texto = pdf_en_texto();
    QVERIFY2(texto.contains(titulo), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("Resultados actuales en memoria.")));
    // Each text on its line of the page, in order from left to right.
    const QStringList filas = filas_de(texto);
    QVERIFY2(filas.contains(QStringLiteral("ACIERTOS FALLOS")), qPrintable(texto));
    // "cifras:C.Mental:" has no blank between because the two headings touch on paper and
    // pdftotext joins them.
    QVERIFY(filas.contains(QStringLiteral("Número, fecha y nombre: Tablas: x 1 cifra: x 2 cifras: x 3-4 cifras:"
                                          "C.Mental: TOTAL: Tablas: x 1 cifra: x 2 cifras: x 3-4 cifras:C.Mental: TOTAL:")));
    QVERIFY(filas.contains(QStringLiteral("1 (15/Mar/2004) Íñigo Peña 12 0 3 0 7 22 1 2 0 0 0 3")));
    // Month 0 prints as three blanks, which filas_de() shrinks to one: "(1/ /2004)". The last two
    // numbers are the single counter of 32700 and its total.
    QVERIFY(filas.contains(QStringLiteral("2 (1/ /2004) Ana 0 0 0 0 0 0 0 0 0 0 32700 32700")));
}

// Names are padded to 24 characters, so "Ana" gets 21 blanks and "Muñoz Ávila", with 11 letters,
// gets 13. A 25-letter name is longer than the padding and goes out whole. Months outside 1 to 12
// give three blanks, which keeps the width of the date.
void TestImpresionResultados::linea_de_registro_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("dia");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("agno");
    QTest::addColumn<QString>("esperado");
    const QString tres = QStringLiteral("  3 (15/Mar/2004) Ana") + QString(21, QLatin1Char(' '));
    QTest::newRow("nombre corto, rellenado a 24") << "Ana" << 15 << 3 << 2004 << tres;
    QTest::newRow("mes 0: blancos") << "Ana" << 15 << 0 << 2004
                                    << QStringLiteral("  3 (15/   /2004) Ana") + QString(21, QLatin1Char(' '));
    QTest::newRow("mes 13: blancos") << "Ana" << 15 << 13 << 2004
                                     << QStringLiteral("  3 (15/   /2004) Ana") + QString(21, QLatin1Char(' '));
    QTest::newRow("mes negativo: blancos") << "Ana" << 15 << -3 << 2004
                                           << QStringLiteral("  3 (15/   /2004) Ana") + QString(21, QLatin1Char(' '));
    QTest::newRow("diciembre, día con signo") << "Bea" << -5 << 12 << 0
                                              << QStringLiteral("  3 (-5/Dic/0) Bea") + QString(21, QLatin1Char(' '));
    const QString largo = QStringLiteral("Maximiliano Bustamante Ro"); // 25, the longest a record holds
    QTest::newRow("nombre de 25: sin cortar") << largo << 1 << 1 << 1999 << QStringLiteral("  3 (1/Ene/1999) ") + largo;
    QTest::newRow("eñe y acentos") << "Muñoz Ávila" << 31 << 8 << 2024
                                   << QStringLiteral("  3 (31/Ago/2024) Muñoz Ávila") + QString(13, QLatin1Char(' '));
}

void TestImpresionResultados::linea_de_registro()
{
    QFETCH(QString, nombre);
    QFETCH(int, dia);
    QFETCH(int, mes);
    QFETCH(int, agno);
    QFETCH(QString, esperado);
    // Two ordinary players come first so that the one under test is number 3, as in the expected
    // texts; jugador() raises the count to 3.
    jugadores(2);
    jugador(3, nombre, TFecha{agno, int8_t(dia), int8_t(mes)}, {32700, 32700, 32700, 32700, 32700}, {0, 1, 22, 333, 4444});
    imprimir_actuales();
    const QList<PrintOp> lineas = lineas_de_registro();
    QCOMPARE(lineas.size(), 3);
    const PrintOp linea = lineas.at(2);
    QCOMPARE(linea.text, esperado);
    QCOMPARE(linea.color, QColor(Qt::black));

    // Then the ten counters and the two totals at their columns, on the same line.
    const QList<PrintOp> t = textos();
    qsizetype i = 0;
    // Looks for the record line by text and height; the 12 numbers that follow it in the list must
    // be its own.
    while (i < t.size() && !(t.at(i).y == linea.y && t.at(i).text == linea.text))
        ++i;
    QVERIFY(i + 12 < t.size());
    // Numbers are padded to five places and grow when they need more: 5 * 32700 = 163500 takes six
    // and is not cut. The wrong answers give 0 + 1 + 22 + 333 + 4444 = 4800, with one blank before
    // it.
    const QStringList contadores = {QStringLiteral("32700"), QStringLiteral("32700"), QStringLiteral("32700"),
                                    QStringLiteral("32700"), QStringLiteral("32700"), QStringLiteral("163500"),
                                    QStringLiteral("    0"), QStringLiteral("    1"), QStringLiteral("   22"),
                                    QStringLiteral("  333"), QStringLiteral(" 4444"), QStringLiteral(" 4800")};
    for (int k = 0; k < 12; ++k) {
        const PrintOp &op = t.at(i + 1 + k);
        QCOMPARE(op.text, contadores.at(k));
        QCOMPARE(op.x, columnas_impresion[k]);
        QCOMPARE(op.y, linea.y);
        QCOMPARE(op.color, QColor(k < 6 ? Qt::black : Qt::red));
    }
}

// An empty list still prints a whole page frame: the 17 header texts, the rule under the headings
// and the closing rule, with no record between.
void TestImpresionResultados::sin_jugadores()
{
    num_jugadores = 0;
    imprimir_actuales();
    QCOMPARE(textos().size(), 17);
    QVERIFY(lineas_de_registro().isEmpty());
    QCOMPARE(documento(), (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::EndDoc}));
    int reglas = 0;
    for (const PrintOp &op : harness::edges().printed)
        reglas += op.kind == PrintOp::Line;
    QCOMPARE(reglas, 2);
}

// Over a range of paper heights: a page breaks right after the line that
// passes H - 30, and before a line that would run past the page; never
// elsewhere. When the line that passes is the last record, the next page
// holds the header and the closing rule only.
void TestImpresionResultados::saltos_de_pagina()
{
    // Count how often each kind of break was met, so that the test can't pass on heights where
    // neither happens.
    int al_pasar = 0, antes_de_no_caber = 0;
    bool ultima_pasa = false;
    for (int alto_mm = 100; alto_mm <= 160; alto_mm += 2) {
        harness::reset();
        // The list is printed in landscape, so the paper's width given here becomes the height of
        // the printed page.
        printer().qprinter().setPageSize(QPageSize(QSizeF(alto_mm, 297), QPageSize::Millimeter));
        jugadores(50);
        imprimir_actuales();
        printer().setOrientation(QPageLayout::Landscape);
        const int H = printer().pageHeight();
        printer().setOrientation(QPageLayout::Portrait);
        const QList<PrintOp> lineas = lineas_de_registro();
        QCOMPARE(lineas.size(), 50);
        int en_primera = 0;
        bool primera_pasa = false;
        for (int i = 0; i < lineas.size(); ++i) {
            const PrintOp &l = lineas.at(i);
            const QByteArray donde = QStringLiteral("%1 mm, line %2").arg(alto_mm).arg(i + 1).toUtf8();
            QVERIFY2(l.y + alto(l) <= H, donde);
            en_primera += l.page == 1;
            // Where the next line would start if it stayed on this page.
            const int siguiente = l.y + alto(l) + 25;
            if (i + 1 == lineas.size())
                break;
            const PrintOp &otra = lineas.at(i + 1);
            // Three cases, in this order. With H = 1000 and a line height of 50: a next position
            // of 975 is past 970, so the page ends there whatever follows; 960 is not, but 960 +
            // 50 = 1010 runs over, so the page ends as well; 940 leaves room up to 990, and the
            // line stays on the page.
            if (siguiente > H - 30) {
                QVERIFY2(otra.page == l.page + 1, donde);
                ++al_pasar;
                primera_pasa |= l.page == 1;
            } else if (otra.page != l.page) {
                QVERIFY2(siguiente + alto(otra) > H, donde);
                ++antes_de_no_caber;
            } else {
                QCOMPARE(otra.y, siguiente);
            }
        }
        // The special case needs a page 1 that ended by passing H - 30, and trying it at the first
        // such height is enough.
        if (!primera_pasa || ultima_pasa)
            continue;
        // The records that fill page 1 exactly.
        ultima_pasa = true;
        harness::reset();
        // The list now stops at the record that ended page 1. The new page has already been
        // started by then, so it gets the 17 header texts and the two rules, and no record.
        jugadores(en_primera);
        imprimir_actuales();
        QCOMPARE(documento(), (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::NewPage, PrintOp::EndDoc}));
        QList<PrintOp> segunda;
        for (const PrintOp &op : harness::edges().printed)
            if (op.page == 2 && (op.kind == PrintOp::Text || op.kind == PrintOp::Line))
                segunda << op;
        QCOMPARE(segunda.size(), 17 + 2);
        QCOMPARE(segunda.first().text, titulo);
        QCOMPARE(segunda.first().y, 20);
        QCOMPARE(segunda.last().kind, PrintOp::Line);
    }
    // Without these three the loop could go through its heights and prove nothing.
    QVERIFY(al_pasar > 0);
    QVERIFY(antes_de_no_caber > 0);
    QVERIFY(ultima_pasa);
}

void TestImpresionResultados::sesenta_registros_de_un_archivo()
{
    QList<TResultados_jugador> registros;
    for (int i = 1; i <= 60; ++i)
        registros << registro(i);
    jugadores(3);
    // A copy of the whole players' table, including unused places: printing from a file must not
    // touch the results in memory.
    const QByteArray memoria(reinterpret_cast<const char *>(resultados), sizeof resultados);
    imprimir_fichero(fichero(QStringLiteral("sesenta.rmt"), registros));

    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    QCOMPARE(harness::edges().fileDialogs.at(0).fileName, harness::folder() + QStringLiteral("/resultad/*.rmt"));
    QCOMPARE(harness::edges().fileDialogs.at(0).title, QStringLiteral("Abrir archivo de Resultados"));
    // Choosing and reading the file must leave no trace: the file closed and the current folder as
    // it was before the dialog.
    QVERIFY(!fichero_resultados.isOpen());
    QCOMPARE(QDir::currentPath(), harness::folder());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(resultados), sizeof resultados), memoria);

    const QList<PrintOp> lineas = lineas_de_registro();
    QCOMPARE(lineas.size(), 60);
    for (int i = 0; i < 60; ++i)
        QVERIFY(lineas.at(i).text.startsWith(QString::asprintf(" %2d (", i + 1)));
    // The number of pages depends on the fonts, so it is read from the last record and not written
    // down; the file's name and the title must then appear once on each page.
    const int paginas = lineas.last().page;
    QVERIFY(paginas >= 2);
    int cabeceras = 0;
    for (const PrintOp &op : textos())
        cabeceras += op.text == QStringLiteral("Archivo: sesenta.rmt");
    QCOMPARE(cabeceras, paginas);

    const QString texto = pdf_en_texto();
    QCOMPARE(texto.count(titulo), paginas);
    QVERIFY(filas_de(texto).contains(QStringLiteral("1 (2/Feb/2001) Alumno 1 1 2 3 4 5 15 0 1 2 3 4 10")));
    QVERIFY(filas_de(texto).contains(QStringLiteral("60 (5/Ene/2060) Alumno 60 60 61 62 63 64 310 0 1 2 3 4 10")));
}

// Two copies of pages 2 to 3 come out as 2, 3, 2, 3 when collated and as 2, 2, 3, 3 when not. A
// range beyond the end of the list, 90 to 99, selects nothing, and then no file may appear.
void TestImpresionResultados::paginas_y_copias_elegidas_data()
{
    QTest::addColumn<bool>("de_archivo");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hasta");
    QTest::addColumn<int>("copias");
    QTest::addColumn<bool>("intercaladas");
    QTest::addColumn<bool>("inverso");
    QTest::addColumn<QList<int>>("impresas"); // the list's pages, in the order printed
    for (const bool de_archivo : {false, true}) {
        const char *origen = de_archivo ? "archivo" : "actuales";
        QTest::addRow("%s, 2 a 3, 2 copias intercaladas", origen)
            << de_archivo << 2 << 3 << 2 << true << false << QList<int>{2, 3, 2, 3};
        QTest::addRow("%s, 2 a 3, 2 copias sin intercalar", origen)
            << de_archivo << 2 << 3 << 2 << false << false << QList<int>{2, 2, 3, 3};
        QTest::addRow("%s, 1 a 3, la última primero", origen)
            << de_archivo << 1 << 3 << 1 << true << true << QList<int>{3, 2, 1};
    }
    QTest::newRow("actuales, la 1, 3 copias") << false << 1 << 1 << 3 << true << false << QList<int>{1, 1, 1};
    QTest::newRow("actuales, 90 a 99: ninguna") << false << 90 << 99 << 2 << true << false << QList<int>{};
}

// A list of more than three pages printed with the pages and copies chosen
// in the print dialog, read back from the PDF file.
void TestImpresionResultados::paginas_y_copias_elegidas()
{
    QFETCH(bool, de_archivo);
    QFETCH(int, desde);
    QFETCH(int, hasta);
    QFETCH(int, copias);
    QFETCH(bool, intercaladas);
    QFETCH(bool, inverso);
    QFETCH(QList<int>, impresas);
    // Printed in landscape, this paper is 100 mm high, which spreads 50 records over more than
    // three pages, as the rows with pages 2 and 3 need.
    printer().qprinter().setPageSize(QPageSize(QSizeF(100, 297), QPageSize::Millimeter));
    // Stands for what the user sets in the dialog. The values are captured by copy and put on the
    // real QPrinter.
    harness::edges().printChoices = [=](QPrinter &q) {
        q.setPrintRange(QPrinter::PageRange);
        q.setFromTo(desde, hasta);
        q.setCopyCount(copias);
        q.setCollateCopies(intercaladas);
        q.setPageOrder(inverso ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    };
    if (de_archivo) {
        QList<TResultados_jugador> registros;
        for (int i = 1; i <= 50; ++i)
            registros << registro(i);
        imprimir_fichero(fichero(QStringLiteral("cincuenta.rmt"), registros));
    } else {
        jugadores(50);
        imprimir_actuales();
    }
    // Every page was laid out; the chosen ones went out.
    const QList<PrintOp> lineas = lineas_de_registro();
    // The recorded operations cover the whole list even when few pages are wanted; the choice
    // shows in the PDF, not here.
    QCOMPARE(lineas.size(), 50);
    QVERIFY(lineas.last().page > 3);
    if (impresas.isEmpty()) {
        QVERIFY(!QFile::exists(harness::printFile()));
        return;
    }
    // Each printed page is told by its first record.
    QList<int> leidas;
    static const QRegularExpression registro_(QStringLiteral("^(\\d+) \\("));
    // pdftotext ends each page with a form feed, so the piece after the last one is empty and is
    // dropped.
    for (const QString &pagina : pdf_en_texto().split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        const QStringList primeras = filas_de(pagina).filter(registro_);
        QVERIFY(!primeras.isEmpty());
        const int numero = registro_.match(primeras.first()).captured(1).toInt();
        // The record number leads back to the page where that record was laid out. The PDF's own
        // page order can't be used, as copies and reversed order change it.
        leidas << lineas.at(numero - 1).page;
        QVERIFY(pagina.contains(titulo));
    }
    QCOMPARE(leidas, impresas);
}

// Covers what a file can hold and the program itself would not write: a name that fills its
// buffer, a month of 77, and counters at both ends of their range.
void TestImpresionResultados::nombres_de_archivo_cerrados_y_sumas_anchas()
{
    TResultados_jugador lleno = registro(1);
    // 26 letters are stored and 25 are expected in print, since the last byte has to serve as the
    // end of the name.
    std::memset(lleno.nombre, 'N', sizeof lleno.nombre); // no terminator in its 26 bytes
    lleno.fecha.mes = 77;
    for (int k = 0; k < 5; ++k) {
        lleno.aciertos[k] = INT32_MAX;
        lleno.fallos[k] = INT32_MIN;
    }
    TResultados_jugador enie = registro(2);
    toAnsi(QStringLiteral("Begoña Ibáñez"), enie.nombre, sizeof enie.nombre);
    imprimir_fichero(fichero(QStringLiteral("raro.rmt"), {lleno, enie}));

    const QList<PrintOp> lineas = lineas_de_registro();
    QCOMPARE(lineas.size(), 2);
    QCOMPARE(lineas.at(0).text, QStringLiteral("  1 (2/   /2001) ") + QString(25, QLatin1Char('N')));
    QVERIFY(lineas.at(1).text.contains(QStringLiteral(") Begoña Ibáñez ")));
    // 5 * 2147483647 = 10737418235 and 5 * -2147483648 = -10737418240: the totals must be added in
    // more than 32 bits.
    QVERIFY(texto(QStringLiteral("10737418235")));
    QVERIFY(texto(QStringLiteral("-10737418240")));
}

void TestImpresionResultados::pregunta_de_parada_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("con_tecla");
    QTest::newRow("clic, No sigue") << int(idNo) << false;
    QTest::newRow("tecla, No sigue") << int(idNo) << true;
    QTest::newRow("clic, Sí detiene") << int(idYes) << false;
    QTest::newRow("tecla, Sí detiene") << int(idYes) << true;
}

void TestImpresionResultados::pregunta_de_parada()
{
    QFETCH(int, respuesta);
    QFETCH(bool, con_tecla);
    jugadores(5);
    QWidget *ventana = Form_Resultados->ui.Panel1;
    // Input arrives while record 2 of 5 is being printed, so there are lines before and after the
    // question to tell "go on" from "stop".
    al_imprimir_linea(2, [ventana, con_tecla] {
        if (con_tecla)
            tecla_pendiente(ventana, Qt::Key_A);
        else
            clic_pendiente(ventana);
    });
    // Stays at -1 if the question is not asked.
    qsizetype ops_al_preguntar = -1;
    harness::edges().answers << MsgAnswer(respuesta);
    // Does the harness's work of recording the request and giving the queued answer, and also
    // notes how much had been printed at that moment.
    setMessageResponder([&ops_al_preguntar](const MessageRequest &r) {
        harness::edges().messages << r;
        ops_al_preguntar = harness::edges().printed.size();
        return harness::edges().answers.takeFirst();
    });
    imprimir_actuales();
    // Must come before the first check: a failed check leaves the function, and the responder
    // above would stay installed with a reference to a local that is gone.
    harness::start(); // the harness's responder again

    QCOMPARE(harness::edges().messages.size(), 1);
    const MessageRequest q = harness::edges().messages.at(0);
    QCOMPARE(q.text, pregunta);
    QCOMPARE(q.caption, titulo_programa);
    QCOMPARE(q.icon, MsgIcon::Question);
    QCOMPARE(q.buttons, MsgButtons::YesNo);
    QCOMPARE(q.defaultAnswer, idNo);
    // Asked once line 2 is whole: its twelve counters are printed, line 3 is not.
    const QList<PrintOp> antes = harness::edges().printed.mid(0, ops_al_preguntar);
    // Player 2 has 2 + 1 = 3 wrong answers, so that total closes its line. Counting 13 back from
    // the end passes the twelve numbers and reaches the record's own text.
    QCOMPARE(antes.last().text, QStringLiteral("    3"));
    QVERIFY(antes.at(antes.size() - 13).text.startsWith(QStringLiteral("  2 (")));

    const QList<PrintOp> lineas = lineas_de_registro();
    if (respuesta == idNo) {
        QCOMPARE(lineas.size(), 5);
        QVERIFY(!texto(detenida));
        QCOMPARE(documento(), (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::EndDoc}));
        QVERIFY(filas_de(pdf_en_texto()).contains(QStringLiteral("5 (15/Mar/2004) Jugador 5 5 1 2 3 4 15 0 0 5 0 1 6")));
    } else {
        QCOMPARE(lineas.size(), 2);
        const PrintOp *aviso = texto(detenida);
        QVERIFY(aviso);
        QCOMPARE(aviso->x, 20);
        // After the step of 25 that follows the last line printed, the notice leaves 25 more. The
        // job then ends in Abort, not EndDoc.
        QCOMPARE(aviso->y, lineas.at(1).y + alto(lineas.at(1)) + 25 + 25);
        QCOMPARE(documento(), (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::Abort}));
        QVERIFY(printer().aborted());
    }
}

// What the user did while printing reaches no control of the window.
void TestImpresionResultados::entrada_retenida_durante_la_impresion()
{
    // A click and a key press, for two different controls, must lead to a single question. Neither
    // may act later: nothing is launched and player 1 keeps its first counter.
    jugadores(3);
    al_imprimir_linea(1, [] {
        clic_pendiente(Form_Resultados->ui.Button_acero);
        tecla_pendiente(Form_Resultados->ui.ComboBox_nombres, Qt::Key_F1);
    });
    imprimir_actuales();
    QCOMPARE(harness::edges().messages.size(), 1);
    QCOMPARE(harness::edges().messages.at(0).text, pregunta);
    QVERIFY(harness::edges().launches.isEmpty());
    QCOMPARE(resultados[0].aciertos[0], 1);
    QCOMPARE(lineas_de_registro().size(), 3);

    // Without input, no question.
    harness::edges() = harness::Edges{};
    // The fresh Edges dropped the hook along with the recorded messages, so this second job runs
    // with no input pending.
    imprimir_actuales();
    QVERIFY(harness::edges().messages.isEmpty());
}

void TestImpresionResultados::orientacion_del_usuario_devuelta()
{
    jugadores(1);
    // First the orientation is set before the job; then it is changed inside the dialog. The
    // second case fails if the program notes the orientation before the dialog, since landscape
    // would come back in place of the chosen portrait.
    printer().setOrientation(QPageLayout::Landscape);
    imprimir_actuales();
    QCOMPARE(printer().orientation(), QPageLayout::Landscape);
    // Chosen in the print dialog: still the user's after the printing.
    setPrintDialogResponder([](Printer &p) {
        p.setOrientation(QPageLayout::Portrait);
        return true;
    });
    // Triggered directly because the responder above gives the answer; imprimir_actuales() would
    // also queue one for the harness.
    Form_Resultados->Imprimirresultadosactuales1->trigger();
    harness::start();
    QCOMPARE(printer().orientation(), QPageLayout::Portrait);
    // One line from each of the two jobs, as nothing was cleared between them. Ending in portrait
    // also satisfies cleanup().
    QCOMPARE(lineas_de_registro().size(), 2);
}

void TestImpresionResultados::cancelar_no_imprime_data()
{
    QTest::addColumn<bool>("de_archivo");
    QTest::addColumn<bool>("dialogo_de_impresion");
    QTest::newRow("actuales, diálogo cancelado") << false << false;
    QTest::newRow("archivo, diálogo cancelado") << true << false;
    QTest::newRow("archivo, elección cancelada") << true << true;
}

void TestImpresionResultados::cancelar_no_imprime()
{
    QFETCH(bool, de_archivo);
    QFETCH(bool, dialogo_de_impresion);
    jugadores(2);
    printer().setOrientation(QPageLayout::Portrait);
    // When the print dialog is accepted, no file name has been queued, which the harness takes as
    // a cancelled choice. When it is refused, the file dialog must not open at all.
    harness::edges().printAnswers << dialogo_de_impresion;
    (de_archivo ? Form_Resultados->Imprimirresultadosdeunarchivo1 : Form_Resultados->Imprimirresultadosactuales1)
        ->trigger();
    QCOMPARE(harness::edges().printDialogs, 1);
    QCOMPARE(harness::edges().fileDialogs.size(), dialogo_de_impresion ? 1 : 0);
    QVERIFY(harness::edges().printed.isEmpty());
    QVERIFY(!QFile::exists(harness::printFile()));
}

void TestImpresionResultados::fallo_de_impresora_data()
{
    QTest::addColumn<bool>("de_archivo");
    QTest::newRow("actuales") << false;
    QTest::newRow("archivo") << true;
}

// The printer fails at the third record line: the job is given up (current
// results, with the printer's own words) or ended with what it has (a file,
// silently); orientation and cursor come back either way.
void TestImpresionResultados::fallo_de_impresora()
{
    QFETCH(bool, de_archivo);
    jugadores(5);
    // Throws from inside the drawing call, as a real printer error would reach the program, at a
    // point where two records are complete.
    harness::edges().onPrint = [](const PrintOp &op) {
        if (op.kind == PrintOp::Text && op.text.startsWith(QStringLiteral("  3 (")))
            throw PrinterError(QStringLiteral("La impresora se ha quedado sin papel."));
    };
    if (de_archivo)
        imprimir_fichero(fichero(QStringLiteral("cinco.rmt"), {registro(1), registro(2), registro(3), registro(4)}));
    else
        imprimir_actuales();
    // The third line was asked for and failed.
    QCOMPARE(lineas_de_registro().size(), 3);
    // The operation is recorded before the hook runs, so the list holds three lines while the PDF
    // has two. It also shows that both endings leave a readable file.
    const QStringList filas = filas_de(pdf_en_texto());
    QVERIFY(filas.filter(QRegularExpression(QStringLiteral("^2 \\("))).size() == 1);
    QVERIFY(filas.filter(QRegularExpression(QStringLiteral("^3 \\("))).isEmpty());
    if (de_archivo) {
        QCOMPARE(documento(), (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::EndDoc}));
        QVERIFY(harness::edges().messages.isEmpty());
        QVERIFY(!fichero_resultados.isOpen());
    } else {
        QCOMPARE(documento(), (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::Abort}));
        QCOMPARE(harness::edges().messages.size(), 1);
        QVERIFY(harness::edges().messages.at(0).plain);
        QCOMPARE(harness::edges().messages.at(0).text, QStringLiteral("La impresora se ha quedado sin papel."));
    }
}

// A printer that cannot start the document: told, and nothing left half done.
void TestImpresionResultados::sin_impresora()
{
    jugadores(2);
    // The folder doesn't exist, so the output file can't be created and starting the document
    // fails.
    printer().printToFile(harness::folder() + QStringLiteral("/no/existe/impresion.pdf"));
    imprimir_actuales();
    // Put back before the checks, because a failed one would leave the bad path to the tests that
    // follow.
    printer().printToFile(harness::printFile());
    // The start is recorded as tried; with no document open, neither EndDoc nor Abort may follow.
    // cleanup() then checks that the printer isn't left in a job.
    QCOMPARE(documento(), QList<PrintOp::Kind>{PrintOp::BeginDoc});
    QCOMPARE(harness::edges().messages.size(), 1);
    QVERIFY(harness::edges().messages.at(0).plain);
    QVERIFY(harness::edges().messages.at(0).text.contains(QStringLiteral("impresora")));
}

// The class is declared with Q_OBJECT in a source file and not in a header, so its moc file has to
// be included here, after the class.
CIFROLIA_TEST_MAIN(TestImpresionResultados)
#include "test_impresion_resultados.moc"
