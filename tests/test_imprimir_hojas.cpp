// The main window's seven print commands: the sample in the page-count
// dialog, the end without pages or without a printer, the digit counts, the
// new sheet window with its preview, printing from the preview with the
// pages and copies chosen in the printer dialog, the preview's zooms, and
// the failure that disables the printing menu.

#include "support/harness.h"

#include "boards/multip2.h"
#include "platform/printer.h"
#include "platform/reportpreview.h"
#include "results/informe.h"
#include "results/paginas.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Finds the sheet windows among the direct children of Form_menu, in the order they were added, so
// the newest comes last. Sheets of earlier cases may still be there, so the tests compare the size
// with the one taken before the command instead of expecting a fixed number.
QList<TInforme *> hojas()
{
    return Form_menu->findChildren<TInforme *>(Qt::FindDirectChildrenOnly);
}

// Looks the action up by object name at any depth below Form_menu. The result is null for an
// unknown name, and the callers trigger it without a check, so the names in the test rows must
// match the form exactly.
QAction *comando(const QString &nombre)
{
    return Form_menu->findChild<QAction *>(nombre);
}

// Chooses the print command; the page-count dialog gets `paginas` typed and
// "Ver - Imprimir" (or, with a null text, "Cancelar"). Returns the sample the
// dialog showed.
QString imprimir(const QString &nombre, const QString &paginas)
{
    QString muestra;
    // The handler has to be in place before the action is triggered, because the command runs its
    // dialog inside trigger(). That also keeps muestra alive while the lambda writes to it by
    // reference.
    harness::onNextModal([&](QWidget *modal) {
        // If another modal comes up first, nothing is typed or clicked and the returned sample
        // stays null.
        if (modal != Form_paginas)
            return;
        QApplication::setActiveWindow(Form_paginas);
        muestra = Form_paginas->ui.Label_ej->text();
        // Null and empty differ here: QString() presses Cancelar, while "" types nothing and still
        // presses the print button.
        if (paginas.isNull()) {
            QTest::mouseClick(Form_paginas->ui.xpButton2, Qt::LeftButton);
            return;
        }
        QTest::keyClicks(Form_paginas->ui.Edit1, paginas);
        QTest::mouseClick(Form_paginas->ui.xpButton1, Qt::LeftButton);
    });
    comando(nombre)->trigger();
    return muestra;
}

// Gives the sheet made by the latest command, or null when there is none. Callers use it straight
// away, so they must have run a print command that got as far as making a sheet.
TInforme *ultima_hoja()
{
    return hojas().isEmpty() ? nullptr : hojas().last();
}

QToolButton *boton(ReportPreview *vista, const char *nombre)
{
    return vista->findChild<QToolButton *>(QLatin1String(nombre));
}

// Runs an external program to its end and returns what it wrote to standard output. A program that
// cannot start gives an empty string, so the trouble shows up in the caller's comparison of pages.
QString salida(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed file's pages, as text.
QStringList paginas_impresas()
{
    // The last argument sends the text to standard output. pdftotext ends each page with a form
    // feed, so three pages split into three texts plus an empty tail, which SkipEmptyParts drops;
    // a page with no text at all would be dropped as well.
    return salida(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), harness::printFile(), QStringLiteral("-")})
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// The page count pdfinfo reads in the printed file.
int paginas_segun_pdfinfo()
{
    // When nothing matches, captured(1) is empty and toInt() gives 0, so unreadable output counts
    // as zero pages.
    static const QRegularExpression paginas(QStringLiteral("Pages: +(\\d+)"));
    return paginas.match(salida(QStringLiteral("pdfinfo"), {harness::printFile()})).captured(1).toInt();
}

} // namespace

