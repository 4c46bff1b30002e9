// The printed sheets: how the report spreads its bands over the pages (bands
// per page, rows with exercises, the answers at each page's foot, the end of
// the report), each sheet's draws and layout, and the pages as printed into
// a PDF file and read back.

#include "support/harness.h"

#include "boards/cmental1.h"
#include "boards/cmental2.h"
#include "platform/printer.h"
#include "platform/report.h"
#include "results/informe_1.h"
#include "results/informe_2.h"
#include "results/informe_3.h"
#include "results/informe_4.h"
#include "results/paginas.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Makes a new sheet on every call, so nothing laid out for one report carries over to the next
// through the window. Numbers other than 1, 2 and 3 give the fourth sheet.
TInforme *nueva_hoja(int hoja)
{
    switch (hoja) {
    case 1:
        return new TForm_informe_1(Form_menu);
    case 2:
        return new TForm_informe_2(Form_menu);
    case 3:
        return new TForm_informe_3(Form_menu);
    default:
        return new TForm_informe_4(Form_menu);
    }
}

// Gives the live page counters of a sheet, not a copy, so a test reads what the last report of
// that kind left in them. The number must be 1 to 4, as it indexes the table directly.
TPaginacion_hoja &paginacion(int hoja)
{
    TPaginacion_hoja *p[] = {&paginacion_informe_1, &paginacion_informe_2, &paginacion_informe_3,
                             &paginacion_informe_4};
    return *p[hoja - 1];
}

// Runs the report without printing it. The pages come back by reference from the report itself, so
// they show its latest preparation.
const QList<ReportPage> &preparar(TInforme *hoja)
{
    hoja->informe()->prepare();
    return hoja->informe()->pages();
}

// Copies out the detail bands in page order, leaving the page header aside. The last one in the
// list is the band that carries the page's answers.
QList<ReportBandPrint> detalles(const ReportPage &pagina)
{
    QList<ReportBandPrint> d;
    for (const ReportBandPrint &b : pagina.bands)
        if (b.type == ReportBand::Detail)
            d << b;
    return d;
}

// The text of an element of the band; "-" when it was not printed.
QString texto(const ReportBandPrint &banda, const QString &nombre)
{
    const ReportItem *i = banda.item(nombre);
    // A label printed empty gives "" and one not printed gives "-". Tests that compare a memo with
    // QString() therefore also demand that the memo was printed.
    return i ? i->text : QStringLiteral("-");
}

// Reads a label as a number after taking out the blanks between digits, so "4 5 6" gives 456.
// Dots, an empty text or the "-" of a label not printed give -1, which cannot be mistaken for a
// number of the sheets.
int numero(const ReportBandPrint &banda, const QString &nombre)
{
    QString t = texto(banda, nombre);
    bool ok = false;
    const int n = t.remove(QLatin1Char(' ')).toInt(&ok);
    return ok ? n : -1;
}

QString corchete(int n)
{
    return QStringLiteral("[%1]").arg(n);
}

// The seven dots printed where the pupil writes the answer; numero() reads them as -1.
const QString hueco7 = QStringLiteral(".......");

// The answers of a band, worked out from what it shows.
QString respuestas(int hoja, const ReportBandPrint &b)
{
    // The result must follow the memo's own layout to the character: a "~" opens each line of
    // answers, and sheets 2, 3 and 4 close the band with a blank while sheet 1 does not.
    QString r;
    switch (hoja) {
    case 1:
        r = QStringLiteral("~");
        for (int k = 1; k <= 3; ++k) {
            const QString arriba = texto(b, QStringLiteral("QRLabel_c%1_c_f1").arg(k))
                + texto(b, QStringLiteral("QRLabel_c%1_d_f1").arg(k)) + texto(b, QStringLiteral("QRLabel_c%1_u_f1").arg(k));
            // The digits are joined as text because the first two exercises print no hundreds: ""
            // + "9" + "2" gives 92, and 92 x 3 gives "[276]". Adding up numero() values would
            // bring in a -1 for the empty label.
            r += corchete(arriba.toInt() * numero(b, QStringLiteral("QRLabel_c%1_u_f2").arg(k)));
        }
        return r;
    case 2:
        r = QStringLiteral("~");
        for (int k = 1; k <= 3; ++k)
            r += corchete(numero(b, QStringLiteral("QRLabel_c%1_f1").arg(k)) * numero(b, QStringLiteral("QRLabel_c%1_f2").arg(k)));
        return r + QLatin1Char(' ');
    case 3:
        for (int k = 1; k <= 4; ++k) {
            const int a = numero(b, QStringLiteral("QRLabel_c%1_p1").arg(k));
            const int f = numero(b, QStringLiteral("QRLabel_c%1_p2").arg(k));
            // In each exercise one or two of these three are dots and read as -1. The branches
            // below use only the ones that are printed: with dots, 8 and 56, the first exercise
            // gives 56 / 8 = 7.
            const int p = numero(b, QStringLiteral("QRLabel_c%1_s").arg(k));
            // Two answers go on a line, so the mark comes before the first and the third.
            r += k % 2 ? QStringLiteral("~") : QString();
            if (k == 1)
                r += corchete(p / f); // ... x b = p
            else if (k == 2)
                r += corchete(a * f); // a x b = ...
            else if (k == 3)
                r += corchete(p / a); // a x ... = p
            else
                r += QStringLiteral("[?%1]").arg(p); // ... x ... = p: see memo_coincide
        }
        return r + QLatin1Char(' ');
    default:
        for (int k = 1; k <= 6; ++k) {
            // Exercises 1, 2 and 4 have the form a x b + c, and 3, 5 and 6 the form (a + b) x m.
            // The labels are named differently for each form, so the names are chosen here and the
            // order stays first, second, third operand.
            const bool p = k == 1 || k == 2 || k == 4;
            const QStringList n = p ? QStringList{QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("s")}
                                    : QStringList{QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("p")};
            const int a = numero(b, QStringLiteral("QRLabel_c%1_%2").arg(k).arg(n[0]));
            const int f = numero(b, QStringLiteral("QRLabel_c%1_%2").arg(k).arg(n[1]));
            const int c = numero(b, QStringLiteral("QRLabel_c%1_%2").arg(k).arg(n[2]));
            // The result label is dots in exercise 4, where the answer is the result itself, so
            // res is -1 there and is not used.
            const int res = numero(b, QStringLiteral("QRLabel_c%1_r").arg(k));
            int x = 0;
            // Each case solves for the operand left as dots. With 6, dots, 3 and 45, case 2 gives
            // (45 - 3) / 6 = 7; with 6, dots, 5 and 70, case 3 gives 70 / 5 - 6 = 8.
            switch (k) {
            case 1: x = res - a * f; break;     // (a x b) + ... = r
            case 2: x = (res - c) / a; break;   // (a x ...) + c = r
            case 3: x = res / c - a; break;     // (a + ...) x m = r
            case 4: x = a * f + c; break;       // (a x b) + c = ...
            case 5: x = res / (a + f); break;   // (a + b) x ... = r
            case 6: x = res / c - f; break;     // (... + b) x m = r
            }
            // The mark falls before answers 1, 3 and 5, which sets the six answers in three lines
            // of two.
            r += (k % 2 ? QStringLiteral("~") : QString()) + corchete(x);
        }
        return r + QLatin1Char(' ');
    }
}

