// The page-count dialog of the printed sheets: what it shows at each showing,
// the page count and zone length it leaves, cancelling, the answers option
// and its help key.

#include "support/harness.h"

#include "results/paginas.h"
#include "shell/comun.h"

#include <QApplication>

// Drives the page-count dialog by keyboard and mouse and checks the globals it writes, num_paginas
// and longitud_zona. con_dialogo shows it modally, runs a lambda inside and returns the modal
// result; escribir replaces a field's text by key events. The zone is stored in tenths of a
// millimetre but edited in whole ones, so 2970 appears as 297. Form_paginas outlives each showing
// and keeps its radio buttons, so init puts them and both globals back before each test.
class TestPaginas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init()
    {
        harness::reset();
        num_paginas = 0;
        longitud_zona = 2970;
        Form_paginas->ui.RadioButton_soluciones->setChecked(true);
    }

    void dialogo();
    void al_mostrarse();
    void ver_imprimir_lee_los_campos_data();
    void ver_imprimir_lee_los_campos();
    void cancelar_y_cierre();
    void zona_y_soluciones_se_conservan();
    void f1_abre_tema_521_data();
    void f1_abre_tema_521();

private:
    // Shows the dialog modally and runs answer inside it; closes it if answer did not.
    static int con_dialogo(const std::function<void()> &answer);
    static void escribir(QLineEdit *campo, const QString &texto);
};

// Registers the answer first, then blocks in ShowModal until the dialog closes. The window is made
// active so that focus checks inside the answer can hold.
int TestPaginas::con_dialogo(const std::function<void()> &answer)
{
    bool visto = false;
    harness::onNextModal([&](QWidget *modal) {
        visto = modal == Form_paginas;
        QApplication::setActiveWindow(Form_paginas);
        answer();
        // Without this, an answer that only looks at the dialog would leave ShowModal waiting.
        // Close() writes neither global, so it does not disturb later checks.
        if (Form_paginas->isVisible())
            Form_paginas->Close();
    });
    const int resultado = Form_paginas->ShowModal();
    // QVERIFY contains a plain return, which does not compile in a function returning int; the
    // void lambda gives it a place. A failure is still recorded, but con_dialogo carries on and
    // returns its result.
    [&] { QVERIFY(visto); }();
    return resultado;
}

// Selecting all and pressing Backspace empties the field even when no new text follows. Typing
// then goes through the field's length limit, as a user's keys would.
void TestPaginas::escribir(QLineEdit *campo, const QString &texto)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, texto);
}