// Qt Test finds the private slots through the meta-object. Each function ending in _data supplies
// the rows of the test with the same name, and init() and cleanup() run around each row, not just
// once per test.
class TestImprimirHojas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init()
    {
        harness::reset();
        longitud_zona = 2970;
        // The counts are globals that outlive a test. The commands that set them use 3 and 1, 3
        // and 2, 4 and 3, or 5 and 4, so finding 7 and 8 afterwards proves that a command left
        // them alone.
        cifras_factor1 = 7;
        cifras_factor2 = 8;
        Form_paginas->ui.RadioButton_soluciones->setChecked(true);
    }
    void cleanup()
    {
        // Only the preview is closed; the sheet stays a child of the main window. A sheet whose
        // printing failed has no preview, hence the null check.
        for (TInforme *h : hojas())
            if (h->informe()->previewWindow())
                h->informe()->previewWindow()->close();
    }

    void comandos_data();
    void comandos();
    void sin_paginas_no_hay_impresora_data();
    void sin_paginas_no_hay_impresora();
    void impresora_cancelada();
    void paginas_negativas_siguen();
    void imprimir_desde_la_vista();
    void paginas_y_copias_elegidas_data();
    void paginas_y_copias_elegidas();
    void vista_sin_barra_horizontal_data();
    void vista_sin_barra_horizontal();
    void el_tablero_sigue_abierto();
    void sin_impresora_se_deshabilita_el_menu();
};

// The sample is compared whole, with its line breaks and padding spaces. Where a row expects new
// digit counts they agree with its sample: 43678 x 5346 goes with 5 and 4. Rows with 7 and 8
// belong to commands that leave the counts untouched.
void TestImprimirHojas::comandos_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("muestra");
    QTest::addColumn<int>("cifras1");
    QTest::addColumn<int>("cifras2");
    QTest::addColumn<QString>("clase");
    QTest::newRow("1 cifra sin llevarse")
        << "Multiplicacionespor1cifraSINllevarse1"
        << "\n   32   \n  x 3   \n ¯¯¯¯   \n\n  432   \n x  3   \n¯¯¯¯¯   \n" << 7 << 8 << "TForm_informe_1";
    QTest::newRow("1 cifra") << "Multiplicacionespor1cifraCONllevadas1"
                             << "\n\n\n  443   \nx   5   \n¯¯¯¯¯   \n\n\n" << 3 << 1 << "TForm_informe_2";
    QTest::newRow("2 cifras") << "Multiplicacionespor2cifras1" << "\n\n\n  436   \nx  53   \n¯¯¯¯¯   \n\n\n" << 3 << 2
                              << "TForm_informe_2";
    QTest::newRow("3 cifras") << "Multiplicacionespor3cifras1" << "\n\n\n  4367   \nx  534   \n¯¯¯¯¯¯   \n\n\n" << 4
                              << 3 << "TForm_informe_2";
    QTest::newRow("4 cifras") << "Multiplicacionespor4cifras1"
                              << "\n\n\n  43678   \nx  5346   \n¯¯¯¯¯¯¯   \n\n\n" << 5 << 4 << "TForm_informe_2";
    QTest::newRow("mental simple")
        << "Clculomentalsimple1"
        << "\n  6 x ... = 42   \n\n  ... x 7 = 42   \n\n    6 x 7 = 42   \n\n... x ... = 42   \n\n" << 7 << 8
        << "TForm_informe_3";
    QTest::newRow("mental combinado") << "Clculomentalcombinado1"
                                      << "\n  (6x8)+..=53   \n  (6x..)+5=53   \n  (6+..)x5=53   \n (6x8)+5=....   \n  "
                                         "(6+8)x..=53   \n (6+8)x5=....   \n\n"
                                      << 7 << 8 << "TForm_informe_4";
}