// Whether a memo holds the answers expected, where "[?p]" stands for the
// answer "[axb]" of two factors of p (any pair would do).
bool memo_coincide(const QString &memo, const QString &esperado)
{
    // Finds the "[?24]" marks that respuestas() leaves for the exercise with both factors hidden,
    // and captures the product.
    static const QRegularExpression marca(QStringLiteral("\\[\\?(\\d+)\\]"));
    QList<int> productos;
    QString patron;
    qsizetype desde = 0;
    // Builds one pattern out of the expected text. "~[9][?24] " becomes the literal "~[9]", then
    // two captured numbers joined by an x, then the literal blank; 24 goes to productos to be
    // checked afterwards.
    for (auto it = marca.globalMatch(esperado); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The fixed text is escaped because its brackets would otherwise be read as character
        // classes.
        patron += QRegularExpression::escape(esperado.mid(desde, m.capturedStart() - desde))
            + QStringLiteral("\\[(\\d+)x(\\d+)\\]");
        productos << m.captured(1).toInt();
        desde = m.capturedEnd();
    }
    // The text after the last mark. For sheets without marks this is the whole text, so the memo
    // has to equal it.
    patron += QRegularExpression::escape(esperado.mid(desde));
    // Anchored at both ends, so a memo with an extra or a missing answer does not pass.
    const QRegularExpressionMatch m =
        QRegularExpression(QLatin1Char('^') + patron + QLatin1Char('$')).match(memo);
    if (!m.hasMatch())
        return false;
    // Pair i was captured in groups 2i + 1 and 2i + 2, since group 0 is the whole match. "[3x8]"
    // passes for a product of 24, and so would "[4x6]".
    for (int i = 0; i < productos.size(); ++i)
        if (m.captured(2 * i + 1).toInt() * m.captured(2 * i + 2).toInt() != productos[i])
            return false;
    return true;
}

// A band counts as blank both when its number labels were not printed and when they were printed
// empty.
bool tiene_ejercicios(const ReportBandPrint &b)
{
    for (const ReportItem &i : b.items)
        if (i.name.startsWith(QLatin1String("QRLabel_c")) && !i.text.isEmpty())
            return true;
    return false;
}

// Elements printed other than the number labels and the memo.
int signos(const ReportBandPrint &b)
{
    // Counts the signs, rules and brackets. paginacion() uses it to check that they go away
    // together with the numbers in bands below the zone.
    int n = 0;
    for (const ReportItem &i : b.items)
        n += !i.name.startsWith(QLatin1String("QRLabel_c")) && i.name != QLatin1String("QRMemo_soluciones");
    return n;
}

QString pdf_a_texto()
{
    QProcess p;
    // The "-" sends the text to standard output, and -layout keeps words that share a line on the
    // page together on one line. If the program cannot be started the text is empty, and the
    // checks on the pages fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), harness::printFile(), QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Asks pdfinfo for the title, the page count and the page size of the printed file, which the
// extracted text does not show.
QString info_pdf()
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {harness::printFile()});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The tests set the global settings first, then make a sheet and prepare it, and read the bands it
// recorded. Some feed the random draws through harness::edges() to know the exercises beforehand;
// others let them run and check only the ranges.
class TestHojas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    // Qt runs this before each test and also before each data row, so a test changes only the
    // settings it is about and leaves nothing for the next one.
    void init()
    {
        harness::reset();
        num_paginas = 1;
        // In tenths of a millimetre: 2970 is 297 mm, the height of an A4 page, which lets every
        // band of a page carry exercises.
        longitud_zona = 2970;
        cifras_factor1 = 3;
        cifras_factor2 = 1;
        cmental1_max_producto1 = cmental1_max_producto2 = 10;
        cmental2_max_productos = cmental2_max_sumandos = 10;
        // With the answers asked for, the last band's memo can be checked; sin_soluciones()
        // chooses the other button.
        Form_paginas->ui.RadioButton_soluciones->setChecked(true);
    }

    void orden_de_eventos();
    void paginacion_data();
    void paginacion();
    void sin_soluciones();
    void paginas_negativas_sin_bandas();
    void hoja1_sorteo();
    void hoja1_tabla_3();
    void hoja2_sorteo_data();
    void hoja2_sorteo();
    void hoja2_rangos_data();
    void hoja2_rangos();
    void hoja2_desplazamientos_data();
    void hoja2_desplazamientos();
    void hoja3_sorteo();
    void hoja4_sorteo();
    void hoja4_limites();
    void la_vista_no_cambia_con_los_ajustes();
    void impresa_en_pdf_data();
    void impresa_en_pdf();
    void impresora_que_falla();
};