void TestPaginas::dialogo()
{
    const Ui::TForm_paginas &ui = Form_paginas->ui;
    QCOMPARE(Form_paginas->windowTitle(), QStringLiteral("Número de páginas a imprimir"));
    QCOMPARE(Form_paginas->size(), QSize(467, 324));
    QVERIFY(Form_paginas->minimumSize() == Form_paginas->maximumSize());
    QVERIFY(Form_paginas->keyPreview());
    QCOMPARE(ui.Label1->text(), QStringLiteral("¿ Cuántas hojas o páginas de cuentas deseas imprimir ?"));
    QCOMPARE(ui.Label2->text(), QStringLiteral("Ejemplo:"));
    // The shadow compared below is 3 pixels shorter than this, 154 by 196, so it ends 5 pixels
    // under the sample's lower edge (8 - 3).
    QCOMPARE(ui.Label_ej->size(), QSize(154, 199));
    // alignment() also carries vertical flags; the mask leaves just the horizontal ones to
    // compare.
    QCOMPARE(ui.Label_ej->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(ui.Label_ej->wordWrap());
    QCOMPARE(ui.Label_ej->font().pixelSize(), 21);
    QCOMPARE(ui.Label_ej->toolTip(), QStringLiteral("Ejemplo del tipo de cuentas que se imprimirán"));
    // The shadow lies 7 pixels right and 8 lower, behind the sample.
    QCOMPARE(ui.Background1->geometry(), ui.Label_ej->geometry().translated(7, 8).adjusted(0, 0, 0, -3));
    QCOMPARE(ui.Edit1->maxLength(), 2);
    QCOMPARE(ui.Edit1->size(), QSize(38, 30));
    QCOMPARE(ui.Edit1->toolTip(), QStringLiteral("Número de páginas a crear e imprimir"));
    QCOMPARE(ui.GroupBox1->title(), QStringLiteral(" Tamaño zona de impresión  "));
    // The width is shown but cannot be edited; only the length of the zone is open to the user.
    QVERIFY(!ui.Edit_ancho->isEnabled());
    QCOMPARE(ui.Edit_ancho->text(), QStringLiteral("210"));
    QCOMPARE(ui.Edit_ancho->maxLength(), 3);
    QCOMPARE(ui.Edit_long->maxLength(), 3);
    QCOMPARE(ui.GroupBox2->title(), QStringLiteral(" Impresión de soluciones para facilitar la corrección  "));
    QCOMPARE(ui.RadioButton_soluciones->text(), QStringLiteral("Imprimir soluciones en pie de página"));
    QCOMPARE(ui.RadioButton_no_soluciones->text(), QStringLiteral("No imprimir soluciones"));
    QCOMPARE(ui.xpButton1->text(), QStringLiteral("&Ver - Imprimir"));
    QCOMPARE(ui.xpButton1->toolTip(), QStringLiteral("Previsualización de las páginas creadas para imprimir"));
    QCOMPARE(ui.xpButton2->text(), QStringLiteral("&Cancelar"));
}

void TestPaginas::al_mostrarse()
{
    longitud_zona = 2005; // shown in whole millimetres
    // A leftover page count, which the showing has to clear.
    Form_paginas->ui.Edit1->setText(QStringLiteral("7"));
    con_dialogo([] {
        const Ui::TForm_paginas &ui = Form_paginas->ui;
        QCOMPARE(ui.Label3->text(), QStringLiteral("Papel A4\n210 mm\nx\n297 mm"));
        // 2005 tenths are 200.5 mm; the expected 200 shows that the fraction is cut off, not
        // rounded up to 201.
        QCOMPARE(ui.Edit_long->text(), QStringLiteral("200"));
        QCOMPARE(ui.Edit1->text(), QString());
        QVERIFY(ui.Edit1->hasFocus());
    });
}

void TestPaginas::ver_imprimir_lee_los_campos_data()
{
    QTest::addColumn<QString>("paginas");
    QTest::addColumn<QString>("zona");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("longitud");
    QTest::newRow("3 páginas, zona por omisión") << "3" << "297" << 3 << 2970;
    // 99 is the largest count that fits in two characters, and 200 mm is stored as 2000.
    QTest::newRow("99 páginas, 200 mm") << "99" << "200" << 99 << 2000;
    QTest::newRow("vacío es 0") << "" << "150" << 0 << 1500;
    // Text that is no number counts as 0 pages. The zone is not capped at the 297 mm of the paper:
    // 999 becomes 9990.
    QTest::newRow("no es un número") << "a1" << "999" << 0 << 9990;
    // A negative count is passed on unchanged, and a zone of 0 is a valid number, so it stays 0
    // and does not fall back to 297.
    QTest::newRow("negativo sigue") << "-5" << "0" << -5 << 0;
    QTest::newRow("zona vacía es 297") << "2" << "" << 2 << 2970;
    // An unreadable zone falls back to 297 mm, hence 2970, unlike an unreadable page count, which
    // gives 0.
    QTest::newRow("zona que no es número") << "2" << "1x" << 2 << 2970;
}

void TestPaginas::ver_imprimir_lee_los_campos()
{
    QFETCH(QString, paginas);
    QFETCH(QString, zona);
    QFETCH(int, num);
    QFETCH(int, longitud);
    const int resultado = con_dialogo([&] {
        escribir(Form_paginas->ui.Edit_long, zona);
        escribir(Form_paginas->ui.Edit1, paginas);
        QTest::mouseClick(Form_paginas->ui.xpButton1, Qt::LeftButton);
        // Checked inside the answer, since con_dialogo closes the dialog itself if the button did
        // not.
        QVERIFY(!Form_paginas->isVisible());
    });
    QCOMPARE(resultado, int(mrOk));
    QCOMPARE(num_paginas, num);
    QCOMPARE(longitud_zona, longitud);
}

void TestPaginas::cancelar_y_cierre()
{
    // Cancel writes 0 pages and leaves the zone.
    num_paginas = 4;
    // Starting from 4 makes the 0 written by Cancel visible, as init has already left 0 there.
    con_dialogo([] {
        escribir(Form_paginas->ui.Edit1, QStringLiteral("5"));
        escribir(Form_paginas->ui.Edit_long, QStringLiteral("100"));
        QTest::mouseClick(Form_paginas->ui.xpButton2, Qt::LeftButton);
    });
    QCOMPARE(num_paginas, 0);
    // The 100 typed would have been stored as 1000 had the zone been read.
    QCOMPARE(longitud_zona, 2970);
    // The title bar's close writes nothing.
    num_paginas = 0;
    con_dialogo([] {
        escribir(Form_paginas->ui.Edit1, QStringLiteral("5"));
        Form_paginas->Close();
    });
    // The 5 typed was not stored; the count is still the 0 set before the showing.
    QCOMPARE(num_paginas, 0);
    QCOMPARE(longitud_zona, 2970);
    // Enter in the page count is "Ver - Imprimir".
    con_dialogo([] {
        escribir(Form_paginas->ui.Edit1, QStringLiteral("2"));
        QTest::keyClick(Form_paginas->ui.Edit1, Qt::Key_Return);
    });
    QCOMPARE(num_paginas, 2);
}

void TestPaginas::zona_y_soluciones_se_conservan()
{
    // First showing: changes the zone and the answers option and accepts, so that the second has
    // something to find.
    con_dialogo([] {
        escribir(Form_paginas->ui.Edit1, QStringLiteral("1"));
        escribir(Form_paginas->ui.Edit_long, QStringLiteral("200"));
        QTest::mouseClick(Form_paginas->ui.RadioButton_no_soluciones, Qt::LeftButton);
        QTest::mouseClick(Form_paginas->ui.xpButton1, Qt::LeftButton);
    });
    QCOMPARE(longitud_zona, 2000);
    con_dialogo([] {
        const Ui::TForm_paginas &ui = Form_paginas->ui;
        // The length comes back from longitud_zona, 2000 / 10 = 200, while the page count starts
        // empty again.
        QCOMPARE(ui.Edit_long->text(), QStringLiteral("200"));
        QCOMPARE(ui.Edit1->text(), QString());
        // The choice is held by the radio buttons themselves between showings, which is why init
        // has to check the other one again.
        QVERIFY(ui.RadioButton_no_soluciones->isChecked());
        QVERIFY(!ui.RadioButton_soluciones->isChecked());
    });
}

void TestPaginas::f1_abre_tema_521_data()
{
    // Holds the modifier keys as an int, turned back into Qt::KeyboardModifiers when the key is
    // sent.
    QTest::addColumn<int>("mayusculas");
    QTest::newRow("F1") << int(Qt::NoModifier);
    QTest::newRow("Shift+F1") << int(Qt::ShiftModifier);
}

void TestPaginas::f1_abre_tema_521()
{
    QFETCH(int, mayusculas);
    con_dialogo([&] {
        // The digit is there to show that F1 leaves the field's text alone.
        QTest::keyClick(Form_paginas->ui.Edit1, Qt::Key_3);
        // The topic is already set while the dialog is up, before F1 is pressed; only the launch
        // waits for the key.
        QCOMPARE(contexto_ayuda, 521);
        QVERIFY(harness::edges().launches.isEmpty());
        QTest::keyClick(Form_paginas->ui.Edit1, Qt::Key_F1, Qt::KeyboardModifiers(mayusculas));
        QCOMPARE(Form_paginas->ui.Edit1->text(), QStringLiteral("3"));
    });
    // Comparing the whole list also proves there was a single launch. The recorded entry joins the
    // program and its arguments with bars, with topic 521 after -c.
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xchm|-c|521|cifrolia.chm")});
}

// The moc include has to stay below the class, whose full definition the generated code needs.
CIFROLIA_TEST_MAIN(TestPaginas)
#include "test_paginas.moc"