void TestImprimirHojas::comandos()
{
    QFETCH(QString, item);
    QFETCH(QString, muestra);
    QFETCH(int, cifras1);
    QFETCH(int, cifras2);
    QFETCH(QString, clase);
    const qsizetype antes = hojas().size();
    // Queues one answer, accepting the printer dialog; printDialogs then tells how many times that
    // dialog was asked for.
    harness::edges().printAnswers = {true};
    QCOMPARE(imprimir(item, QStringLiteral("2")), muestra);
    QCOMPARE(harness::edges().printDialogs, 1);
    // The digit counts are set, or left as the last print set them.
    QCOMPARE(cifras_factor1, cifras1);
    QCOMPARE(cifras_factor2, cifras2);
    // A new sheet window, owned by the main window, never shown, and its preview.
    QCOMPARE(hojas().size(), antes + 1);
    TInforme *h = ultima_hoja();
    // The pointer is a TInforme, but metaObject() is virtual and gives the class of the real
    // object, which tells the four kinds of sheet apart.
    QCOMPARE(QString::fromLatin1(h->metaObject()->className()), clase);
    QCOMPARE(h->parent(), Form_menu);
    QVERIFY(!h->isVisible());
    QVERIFY(h->informe()->previewWindow());
    QVERIFY(h->informe()->previewWindow()->isVisible());
    QCOMPARE(h->informe()->pages().size(), 2);
    QCOMPARE(h->informe()->previewWindow()->findChild<QLabel *>(QStringLiteral("Label_pagina"))->text(),
             QStringLiteral("Página 1 de 2"));
    QVERIFY(harness::edges().messages.isEmpty());
    QVERIFY(harness::edges().printed.isEmpty()); // nothing printed until asked from the preview
}

// All these inputs must end with zero pages. The empty row is a non-null string, so the print
// button is pressed; only the QString() row goes through Cancelar.
void TestImprimirHojas::sin_paginas_no_hay_impresora_data()
{
    QTest::addColumn<QString>("paginas");
    QTest::newRow("vacío") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("00") << "00";
    QTest::newRow("letras") << "no";
    QTest::newRow("cancelar") << QString();
}

void TestImprimirHojas::sin_paginas_no_hay_impresora()
{
    QFETCH(QString, paginas);
    const qsizetype antes = hojas().size();
    // Starts from a value other than 0, so that the 0 checked below must have been written by the
    // command.
    num_paginas = 5;
    // The printer dialog would be accepted if it came up, so a command that wrongly went on would
    // be caught by the dialog count, the new sheet and the changed digit counts.
    harness::edges().printAnswers = {true};
    imprimir(QStringLiteral("Multiplicacionespor2cifras1"), paginas);
    QCOMPARE(num_paginas, 0);
    QCOMPARE(harness::edges().printDialogs, 0);
    QCOMPARE(hojas().size(), antes);
    QCOMPARE(cifras_factor1, 7);
    QCOMPARE(cifras_factor2, 8);
}

void TestImprimirHojas::impresora_cancelada()
{
    const qsizetype antes = hojas().size();
    // The page count is accepted and the printer dialog is then refused. num_paginas keeps the 3,
    // which shows that it is stored before the printer is asked for.
    harness::edges().printAnswers = {false};
    imprimir(QStringLiteral("Multiplicacionespor3cifras1"), QStringLiteral("3"));
    QCOMPARE(num_paginas, 3);
    QCOMPARE(harness::edges().printDialogs, 1);
    QCOMPARE(hojas().size(), antes);
    // The counts are set only once the printer was chosen.
    QCOMPARE(cifras_factor1, 7);
    QCOMPARE(cifras_factor2, 8);
    // Closing the dialog from its title bar ends the command too.
    harness::onNextModal([](QWidget *) { Form_paginas->Close(); });
    // The count goes from 3 to 0 and printDialogs stays at 1, so this second command stopped
    // before reaching the printer.
    comando(QStringLiteral("Multiplicacionespor3cifras1"))->trigger();
    QCOMPARE(num_paginas, 0);
    QCOMPARE(harness::edges().printDialogs, 1);
}

// Only a count of zero ends the command. With -1 it goes on to the printer and the preview, and
// the report still has one page.
void TestImprimirHojas::paginas_negativas_siguen()
{
    harness::edges().printAnswers = {true};
    imprimir(QStringLiteral("Clculomentalsimple1"), QStringLiteral("-1"));
    QCOMPARE(harness::edges().printDialogs, 1);
    const QList<ReportPage> &pp = ultima_hoja()->informe()->pages();
    QCOMPARE(pp.size(), 1);
    QCOMPARE(pp[0].bands.size(), 1); // the page header, no exercises
}