void TestHojas::orden_de_eventos()
{
    // A report whose page takes the header and two bands: the handler of each
    // page start runs before the page's header, the data handler before each band.
    Report informe;
    informe.setPaperHeight(1000); // 377.95 px, margins 37.8 px: 302 px of room
    auto *cabecera = new ReportBand(&informe);
    cabecera->setBandType(ReportBand::PageHeader);
    cabecera->resize(600, 50);
    auto *banda = new ReportBand(&informe);
    // The type is not set here, and the band still prints as a detail band, which is how
    // detalles() finds it. The header's 50 px and two bands of 100 px take 250 of the 302 px, and
    // a third band would need 350.
    banda->resize(600, 100);
    auto *etiqueta = new QLabel(banda);
    QStringList eventos;
    int n = 0;
    connect(&informe, &Report::beforePrint, [&] { eventos << QStringLiteral("B"); });
    connect(&informe, &Report::startPage, [&] { eventos << QStringLiteral("S"); });
    connect(&informe, &Report::needData, [&](bool &more) {
        // Five bands are granted. The sixth call answers false and ends the report, so its "6" is
        // recorded as an event but is not printed.
        more = ++n <= 5;
        etiqueta->setText(QString::number(n));
        eventos << QStringLiteral("N%1").arg(n);
    });
    informe.prepare();
    // A band that does not fit opens the next page once its data is there.
    QCOMPARE(eventos.join(QLatin1Char(' ')), QStringLiteral("B S N1 N2 N3 S N4 N5 S N6"));
    // Five bands at two per page fill two pages and leave one band on the third.
    QCOMPARE(informe.pages().size(), 3);
    QStringList vistos;
    for (const ReportPage &p : informe.pages()) {
        QCOMPARE(p.bands.first().type, ReportBand::PageHeader);
        // 100 tenths of a millimetre is the top margin of 10 mm: the header starts right below it
        // on each page.
        QCOMPARE(p.bands.first().rect.top(), reportPixels(100));
        QStringList t;
        for (const ReportBandPrint &b : detalles(p))
            t << b.items.first().text;
        // The same label served all five bands, so distinct texts here prove that each band was
        // recorded with the text of its moment.
        vistos << t.join(QLatin1Char(','));
    }
    // What a band showed is kept as it was when it was printed.
    QCOMPARE(vistos, (QStringList{QStringLiteral("1,2"), QStringLiteral("3,4"), QStringLiteral("5")}));
    // Preparing again starts afresh.
    n = 0;
    // The counter has to go back to 0 first, or the data handler would refuse the first band.
    // Three pages again, and not six, show that the old ones were dropped.
    informe.prepare();
    QCOMPARE(informe.pages().size(), 3);
}

void TestHojas::paginacion_data()
{
    QTest::addColumn<int>("hoja");
    QTest::addColumn<int>("paginas");
    QTest::addColumn<int>("zona");
    QTest::addColumn<int>("cifras1");
    QTest::addColumn<int>("cifras2");
    // G is the number of bands a page holds, with or without exercises.
    QTest::addColumn<int>("G");
    QTest::addColumn<int>("R"); // rows worked out from the zone; at most G carry exercises
    QTest::newRow("hoja 1, 3 páginas") << 1 << 3 << 2970 << 3 << 1 << 6 << 6;
    // Here only 4 of the 6 bands of a page carry exercises; the other two are printed blank, and
    // the last of them still holds the answers.
    QTest::newRow("hoja 1, 200 mm") << 1 << 2 << 2000 << 3 << 1 << 6 << 4;
    QTest::newRow("hoja 1, 150 mm") << 1 << 1 << 1500 << 3 << 1 << 6 << 3;
    QTest::newRow("hoja 1, 100 mm") << 1 << 1 << 1000 << 3 << 1 << 6 << 1;
    // A zone of 0 still leaves one row of exercises.
    QTest::newRow("hoja 1, 0 mm") << 1 << 1 << 0 << 3 << 1 << 6 << 1;
    QTest::newRow("hoja 2, por 1 cifra") << 2 << 2 << 2970 << 3 << 1 << 5 << 5;
    QTest::newRow("hoja 2, por 2 cifras") << 2 << 1 << 2970 << 3 << 2 << 5 << 5;
    // With three or four digits below, the bands of sheet 2 are taller, 240 px in place of 190, so
    // a page takes 4 and not 5.
    QTest::newRow("hoja 2, por 3 cifras") << 2 << 2 << 2970 << 4 << 3 << 4 << 4;
    QTest::newRow("hoja 2, por 4 cifras, 200 mm") << 2 << 1 << 2000 << 5 << 4 << 4 << 3;
    QTest::newRow("hoja 3") << 3 << 2 << 2970 << 3 << 1 << 6 << 6;
    QTest::newRow("hoja 3, 120 mm") << 3 << 1 << 1200 << 3 << 1 << 6 << 2;
    QTest::newRow("hoja 4") << 4 << 2 << 2970 << 3 << 1 << 4 << 4;
    // A zone longer than the page gives R = 15 against G = 4: the row count is kept as worked out,
    // and the four bands there are all carry exercises.
    QTest::newRow("hoja 4, 999 mm") << 4 << 1 << 9990 << 3 << 1 << 4 << 15;
    QTest::newRow("hoja 4, 99 páginas") << 4 << 99 << 2970 << 3 << 1 << 4 << 4;
}

