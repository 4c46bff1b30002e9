// The highest-table dialog, reached through its menu command, and the
// scores-folder window that nothing shows.

#include "support/harness.h"

#include "boards/tablas.h"
#include "shell/comun.h"
#include "shell/directorio.h"
#include "shell/menu.h"
#include "shell/numero_max.h"

// Drives the dialog that sets tabla_max through its real widgets and checks what it leaves behind.
// In most tests con_dialogo triggers the menu command, runs a caller's lambda while the dialog is
// up and makes sure it is closed again; cancelling is tested through ShowModal directly, because
// the modal result is needed. Accepted digits must reach tabla_max and the captions in Form_menu
// and Form_tablas, while rejected ones must leave the dialog open. tabla_max and the forms are
// globals shared by the tests, so a test that checks the number sets its own start value first.
class TestNumeroMax : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, and init before each test function and each
    // data row.
    void initTestCase() { harness::start(); }
    void init() { harness::reset(); }

    void dialogo();
    void muestra_el_maximo_actual();
    void acepta_de_3_a_9_data();
    void acepta_de_3_a_9();
    void rechaza_lo_demas_data();
    void rechaza_lo_demas();
    void cancelar_y_cierre_no_cambian_nada();
    void sin_ayuda_propia();
    void ventana_de_directorio_sin_mostrar();

private:
    // Chooses the menu command and runs answer inside the shown dialog.
    void con_dialogo(const std::function<void()> &answer);
    static QString titulo_opcion(int n);
    static QString titulo_tablas(int n);
};

// Builds the expected caption, so 5 gives "(5)" between the double spaces. The ampersand is the
// mnemonic marker and belongs to the compared text.
QString TestNumeroMax::titulo_opcion(int n)
{
    return QStringLiteral("Cambiar &número máximo  (%1)  para jugar...").arg(n);
}

QString TestNumeroMax::titulo_tablas(int n)
{
    return QStringLiteral("Al azar, hasta la ta&bla del número máximo (%1)").arg(n);
}

// The answer has to be registered before the command is triggered, since the modal dialog holds up
// trigger() until it closes. The lambda captures locals by reference, which works because it runs
// during that call.
void TestNumeroMax::con_dialogo(const std::function<void()> &answer)
{
    bool visto = false;
    harness::onNextModal([&](QWidget *modal) {
        visto = modal == Form_numero_max;
        // hasFocus() is true only in the active window, so the focus checks made by answers depend
        // on this.
        QApplication::setActiveWindow(Form_numero_max);
        answer();
        // An answer may leave the dialog open, or return early on a failed check. Pressing
        // Cancelar then lets trigger() return instead of waiting forever.
        if (Form_numero_max->isVisible())
            Form_numero_max->ui.xpButton1->click();
    });
    Form_menu->ui.Establecer_numeromaximo->trigger();
    QVERIFY(visto);
    QVERIFY(!Form_numero_max->isVisible());
}

void TestNumeroMax::dialogo()
{
    const Ui::TForm_numero_max &ui = Form_numero_max->ui;
    QCOMPARE(Form_numero_max->windowTitle(), QStringLiteral("Número máximo para multiplicar"));
    QCOMPARE(ui.Label1->text(), QStringLiteral("Escribe la tabla de multiplicar máxima  (entre  3  y  9)  "
                                               "que  debe  usar  el  juego :"));
    QVERIFY(ui.Label1->wordWrap());
    QVERIFY(ui.Label1->font().bold());
    QCOMPARE(ui.Memo->maxLength(), 1);
    QCOMPARE(ui.Memo->alignment(), Qt::AlignCenter);
    QCOMPARE(ui.xpButton1->text(), QStringLiteral("&Cancelar"));
    QCOMPARE(ui.xpButton2->text(), QStringLiteral("&Aceptar"));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QVERIFY(Form_numero_max->minimumSize() == Form_numero_max->maximumSize());
}

void TestNumeroMax::muestra_el_maximo_actual()
{
    // Two showings with different numbers prove that the field is filled from tabla_max at each
    // showing, not just once.
    tabla_max = 9;
    con_dialogo([] {
        QCOMPARE(Form_numero_max->ui.Memo->text(), QStringLiteral("9"));
        QVERIFY(Form_numero_max->ui.Memo->hasFocus());
    });
    tabla_max = 5;
    con_dialogo([] { QCOMPARE(Form_numero_max->ui.Memo->text(), QStringLiteral("5")); });
    tabla_max = 9;
}

void TestNumeroMax::acepta_de_3_a_9_data()
{
    // Both ends of the accepted range and one value between them.
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("valor");
    QTest::newRow("3") << int(Qt::Key_3) << 3;
    QTest::newRow("9") << int(Qt::Key_9) << 9;
    QTest::newRow("6") << int(Qt::Key_6) << 6;
}