void TestImprimirHojas::imprimir_desde_la_vista()
{
    harness::edges().printAnswers = {true};
    imprimir(QStringLiteral("Clculomentalcombinado1"), QStringLiteral("3"));
    TInforme *h = ultima_hoja();
    ReportPreview *vista = h->informe()->previewWindow();
    auto pagina = [vista] { return vista->findChild<QLabel *>(QStringLiteral("Label_pagina"))->text(); };
    QTest::mouseClick(boton(vista, "Button_siguiente"), Qt::LeftButton);
    QCOMPARE(pagina(), QStringLiteral("Página 2 de 3"));
    QTest::mouseClick(boton(vista, "Button_ultima"), Qt::LeftButton);
    // Going forward from the last page stays there: the label must still read 3 of 3.
    QTest::mouseClick(boton(vista, "Button_siguiente"), Qt::LeftButton);
    QCOMPARE(pagina(), QStringLiteral("Página 3 de 3"));
    QTest::mouseClick(boton(vista, "Button_primera"), Qt::LeftButton);
    // currentPage() counts from 0, while the label counts from 1.
    QCOMPARE(vista->currentPage(), 0);
    const qreal entera = vista->scale();
    QTest::mouseClick(boton(vista, "Button_ancho_pagina"), Qt::LeftButton);
    QVERIFY(vista->scale() > entera);
    // The answers are in the last band of the page. Only their first 20 characters are searched
    // for in the printed text below, so a line break further along does not matter.
    const QString memo = h->informe()->pages()[0].bands.last().item(QStringLiteral("QRMemo_soluciones"))->text;

    // Printing prints the pages built, with no new draws.
    const int sorteos = int(harness::edges().drawLimits.size());
    QTest::mouseClick(boton(vista, "Button_imprimir"), Qt::LeftButton);
    QCOMPARE(harness::edges().drawLimits.size(), sorteos);
    const QStringList paginas = paginas_impresas();
    QCOMPARE(paginas.size(), 3);
    QVERIFY(paginas[0].contains(memo.left(20)));
    QVERIFY(harness::edges().messages.isEmpty());

    // A printer that fails says so in the plain message form.
    harness::edges().onPrint = [](const PrintOp &op) {
        if (op.kind == PrintOp::BeginDoc)
            throw PrinterError(QStringLiteral("La impresora no responde."));
    };
    QTest::mouseClick(boton(vista, "Button_imprimir"), Qt::LeftButton);
    QCOMPARE(harness::edges().messages.size(), 1);
    QCOMPARE(harness::edges().messages[0].text, QStringLiteral("La impresora no responde."));
    QVERIFY(harness::edges().messages[0].plain);
    QVERIFY(vista->isVisible());
    QTest::mouseClick(boton(vista, "Button_cerrar"), Qt::LeftButton);
    QVERIFY(!vista->isVisible());
}

// Pages are numbered from 1, and a desde of 0 stands for the whole sheet, which has five pages in
// every row.
void TestImprimirHojas::paginas_y_copias_elegidas_data()
{
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hasta");
    QTest::addColumn<int>("copias");
    QTest::addColumn<bool>("intercaladas");
    QTest::addColumn<bool>("inverso");
    QTest::addColumn<QList<int>>("impresas"); // the sheet's pages, in the order printed
    QTest::newRow("todas, una copia") << 0 << 0 << 1 << true << false << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("2 a 3, 2 copias intercaladas") << 2 << 3 << 2 << true << false << QList<int>{2, 3, 2, 3};
    QTest::newRow("2 a 3, 2 copias sin intercalar") << 2 << 3 << 2 << false << false << QList<int>{2, 2, 3, 3};
    QTest::newRow("todas, 2 copias intercaladas")
        << 0 << 0 << 2 << true << false << QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    QTest::newRow("la 5, 3 copias") << 5 << 5 << 3 << false << false << QList<int>{5, 5, 5};
    // A range past the end is cut at the last page: 4 to 9 of five pages prints 4 and 5. One that
    // starts past the end, as in the next row, prints nothing.
    QTest::newRow("4 a 9: hasta la última") << 4 << 9 << 1 << true << false << QList<int>{4, 5};
    QTest::newRow("7 a 9: ninguna") << 7 << 9 << 2 << true << false << QList<int>{};
    QTest::newRow("todas, la última primero") << 0 << 0 << 1 << true << true << QList<int>{5, 4, 3, 2, 1};
    // Reverse order applies inside each copy when collated, giving 3, 2, 3, 2. Without collation
    // the copies of a page stay together, giving 3, 3, 2, 2.
    QTest::newRow("2 a 3, 2 copias intercaladas, la última primero")
        << 2 << 3 << 2 << true << true << QList<int>{3, 2, 3, 2};
    QTest::newRow("2 a 3, 2 copias sin intercalar, la última primero")
        << 2 << 3 << 2 << false << true << QList<int>{3, 3, 2, 2};
}