void TestHojas::paginacion()
{
    QFETCH(int, hoja);
    QFETCH(int, paginas);
    QFETCH(int, zona);
    QFETCH(int, cifras1);
    QFETCH(int, cifras2);
    QFETCH(int, G);
    QFETCH(int, R);
    // The settings go in before the sheet is made and prepared, so they hold whichever of the two
    // steps reads them.
    num_paginas = paginas;
    longitud_zona = zona;
    cifras_factor1 = cifras1;
    cifras_factor2 = cifras2;
    TInforme *h = nueva_hoja(hoja);
    const QList<ReportPage> &pp = preparar(h);
    QCOMPARE(pp.size(), paginas);
    for (int p = 0; p < pp.size(); ++p) {
        QCOMPARE(pp[p].bands.first().type, ReportBand::PageHeader);
        const QList<ReportBandPrint> d = detalles(pp[p]);
        // The page is filled with G bands even when fewer rows fit the zone; this keeps the
        // answers at the foot.
        QCOMPARE(d.size(), G);
        // Started afresh for each page, because a memo holds the answers of its own page only.
        QString esperado;
        for (int i = 0; i < d.size(); ++i) {
            // With R = 3 and G = 6, bands 0 to 2 have exercises and 3 to 5 are blank. With R = 15
            // and G = 4 the smaller number rules, and bands 0 to 3 have them.
            const bool con_ejercicios = i < qMin(R, G);
            QCOMPARE(tiene_ejercicios(d[i]), con_ejercicios);
            QCOMPARE(signos(d[i]) > 0, con_ejercicios);
            if (con_ejercicios)
                esperado += respuestas(hoja, d[i]);
            // Bands before the last print the memo empty. A memo left out would read "-" and fail
            // here.
            if (i < d.size() - 1)
                QCOMPARE(texto(d[i], QStringLiteral("QRMemo_soluciones")), QString());
        }
        // The page's answers at the foot of its last band.
        const QString memo = texto(d.last(), QStringLiteral("QRMemo_soluciones"));
        QVERIFY2(memo_coincide(memo, esperado), qPrintable(memo + QStringLiteral(" <> ") + esperado));
    }
    // The leading :: is needed: inside the class the plain name finds this test method and not the
    // helper above.
    const TPaginacion_hoja &estado = ::paginacion(hoja);
    QCOMPARE(estado.bandas_por_pagina, G);
    QCOMPARE(estado.filas_por_pagina, R);
    QCOMPARE(estado.total_bandas, paginas * G);
    // Ready for the next report of that kind.
    QCOMPARE(estado.banda_actual, 0);
    QCOMPARE(estado.fila_en_pagina, 0);
}

// Without answers the memo is still printed, but empty, in every band of the four sheets.
void TestHojas::sin_soluciones()
{
    Form_paginas->ui.RadioButton_no_soluciones->setChecked(true);
    num_paginas = 2;
    for (int hoja = 1; hoja <= 4; ++hoja) {
        for (const ReportPage &p : preparar(nueva_hoja(hoja))) {
            const QList<ReportBandPrint> d = detalles(p);
            // The last band must have exercises; otherwise its empty memo could come from having
            // nothing to answer.
            QVERIFY(tiene_ejercicios(d.last()));
            for (const ReportBandPrint &b : d)
                QCOMPARE(texto(b, QStringLiteral("QRMemo_soluciones")), QString());
        }
    }
}

// With a negative page count no detail band is granted. The page was opened before the first
// request for data, as orden_de_eventos() shows, so one page with its header remains.
void TestHojas::paginas_negativas_sin_bandas()
{
    num_paginas = -3;
    TInforme *h = nueva_hoja(1);
    const QList<ReportPage> &pp = preparar(h);
    QCOMPARE(pp.size(), 1);
    QCOMPARE(pp[0].bands.size(), 1); // only the page header
    QCOMPARE(texto(pp[0].bands[0], QStringLiteral("QRLabel1")),
             QStringLiteral("Nombre:.......................................................................... "
                            "Nivel:..................... Fecha:......................................"));
    QCOMPARE(paginacion_informe_1.banda_actual, 0);
    QCOMPARE(paginacion_informe_1.fila_en_pagina, 0);
}