void TestNumeroMax::acepta_de_3_a_9()
{
    QFETCH(int, tecla);
    QFETCH(int, valor);
    // 7 is in none of the rows, so a number that was never stored cannot pass as the expected one.
    tabla_max = 7;
    bool cerrado = false;
    con_dialogo([&] {
        // The digit shown is replaced by the one typed.
        QTest::keyClick(Form_numero_max->ui.Memo, Qt::Key(tecla));
        Form_numero_max->ui.xpButton2->click();
        // Read inside the answer, because con_dialogo cancels a dialog left open and its
        // visibility afterwards would not show whether Aceptar closed it.
        cerrado = !Form_numero_max->isVisible();
    });
    QVERIFY(cerrado);
    QCOMPARE(tabla_max, valor);
    QCOMPARE(Form_menu->ui.Establecer_numeromaximo->text(), titulo_opcion(valor));
    QCOMPARE(Form_tablas->ui.Hastanummaximo->text(), titulo_tablas(valor));
    tabla_max = 9;
}

void TestNumeroMax::rechaza_lo_demas_data()
{
    QTest::addColumn<QString>("texto");
    // 2 lies just below the lowest accepted table, 3.
    QTest::newRow("2") << "2";
    QTest::newRow("0") << "0";
    QTest::newRow("letra") << "a";
    QTest::newRow("nada") << "";
    QTest::newRow("signo") << "-";
}

void TestNumeroMax::rechaza_lo_demas()
{
    QFETCH(QString, texto);
    tabla_max = 4;
    con_dialogo([&] {
        QLineEdit *memo = Form_numero_max->ui.Memo;
        // The field holds one character at most, so the old digit must go before another can be
        // typed.
        memo->clear();
        if (!texto.isEmpty())
            QTest::keyClicks(memo, texto);
        // The text does reach the field, which shows that it is refused on accepting and not while
        // typing.
        QCOMPARE(memo->text(), texto);
        // Focus is moved away first; finding it in the field after the click then proves that the
        // refusal put it back.
        Form_numero_max->ui.xpButton2->setFocus();
        Form_numero_max->ui.xpButton2->click();
        QVERIFY(Form_numero_max->isVisible());
        QVERIFY(memo->hasFocus());
        QCOMPARE(tabla_max, 4);
        // Enter presses "Aceptar" as well, with the same answer.
        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(Form_numero_max->isVisible());
    });
    QCOMPARE(tabla_max, 4);
    // The refusal is silent: no message was recorded.
    QVERIFY(harness::edges().messages.isEmpty());
    // Cancelled: both captions show the number all the same.
    QCOMPARE(Form_menu->ui.Establecer_numeromaximo->text(), titulo_opcion(4));
    QCOMPARE(Form_tablas->ui.Hastanummaximo->text(), titulo_tablas(4));
    tabla_max = 9;
}

void TestNumeroMax::cancelar_y_cierre_no_cambian_nada()
{
    tabla_max = 6;
    int resultado = -1;
    harness::onNextModal([](QWidget *) {
        // Typing 8 over the 6 makes the field differ from tabla_max, so a cancel that stored the
        // field would be noticed.
        QTest::keyClick(Form_numero_max->ui.Memo, Qt::Key_8);
        Form_numero_max->ui.xpButton1->click();
    });
    resultado = Form_numero_max->ShowModal();
    QCOMPARE(resultado, int(mrCancel));
    QCOMPARE(tabla_max, 6);
    // The second showing needs its own answer, this time ending with close() instead of the
    // button.
    harness::onNextModal([](QWidget *) {
        QTest::keyClick(Form_numero_max->ui.Memo, Qt::Key_8);
        Form_numero_max->close();
    });
    Form_numero_max->ShowModal();
    QVERIFY(!Form_numero_max->isVisible());
    QCOMPARE(tabla_max, 6);
    tabla_max = 9;
}

void TestNumeroMax::sin_ayuda_propia()
{
    // Starting from 0 shows that neither the showing nor F1 sets a help topic.
    contexto_ayuda = 0;
    con_dialogo([] {
        QTest::keyClick(Form_numero_max->ui.Memo, Qt::Key_F1);
        QTest::keyClick(Form_numero_max->ui.Memo, Qt::Key_Escape);
    });
    QCOMPARE(contexto_ayuda, 0);
    QVERIFY(harness::edges().launches.isEmpty());
}

void TestNumeroMax::ventana_de_directorio_sin_mostrar()
{
    // The window's properties can be read although it has not been shown.
    QCOMPARE(Form_directorio->objectName(), QStringLiteral("Form_directorio"));
    QCOMPARE(Form_directorio->windowTitle(), QStringLiteral("Directorio para guardar puntuaciones"));
    QVERIFY(!Form_directorio->isVisible());
    QVERIFY(!Form_menu->ui.Directoriodepuntuaciones1->isVisible());
}

// The moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file, and
// it must come after the class.
CIFROLIA_TEST_MAIN(TestNumeroMax)
#include "test_numero_max.moc"