// Printing from the preview prints the pages and copies the user chose in
// the printer dialog of the print command, read back from the PDF file.
void TestImprimirHojas::paginas_y_copias_elegidas()
{
    QFETCH(int, desde);
    QFETCH(int, hasta);
    QFETCH(int, copias);
    QFETCH(bool, intercaladas);
    QFETCH(bool, inverso);
    QFETCH(QList<int>, impresas);
    harness::edges().printAnswers = {true};
    // Plays the part of the user in the printer dialog, setting the choices on the printer while
    // the command runs. The click on Button_imprimir comes later, so the choices have to last
    // until then.
    harness::edges().printChoices = [=](QPrinter &q) {
        q.setPrintRange(desde ? QPrinter::PageRange : QPrinter::AllPages);
        q.setFromTo(desde, hasta);
        q.setCopyCount(copias);
        q.setCollateCopies(intercaladas);
        q.setPageOrder(inverso ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    };
    imprimir(QStringLiteral("Clculomentalcombinado1"), QStringLiteral("5"));
    Report *informe = ultima_hoja()->informe();
    QCOMPARE(informe->pages().size(), 5);
    QTest::mouseClick(boton(informe->previewWindow(), "Button_imprimir"), Qt::LeftButton);
    QVERIFY(harness::edges().messages.isEmpty());
    // With no page in range, no file may be created at all, so there is nothing for the PDF tools
    // to read.
    if (impresas.isEmpty()) {
        QVERIFY(!QFile::exists(harness::printFile()));
        return;
    }
    // pdfinfo counts the pages without looking at their text, so this would also notice a blank
    // page that the split into texts leaves out.
    QCOMPARE(paginas_segun_pdfinfo(), impresas.size());
    // Each page is told by its answers, which were drawn at random.
    QStringList respuestas;
    for (const ReportPage &p : informe->pages())
        respuestas << p.bands.last().item(QStringLiteral("QRMemo_soluciones"))->text.section(QLatin1Char(' '), 0, 0);
    QList<int> leidas;
    for (const QString &pagina : paginas_impresas()) {
        QList<int> cual;
        for (int i = 0; i < respuestas.size(); ++i)
            if (pagina.contains(respuestas[i]))
                cual << i + 1;
        // Every key is tried, and exactly one must match. A text with none or with two ends the
        // test here instead of being credited to the wrong page, and cual[0] below is sure to
        // exist.
        QCOMPARE(cual.size(), 1);
        leidas << cual[0];
    }
    QCOMPARE(leidas, impresas);
}

void TestImprimirHojas::vista_sin_barra_horizontal_data()
{
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<QString>("zoom");
    // The sizes include landscape, portrait and uneven ones, since the zoom to page width depends
    // on the window and rounding could bring the scroll bar back.
    for (const QSize s : {QSize(1280, 1024), QSize(1024, 768), QSize(800, 600), QSize(720, 540), QSize(1920, 1080),
                          QSize(720, 1400), QSize(1283, 977)})
        QTest::addRow("ancho de página, %dx%d", s.width(), s.height()) << s << "Button_ancho_pagina";
    QTest::newRow("página entera") << QSize(1280, 1024) << "Button_pagina_entera";
    QTest::newRow("100 %, la página cabe a lo ancho") << QSize(1600, 900) << "Button_tamano_real";
}

// A page that fits the window's width shows no horizontal scroll bar; at
// page width it takes that width.
void TestImprimirHojas::vista_sin_barra_horizontal()
{
    QFETCH(QSize, tamano);
    QFETCH(QString, zoom);
    harness::edges().printAnswers = {true};
    imprimir(QStringLiteral("Clculomentalsimple1"), QStringLiteral("2"));
    Report *informe = ultima_hoja()->informe();
    ReportPreview *vista = informe->previewWindow();
    // A maximised window may not keep a new size, so it is restored first. The size can arrive
    // late from the window system, so the test waits for it before clicking; otherwise the zoom
    // would be worked out for the old width.
    vista->showNormal();
    vista->resize(tamano);
    QTRY_COMPARE(vista->size(), tamano);
    QTest::mouseClick(boton(vista, zoom.toLatin1().constData()), Qt::LeftButton);
    // Lets pending layout work finish, so that the scroll range read next belongs to the new zoom.
    QCoreApplication::processEvents();
    const auto *area = vista->findChild<QScrollArea *>(QStringLiteral("ScrollArea_pagina"));
    // The bar's range is empty when its maximum is 0, meaning there is nothing to scroll sideways.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    const qreal ancho = informe->pageSize().width() * vista->scale();
    QVERIFY2(ancho < area->viewport()->width(), qPrintable(QString::number(ancho)));
    // At page width the page must also fill most of the view: in a viewport 1000 wide, it has to
    // be wider than 900 and narrower than 1000. The other zooms only need to fit.
    if (zoom == QLatin1String("Button_ancho_pagina"))
        QVERIFY2(ancho > 0.9 * area->viewport()->width(), qPrintable(QString::number(ancho)));
}

// Printing is started while a two-digit board is open. The board must stay visible and tipo_cuenta
// must keep its value even though the command prints another kind of exercise.
void TestImprimirHojas::el_tablero_sigue_abierto()
{
    Form_menu->ui.m_2cifras->trigger();
    QVERIFY(Form_multip2->isVisible());
    harness::edges().printAnswers = {true};
    imprimir(QStringLiteral("Multiplicacionespor1cifraSINllevarse1"), QStringLiteral("1"));
    QVERIFY(ultima_hoja()->informe()->previewWindow()->isVisible());
    QVERIFY(Form_multip2->isVisible());
    // QCOMPARE needs both sides to have the same type, hence the cast of the enumerator.
    QCOMPARE(tipo_cuenta, int32_t(cuenta_2cifras));
    cerrar_cuenta_actual();
}

void TestImprimirHojas::sin_impresora_se_deshabilita_el_menu()
{
    // No printer in the system: Qt has nowhere to print.
    printer().qprinter().setOutputFileName(QString());
    const qsizetype antes = hojas().size();
    harness::edges().printAnswers = {true};
    imprimir(QStringLiteral("Multiplicacionespor4cifras1"), QStringLiteral("1"));
    // The file output is restored before the first check, because a failed QCOMPARE leaves the
    // function at once and the following tests would be left without a place to print.
    printer().printToFile(harness::printFile());
    QCOMPARE(harness::edges().messages.size(), 1);
    const MessageRequest &m = harness::edges().messages[0];
    QCOMPARE(m.text, QStringLiteral("Debe haber alguna impresora instalada en Windows, para poder usar esta opción"));
    QVERIFY(m.plain);
    QCOMPARE(m.icon, MsgIcon::None);
    QCOMPARE(m.buttons, MsgButtons::Ok);
    // The menu's own action is what gets disabled, closing off the whole printing menu and not
    // just the command that failed.
    QVERIFY(!Form_menu->ui.Impresin1->menuAction()->isEnabled());
    // The counts were set before the window was made; no preview is open.
    QCOMPARE(cifras_factor1, 5);
    QCOMPARE(hojas().size(), antes + 1);
    QVERIFY(!ultima_hoja()->informe()->previewWindow());
    // The main window is shared by all the tests, so the menu must be enabled again for whatever
    // runs next.
    Form_menu->ui.Impresin1->menuAction()->setEnabled(true);
}

CIFROLIA_TEST_MAIN(TestImprimirHojas)
#include "test_imprimir_hojas.moc"