void TestHojas::hoja1_sorteo()
{
    // With tables up to 9 the multiplier is drawn with the same limit as a digit, 10, so the
    // fourteen limits checked below are equal.
    tabla_max = 9;
    // Exercise 1: m 3, units 5 carries (15) and is drawn again: 2, tens 0 is below 1: 9.
    // Exercise 2: m 0 is below 1: 1; units 9; tens 1.
    // Exercise 3: m 2; units 4; tens 0 (it may be 0 here); hundreds 0 is below 1: 3.
    harness::edges().draws = {3, 5, 2, 0, 9, 0, 1, 9, 1, 2, 4, 0, 0, 3};
    const QList<ReportBandPrint> d = detalles(preparar(nueva_hoja(1)).first());
    const QStringList nombres = {"QRLabel_c1_c_f1", "QRLabel_c1_d_f1", "QRLabel_c1_u_f1", "QRLabel_c1_u_f2",
                                 "QRLabel_c2_c_f1", "QRLabel_c2_d_f1", "QRLabel_c2_u_f1", "QRLabel_c2_u_f2",
                                 "QRLabel_c3_c_f1", "QRLabel_c3_d_f1", "QRLabel_c3_u_f1", "QRLabel_c3_u_f2"};
    QStringList vistos;
    for (const QString &n : nombres)
        vistos << texto(d.first(), n);
    // Four labels per exercise: hundreds, tens, units and multiplier. The empty ones are the
    // hundreds of the first two, which read 92 x 3 and 19 x 1; the third is 304 x 2.
    QCOMPARE(vistos, (QStringList{"", "9", "2", "3", "", "1", "9", "1", "3", "0", "4", "2"}));
    // Rejected draws count too, which is why twelve labels, two of them empty, take fourteen
    // draws.
    QCOMPARE(harness::edges().drawLimits.mid(0, 14), QList<int>(14, 10)); // random(tabla_max + 1), random(10)
    // The answers open the page's memo, with no blank after the last bracket.
    const QString memo = texto(d.last(), QStringLiteral("QRMemo_soluciones"));
    // 92 x 3 = 276, 19 x 1 = 19 and 304 x 2 = 608. Only the start is compared, because the fed
    // draws cover the first band and no more.
    QVERIFY2(memo.startsWith(QStringLiteral("~[276][19][608]~[")), qPrintable(memo));
    QVERIFY(memo.endsWith(QLatin1Char(']')));
    // The signs and rules of a band with exercises are printed.
    for (const char *signo : {"QRLabel9", "QRLabel8", "QRLabel16", "QRShape1", "QRShape2", "QRShape3"})
        QVERIFY2(d.first().item(QLatin1String(signo)), signo);
    QCOMPARE(texto(d.first(), QStringLiteral("QRLabel9")), QStringLiteral("x"));
}

// Leaves the draws free and checks the rules of the exercises over 5 pages of 6 bands with 3
// exercises each, 90 in all.
void TestHojas::hoja1_tabla_3()
{
    tabla_max = 3;
    num_paginas = 5;
    for (const ReportPage &p : preparar(nueva_hoja(1))) {
        for (const ReportBandPrint &b : detalles(p)) {
            for (int k = 1; k <= 3; ++k) {
                const int m = numero(b, QStringLiteral("QRLabel_c%1_u_f2").arg(k));
                const int u = numero(b, QStringLiteral("QRLabel_c%1_u_f1").arg(k));
                const int d = numero(b, QStringLiteral("QRLabel_c%1_d_f1").arg(k));
                const int c = numero(b, QStringLiteral("QRLabel_c%1_c_f1").arg(k));
                QVERIFY(m >= 1 && m <= 3);
                // The units never carry: with a multiplier of 3 they are at most 3, as 3 x 3 = 9.
                QVERIFY(u >= 0 && u * m <= 9);
                if (k < 3) {
                    // The tens are the top digit here, so they cannot be 0, but they may go past 9
                    // when multiplied: there is no column above to carry into.
                    QVERIFY(d >= 1 && d <= 9);
                    QCOMPARE(c, -1); // no hundreds
                } else {
                    // In the third exercise the tens have the hundreds above them, so they must
                    // not carry either, and they may be 0.
                    QVERIFY(d >= 0 && d * m <= 9);
                    QVERIFY(c >= 1 && c <= 9);
                }
            }
        }
    }
    // A limit of 4 draws 0 to 3, which shows that the table setting reaches the draw of the
    // multiplier.
    QVERIFY(harness::edges().drawLimits.contains(4)); // random(tabla_max + 1)
}

void TestHojas::hoja2_sorteo_data()
{
    QTest::addColumn<int>("cifras1");
    QTest::addColumn<int>("cifras2");
    QTest::addColumn<QList<int>>("sorteo");
    // The limit of each draw, rejected ones included: ten to the power of the factor's digits.
    QTest::addColumn<QList<int>>("limites");
    QTest::addColumn<QString>("arriba");
    QTest::addColumn<QString>("abajo");
    QTest::addColumn<QString>("respuesta");
    // Draws below the range are drawn again.
    QTest::newRow("por 1 cifra") << 3 << 1 << QList<int>{50, 456, 1, 7} << QList<int>{1000, 1000, 10, 10}
                                 << "4 5 6" << "7" << "~[3192][";
    QTest::newRow("por 2 cifras") << 3 << 2 << QList<int>{436, 9, 53} << QList<int>{1000, 100, 100} << "4 3 6"
                                  << "5 3" << "~[23108][";
    // No draw is rejected here: 4367 x 534 = 2331978.
    QTest::newRow("por 3 cifras") << 4 << 3 << QList<int>{4367, 534} << QList<int>{10000, 1000} << "4 3 6 7"
                                  << "5 3 4" << "~[2331978][";
    QTest::newRow("por 4 cifras") << 5 << 4 << QList<int>{12345, 999, 6789} << QList<int>{100000, 10000, 10000}
                                  << "1 2 3 4 5" << "6 7 8 9" << "~[83810205][";
}

void TestHojas::hoja2_sorteo()
{
    QFETCH(int, cifras1);
    QFETCH(int, cifras2);
    QFETCH(QList<int>, sorteo);
    QFETCH(QList<int>, limites);
    QFETCH(QString, arriba);
    QFETCH(QString, abajo);
    QFETCH(QString, respuesta);
    cifras_factor1 = cifras1;
    cifras_factor2 = cifras2;
    harness::edges().draws = sorteo;
    const QList<ReportBandPrint> d = detalles(preparar(nueva_hoja(2)).first());
    QCOMPARE(texto(d.first(), QStringLiteral("QRLabel_c1_f1")), arriba);
    QCOMPARE(texto(d.first(), QStringLiteral("QRLabel_c1_f2")), abajo);
    // Only the first limits are compared, as the rest belong to the exercises that follow.
    QCOMPARE(harness::edges().drawLimits.mid(0, limites.size()), limites);
    const QString memo = texto(d.last(), QStringLiteral("QRMemo_soluciones"));
    QVERIFY2(memo.startsWith(respuesta), qPrintable(memo));
    // Each band's answers end with a blank.
    QCOMPARE(memo.count(QStringLiteral("] ~")), d.size() - 1);
    QVERIFY(memo.endsWith(QStringLiteral("] ")));
}

void TestHojas::hoja2_rangos_data()
{
    QTest::addColumn<int>("cifras1");
    QTest::addColumn<int>("cifras2");
    QTest::addColumn<int>("min1");
    QTest::addColumn<int>("max1");
    QTest::addColumn<int>("min2");
    QTest::addColumn<int>("max2");
    // A one-digit second factor starts at 2, so no exercise is a multiplication by 1.
    QTest::newRow("3 / 1") << 3 << 1 << 100 << 999 << 2 << 9;
    QTest::newRow("3 / 2") << 3 << 2 << 100 << 999 << 10 << 99;
    QTest::newRow("4 / 3") << 4 << 3 << 1000 << 9999 << 100 << 999;
    QTest::newRow("5 / 4") << 5 << 4 << 10000 << 99999 << 1000 << 9999;
    // Digit counts of 7 and 0 for the second factor both give four digits, 1000 to 9999. A
    // one-digit first factor may be 1, unlike the second.
    QTest::newRow("1 / 7") << 1 << 7 << 1 << 9 << 1000 << 9999;
    QTest::newRow("2 / 0") << 2 << 0 << 10 << 99 << 1000 << 9999;
}

void TestHojas::hoja2_rangos()
{
    QFETCH(int, cifras1);
    QFETCH(int, cifras2);
    QFETCH(int, min1);
    QFETCH(int, max1);
    QFETCH(int, min2);
    QFETCH(int, max2);
    cifras_factor1 = cifras1;
    cifras_factor2 = cifras2;
    num_paginas = 3;
    for (const ReportPage &p : preparar(nueva_hoja(2))) {
        for (const ReportBandPrint &b : detalles(p)) {
            for (int k = 1; k <= 3; ++k) {
                const QString t = texto(b, QStringLiteral("QRLabel_c%1_f1").arg(k));
                // Digits are printed one blank apart.
                QVERIFY2(QRegularExpression(QStringLiteral("^\\d( \\d)*$")).match(t).hasMatch(), qPrintable(t));
                // The blanks are dropped here, so "4 5 6" is compared with the range as 456.
                const int a = numero(b, QStringLiteral("QRLabel_c%1_f1").arg(k));
                const int m = numero(b, QStringLiteral("QRLabel_c%1_f2").arg(k));
                QVERIFY2(a >= min1 && a <= max1, qPrintable(t));
                QVERIFY(m >= min2 && m <= max2);
            }
        }
    }
}

void TestHojas::hoja2_desplazamientos_data()
{
    QTest::addColumn<int>("cifras1");
    QTest::addColumn<int>("cifras2");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("alto");
    QTest::addColumn<int>("memo");
    QTest::newRow("3 / 1: a la izquierda") << 3 << 1 << -2 << 190 << 148;
    QTest::newRow("3 / 2") << 3 << 2 << -2 << 190 << 148;
    // Against the rows above, the band grows by 50 px and the memo goes down by the same 50, so it
    // stays 42 px from the bottom in both layouts.
    QTest::newRow("4 / 3: banda más alta") << 4 << 3 << 18 << 240 << 198;
    QTest::newRow("5 / 4") << 5 << 4 << 18 << 240 << 198;
}

void TestHojas::hoja2_desplazamientos()
{
    QFETCH(int, cifras1);
    QFETCH(int, cifras2);
    QFETCH(int, x1);
    QFETCH(int, alto);
    QFETCH(int, memo);
    cifras_factor1 = cifras1;
    cifras_factor2 = cifras2;
    // Every print makes a new window: the shifts never add up.
    for (int vez = 0; vez < 2; ++vez) {
        // The band is copied, because the list that detalles() returns is gone at the end of this
        // statement.
        const ReportBandPrint b = detalles(preparar(nueva_hoja(2)).first()).first();
        QCOMPARE(b.rect.height(), qreal(alto));
        QCOMPARE(b.item(QStringLiteral("QRLabel_c1_f1"))->rect.left() - b.rect.left(), qreal(x1));
        // Both factors of all columns move together: 18 and 515 are the unshifted places, so x1 =
        // -2 means a shift of -20 and puts this label at 495.
        QCOMPARE(b.item(QStringLiteral("QRLabel_c3_f2"))->rect.left() - b.rect.left(), qreal(x1 - 18 + 515));
        QCOMPARE(b.item(QStringLiteral("QRMemo_soluciones"))->rect.top() - b.rect.top(), qreal(memo));
        // The signs stay where they are.
        QCOMPARE(b.item(QStringLiteral("QRLabel9"))->rect.left() - b.rect.left(), qreal(13));
    }
}

void TestHojas::hoja3_sorteo()
{
    cmental1_max_producto1 = 20;
    cmental1_max_producto2 = 10;
    // The first 0 is rejected and drawn again. The pairs left are 7 x 8, 4 x 6, 3 x 9 and 3 x 8.
    harness::edges().draws = {0, 7, 8, 4, 6, 3, 9, 3, 8};
    const QList<ReportBandPrint> d = detalles(preparar(nueva_hoja(3)).first());
    const ReportBandPrint &b = d.first();
    QStringList vistos;
    for (int k = 1; k <= 4; ++k)
        for (const char *t : {"p1", "p2", "s"})
            vistos << texto(b, QStringLiteral("QRLabel_c%1_%2").arg(k).arg(QLatin1String(t)));
    // Each exercise hides something else: the first factor, the product, the second factor, and in
    // the last one both factors.
    QCOMPARE(vistos, (QStringList{hueco7, "8", "56", "4", "6", hueco7, "3", hueco7, "27", hueco7, hueco7, "24"}));
    // The first factor goes up to 20 and the second up to 10, hence limits 21 and 11. The 21 at
    // the start is repeated because of the rejected 0.
    QCOMPARE(harness::edges().drawLimits.mid(0, 9), (QList<int>{21, 21, 11, 21, 11, 21, 11, 21, 11}));
    // The last exercise shows in the memo the very pair that was drawn, 3x8. The blank and "~["
    // after it belong to the change to the second band.
    QVERIFY(texto(d.last(), QStringLiteral("QRMemo_soluciones")).startsWith(QStringLiteral("~[7][24]~[9][3x8] ~[")));
    QCOMPARE(texto(b, QStringLiteral("QRLabel9")), QStringLiteral("x"));
    QCOMPARE(texto(b, QStringLiteral("QRLabel5")), QStringLiteral("="));
}

void TestHojas::hoja4_sorteo()
{
    cmental2_max_productos = 10;
    cmental2_max_sumandos = 20;
    // Three draws per exercise, in the order the operands are written: 6 x 8 + 5 = 53, 6 x 7 + 3 =
    // 45, (6 + 8) x 5 = 70, 2 x 3 + 4 = 10, (1 + 2) x 3 = 9 and (4 + 5) x 6 = 54.
    harness::edges().draws = {6, 8, 5, 6, 7, 3, 6, 8, 5, 2, 3, 4, 1, 2, 3, 4, 5, 6};
    const QList<ReportBandPrint> d = detalles(preparar(nueva_hoja(4)).first());
    const ReportBandPrint &b = d.first();
    // The missing addend of the first exercise has a shorter gap, five dots, than the seven of the
    // others.
    const QString h5 = QStringLiteral(".....");
    const QList<QStringList> esperado = {
        {"6", "8", h5, "53"}, {"6", hueco7, "3", "45"}, {"6", hueco7, "5", "70"},
        {"2", "3", "4", hueco7}, {"1", "2", hueco7, "9"}, {hueco7, "5", "6", "54"},
    };
    for (int k = 1; k <= 6; ++k) {
        const bool p = k == 1 || k == 2 || k == 4;
        const QStringList n = p ? QStringList{"p1", "p2", "s", "r"} : QStringList{"s1", "s2", "p", "r"};
        QStringList vistos;
        for (const QString &t : n)
            vistos << texto(b, QStringLiteral("QRLabel_c%1_%2").arg(k).arg(t));
        QCOMPARE(vistos, esperado[k - 1]);
    }
    // Factors are drawn with limit 11 and addends with 21, so the order of the limits tells the
    // two forms apart: 11, 11, 21 for a x b + c and 21, 21, 11 for (a + b) x m.
    QCOMPARE(harness::edges().drawLimits.mid(0, 18),
             (QList<int>{11, 11, 21, 11, 11, 21, 21, 21, 11, 11, 11, 21, 21, 21, 11, 21, 21, 11}));
    QVERIFY(texto(d.last(), QStringLiteral("QRMemo_soluciones")).startsWith(QStringLiteral("~[5][7]~[8][10]~[3][4] ~[")));
    // The signs of both forms and the brackets.
    QCOMPARE(texto(b, QStringLiteral("QRLabel9")), QStringLiteral("x"));
    QCOMPARE(texto(b, QStringLiteral("QRLabel18")), QStringLiteral("+"));
    QCOMPARE(texto(b, QStringLiteral("QRLabel16")), QStringLiteral("+"));
    QCOMPARE(texto(b, QStringLiteral("QRLabel20")), QStringLiteral("x"));
    QCOMPARE(texto(b, QStringLiteral("QRLabel2")), QStringLiteral("("));
    QCOMPARE(texto(b, QStringLiteral("QRLabel4")), QStringLiteral(")"));
    // The brackets sit 6 px higher than the numbers they enclose.
    QCOMPARE(b.item(QStringLiteral("QRLabel2"))->rect.top(), b.item(QStringLiteral("QRLabel_c1_p1"))->rect.top() - 6);
}

void TestHojas::hoja4_limites()
{
    num_paginas = 4;
    // Kept apart because the forms have different ceilings. Results that are dots read as -1 and
    // cannot raise a maximum that starts at 0.
    int max_p = 0, max_q = 0;
    for (const ReportPage &p : preparar(nueva_hoja(4))) {
        for (const ReportBandPrint &b : detalles(p)) {
            for (int k = 1; k <= 6; ++k) {
                const int r = numero(b, QStringLiteral("QRLabel_c%1_r").arg(k));
                if (k == 1 || k == 2 || k == 4)
                    max_p = qMax(max_p, r);
                else
                    max_q = qMax(max_q, r);
            }
        }
    }
    // With the settings of init(), 10 and 10, the first form reaches at most 10 x 10 + 10 = 110
    // and the second (10 + 10) x 10 = 200. The check above 0 shows that results were read at all.
    QVERIFY(max_p > 0 && max_p <= 110);
    QVERIFY(max_q > 0 && max_q <= 200);
}

// Changes a setting after the report is prepared and reads the pages again without preparing: the
// answers must be those recorded, not worked out anew.
void TestHojas::la_vista_no_cambia_con_los_ajustes()
{
    TInforme *h = nueva_hoja(1);
    h->informe()->prepare();
    const QString antes = detalles(h->informe()->pages().first()).last().item(QStringLiteral("QRMemo_soluciones"))->text;
    tabla_max = 3;
    QCOMPARE(detalles(h->informe()->pages().first()).last().item(QStringLiteral("QRMemo_soluciones"))->text, antes);
}

void TestHojas::impresa_en_pdf_data()
{
    QTest::addColumn<int>("hoja");
    QTest::addColumn<QList<int>>("sorteo");
    QTest::addColumn<QStringList>("textos");
    // Here the third exercise has 4 as its tens: 344 x 2 = 688. The second 0 is for its hundreds,
    // which take the next draw, 3.
    QTest::newRow("hoja 1") << 1 << QList<int>{3, 5, 2, 0, 9, 0, 1, 9, 1, 2, 4, 4, 0, 3}
                            << QStringList{"~[276][19][688]~["};
    QTest::newRow("hoja 2") << 2 << QList<int>{456, 7, 123, 8, 999, 9} << QStringList{"456", "123", "999", "~[3192][984][8991] ~["};
    QTest::newRow("hoja 3") << 3 << QList<int>{7, 8, 4, 6, 3, 9, 3, 8}
                            << QStringList{"= 56", "= .......", "~[7][24]~[9][3x8] ~["};
    QTest::newRow("hoja 4") << 4 << QList<int>{6, 8, 5, 6, 7, 3, 6, 8, 5, 2, 3, 4, 1, 2, 3, 4, 5, 6}
                            << QStringList{"= 53", "~[5][7]~[8][10]~[3][4] ~["};
}

void TestHojas::impresa_en_pdf()
{
    QFETCH(int, hoja);
    QFETCH(QList<int>, sorteo);
    QFETCH(QStringList, textos);
    num_paginas = 2;
    // A title and an orientation unlike the report's own, so that the end of the test can tell
    // whether printing gave them back.
    printer().setTitle(QStringLiteral("otro"));
    printer().setOrientation(QPageLayout::Landscape);
    const QPageLayout antes = printer().qprinter().pageLayout();
    harness::edges().draws = sorteo;
    TInforme *h = nueva_hoja(hoja);
    h->informe()->prepare();
    h->informe()->print();
    // One job of two pages, named after the report.
    QList<PrintOp::Kind> trabajo;
    for (const PrintOp &op : harness::edges().printed)
        trabajo << op.kind;
    // NewPage appears only between pages, as BeginDoc opens the first one; two pages give a single
    // NewPage.
    QCOMPARE(trabajo, (QList<PrintOp::Kind>{PrintOp::BeginDoc, PrintOp::NewPage, PrintOp::EndDoc}));
    const QString info = info_pdf();
    // The pattern allows any run of blanks after the colon, because pdfinfo lines up its values in
    // a column.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Cifrolia cuentas\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +2\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // Size in points of an upright A4 page, although the printer was set to landscape above: the
    // report imposes its own orientation.
    QVERIFY2(info.contains(QStringLiteral("595 x 842")), qPrintable(info)); // portrait
    const QString pdf = pdf_a_texto();
    // pdftotext ends each page with a form feed, the last one too; without skipping empty parts
    // there would be a third, empty page.
    const QStringList paginas = pdf.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(paginas.size(), 2);
    for (const QString &p : paginas) {
        QVERIFY(p.contains(QStringLiteral("Nombre:........")));
        QVERIFY(p.contains(QStringLiteral("Nivel:.....")));
        QVERIFY(p.contains(QStringLiteral("Fecha:.....")));
        QVERIFY(p.contains(QStringLiteral("Hoja de cuentas de La Cifrolia")));
    }
    for (const QString &t : textos)
        QVERIFY2(paginas[0].contains(t), qPrintable(t + QStringLiteral("\n") + paginas[0]));
    // The second page's own answers are at its foot.
    const QString memo2 = detalles(h->informe()->pages()[1]).last().item(QStringLiteral("QRMemo_soluciones"))->text;
    QVERIFY(!memo2.isEmpty());
    // Runs of blanks and line breaks are reduced to one blank before looking, and only the first
    // 30 characters are sought, so the spacing of the extracted text matters less.
    QVERIFY(paginas[1].simplified().contains(memo2.left(30)));
    // The printer's settings are back.
    QCOMPARE(printer().title(), QStringLiteral("otro"));
    QCOMPARE(printer().orientation(), QPageLayout::Landscape);
    QVERIFY(printer().qprinter().pageLayout().isEquivalentTo(antes));
    QVERIFY(!printer().qprinter().fullPage());
}

// The error must reach the caller with its message, and on the way out the job must be dropped and
// the printer's title put back.
void TestHojas::impresora_que_falla()
{
    num_paginas = 3;
    printer().setTitle(QStringLiteral("antes"));
    TInforme *h = nueva_hoja(3);
    h->informe()->prepare();
    // Only the step to another page fails, so the job has already begun and there is something to
    // abort. With three pages that step is certain to come.
    harness::edges().onPrint = [](const PrintOp &op) {
        if (op.kind == PrintOp::NewPage)
            throw PrinterError(QStringLiteral("papel atascado"));
    };
    bool fallo = false;
    try {
        h->informe()->print();
    } catch (const PrinterError &e) {
        fallo = e.message() == QStringLiteral("papel atascado");
    }
    QVERIFY(fallo);
    QVERIFY(!printer().printing());
    // The abort is the last operation recorded: after the failure no further page and no normal
    // end of the job are sent.
    QCOMPARE(harness::edges().printed.last().kind, PrintOp::Abort);
    QCOMPARE(printer().title(), QStringLiteral("antes"));
}

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it has to
// be included after it, here at the end.
CIFROLIA_TEST_MAIN(TestHojas)
#include "test_hojas.moc"
