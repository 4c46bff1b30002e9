// The boards' common frame and the main window's exercise and option commands.

#include "support/harness.h"

#include "boards/cmental1.h"
#include "boards/cmental2.h"
#include "boards/multip1.h"
#include "boards/multip1_con.h"
#include "boards/multip1_con_dif.h"
#include "boards/multip1_dif.h"
#include "boards/multip2.h"
#include "boards/multip3.h"
#include "boards/multip4.h"
#include "boards/tablas.h"
#include "boards/ver_tabla.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The test board has counters of its own, apart from those of the real boards. It reaches them
// through datos_prueba, so a test can set them before Show() and read the new score back from the
// same variables afterwards.
int32_t prueba_primera_vez = 1;
int32_t prueba_aciertos = 0;
int32_t prueba_fallos = 0;
// The type cuenta_2cifras decides where the score lands: respuesta_mala_y_buena looks for it under
// cat_2cifras.
const DatosTablero datos_prueba{ClaseTablero::escrito, cuenta_2cifras, 599, 10, 20,
                                prueba_primera_vez, prueba_aciertos, prueba_fallos};

// A written board with one digit box that expects 7, and one box without
// filter that takes Enter as a line break (as a carry box may).
class TableroDePrueba : public Tablero
{
public:
    // Builds by hand the widgets that the real boards get from their ui. The order matters:
    // iniciar() comes last, when the named labels, both boxes and their judging hooks are in
    // place.
    TableroDePrueba()
        : Tablero(datos_prueba, nullptr)
    {
        auto *centro = new QWidget(this);
        setCentralWidget(centro);
        auto *capa = new QVBoxLayout(centro);
        // No pointer to these labels is handed to Tablero, yet their texts are expected to follow
        // the counters, so the object names are the link. Renaming one here also breaks the
        // lookups through etiqueta().
        for (const char *nombre : {"Image1", "Label_aciertos", "Label_fallos"}) {
            auto *label = new QLabel(centro);
            label->setObjectName(QString::fromLatin1(nombre));
            capa->addWidget(label);
        }
        caja = new AnswerBox(centro);
        // With room for one character, a single digit is a whole answer and is judged as soon as
        // it is typed.
        caja->setMaxLength(1);
        libre = new AnswerBox(centro);
        libre->setWantReturns(true);
        capa->addWidget(caja);
        capa->addWidget(libre);
        setProperty("keyPreview", true);
        juzgar_cambios(caja, [this] { juzgar(caja); });
        // The last argument turns the digit filter off for this box, so a line break or an
        // accented letter reaches juzgar() as well.
        juzgar_cambios(libre, [this] { juzgar(libre); }, false);
        iniciar();
    }

    // Notes the text first and scores it afterwards, because fallo() opens a modal window and
    // empties the box: read later, the text would be gone. In libre anything but "7" is a fault
    // too, so a test that types there must have an answer for the window ready.
    void juzgar(AnswerBox *juzgada)
    {
        juicios << juzgada->text();
        if (solo_anotar)
            return;
        if (juzgada->text() == QLatin1String("7"))
            acierto();
        else
            fallo(juzgada);
    }

    AnswerBox *caja;
    AnswerBox *libre;
    // Grows over the whole run, since cleanup() does not empty it. A test that checks it has to
    // clear it first.
    QStringList juicios;
    bool solo_anotar = false; // record the judgements, score nothing
};

// Searches all descendants and gives null when no label has that name. tableros_del_marco uses the
// null to tell that a board has no picture; the other callers dereference the result directly.
QLabel *etiqueta(Form *tablero, const char *nombre)
{
    return tablero->findChild<QLabel *>(QString::fromLatin1(nombre));
}

// Lets the data tables name a board by text. The list is built again on each call from the form
// pointers as they stand then, so the boards must exist by that time. An unknown name gives null.
Tablero *tablero_por_nombre(const QString &nombre)
{
    const QList<Tablero *> tableros{Form_multip1, Form_multip1_dif, Form_multip1_con, Form_multip1_con_dif,
                                    Form_multip2, Form_multip3, Form_multip4, Form_tablas,
                                    Form_cmental1, Form_cmental2};
    for (Tablero *t : tableros) {
        if (t->objectName() == nombre)
            return t;
    }
    return nullptr;
}

// Has to be called before the action that causes the fault: fallo() does not return until its
// window is closed, so nothing after it could close it. One call serves one fault; a test with two
// faults calls it twice.
void responder_aviso_de_fallo()
{
    harness::onNextModal([](QWidget *) { Form_aviso_error->Close(); });
}

// Sends the text with Key_unknown, for characters such as "é" that have no plain key code to pass
// to QTest::keyClick().
void escribir(QWidget *caja, const QString &texto)
{
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, texto, Qt::NoModifier);
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around every test, and around every
// row when a test has a _data table. The boards and the main window live through the whole run, so
// a test must set the state it depends on and not count on the one before it.
class TestTableros : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { harness::reset(); }
    void cleanup();

    void tableros_del_marco_data();
    void tableros_del_marco();
    void filtro_de_teclas_data();
    void filtro_de_teclas();
    void texto_de_un_metodo_de_entrada();
    void respuesta_mala_y_buena();
    void caja_sin_filtro_con_saltos_de_linea();
    void primera_colocacion_y_siguientes_data();
    void primera_colocacion_y_siguientes();
    void abrir_un_tablero_cierra_el_abierto();
    void mismo_juego_otra_vez_empieza_de_nuevo();
    void juegos_de_una_cifra_paran_la_animacion_al_mostrarse();
    void cerrar_con_la_caja_de_cierre();
    void totales_compartidos();
    void cambio_de_turno_automatico();
    void f1_abre_el_tema_del_tablero_data();
    void f1_abre_el_tema_del_tablero();
    void fondo_de_los_tableros_escritos();
    void opciones_de_cambio_de_turno();
    void opciones_de_llevadas_y_marcas();
    void visor_de_tablas();

private:
    // One board shared by the tests that judge answers; cleanup() brings it back to a neutral
    // state between them.
    TableroDePrueba *m_prueba = nullptr;
};

// The harness is started before the test board is built, and the board is then kept for the whole
// run.
void TestTableros::initTestCase()
{
    harness::start();
    m_prueba = new TableroDePrueba;
}

// Also runs after a failed check, since QCOMPARE and QVERIFY leave the test function early. It
// ends any open exercise, so that the next test finds no board in play.
void TestTableros::cleanup()
{
    cerrar_cuenta_actual();
    m_prueba->solo_anotar = false;
    // Clearing is harmless for the score: an empty box is not judged, so no fault window opens
    // here.
    m_prueba->caja->clear();
    m_prueba->libre->clear();
    m_prueba->hide();
    // Must follow cerrar_cuenta_actual(), because closing a board can set the main window's
    // animation going again.
    Form_menu->ui.GIFImage1->setAnimate(false);
}

void TestTableros::tableros_del_marco_data()
{
    QTest::addColumn<QString>("tablero");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("escrito");
    QTest::newRow("multip1") << "Form_multip1" << "Multiplicación por 1 cifra, sin llevarse" << true;
    QTest::newRow("multip1_dif") << "Form_multip1_dif" << "Multiplicación por 1 cifra, sin llevarse, difícil" << true;
    QTest::newRow("multip1_con") << "Form_multip1_con" << "Multiplicación por 1 cifra" << true;
    QTest::newRow("multip1_con_dif") << "Form_multip1_con_dif" << "Multiplicación por 1 cifra, difícil" << true;
    QTest::newRow("multip2") << "Form_multip2" << "Multiplicación por 2 cifras" << true;
    QTest::newRow("multip3") << "Form_multip3" << "Multiplicación por 3 cifras" << true;
    QTest::newRow("multip4") << "Form_multip4" << "Multiplicación por 4 cifras" << true;
    QTest::newRow("tablas") << "Form_tablas" << "Tablas de multiplicar" << false;
    QTest::newRow("cmental1") << "Form_cmental1" << "Cálculo mental simple" << false;
    QTest::newRow("cmental2") << "Form_cmental2" << "Cálculo mental combinado" << false;
}

// Checks what the boards have in common, whichever exercise they hold: title, key preview, staying
// on top and the two framed totals. The captions are compared to the last space.
void TestTableros::tableros_del_marco()
{
    QFETCH(QString, tablero);
    QFETCH(QString, titulo);
    QFETCH(bool, escrito);
    Tablero *t = tablero_por_nombre(tablero);
    QVERIFY(t);
    QCOMPARE(t->windowTitle(), titulo);
    QVERIFY(t->keyPreview());
    QVERIFY(t->windowFlags() & Qt::WindowStaysOnTopHint);
    auto *aciertos = t->findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
    auto *fallos = t->findChild<QGroupBox *>(QStringLiteral("GroupBox2"));
    QVERIFY(aciertos && fallos);
    QCOMPARE(aciertos->title(), QStringLiteral(" Aciertos :  "));
    QCOMPARE(fallos->title(), QStringLiteral(" Fallos :  "));
    QCOMPARE(aciertos->toolTip(), QStringLiteral("Total aciertos en este tipo de cuenta, por todos los jugadores"));
    QCOMPARE(fallos->toolTip(), QStringLiteral("Total fallos en este tipo de cuenta, por todos los jugadores"));
    // Finding the label by name is not enough: it must sit directly inside its own box, or a swap
    // of the two totals would go unnoticed.
    QCOMPARE(etiqueta(t, "Label_aciertos")->parentWidget(), aciertos);
    QCOMPARE(etiqueta(t, "Label_fallos")->parentWidget(), fallos);
    // The written boards' picture; the drill has one of its own, without hint.
    QLabel *imagen = etiqueta(t, "Image1");
    // Gives three cases: a written board has the picture with a hint, Form_tablas has it with an
    // empty hint, and the two mental arithmetic boards have no Image1 at all.
    QCOMPARE(imagen != nullptr, escrito || t == Form_tablas);
    if (imagen)
        QCOMPARE(imagen->toolTip(), escrito ? QStringLiteral("Comprobación  automática") : QString());
}

// Every row must be refused. The last three are there because Qt's character classes are wider
// than 0 to 9: QChar::isNumber() accepts the superscript two, and QChar::isDigit() accepts the
// Arabic-Indic three and the full-width five.
void TestTableros::filtro_de_teclas_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("texto");
    QTest::newRow("letra") << int(Qt::Key_A) << "a";
    QTest::newRow("mayúscula") << int(Qt::Key_X) << "X";
    QTest::newRow("espacio") << int(Qt::Key_Space) << " ";
    QTest::newRow("signo menos") << int(Qt::Key_Minus) << "-";
    QTest::newRow("Intro") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Intro del teclado numérico") << int(Qt::Key_Enter) << "\r";
    QTest::newRow("a acentuada") << int(Qt::Key_unknown) << "á";
    QTest::newRow("eñe") << int(Qt::Key_unknown) << "ñ";
    QTest::newRow("superíndice dos") << int(Qt::Key_unknown) << "²";
    QTest::newRow("tres arábigo-índico") << int(Qt::Key_unknown) << "\u0663";
    QTest::newRow("cinco de ancho completo") << int(Qt::Key_unknown) << "\uFF15";
}

// A refused key must leave no trace: no text, no judgement, no sound and no points.
void TestTableros::filtro_de_teclas()
{
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    m_prueba->juicios.clear();
    // Should a key slip through the filter, it is noted in juicios and the check fails there. With
    // scoring on, it would count as a fault and open a modal window that nobody answers.
    m_prueba->solo_anotar = true;
    prueba_aciertos = prueba_fallos = 0;
    m_prueba->Show();
    QApplication::setActiveWindow(m_prueba);
    m_prueba->caja->setFocus();
    QTest::sendKeyEvent(QTest::Click, m_prueba->caja, Qt::Key(tecla), texto, Qt::NoModifier);
    QCOMPARE(m_prueba->caja->text(), QString());
    QVERIFY(m_prueba->juicios.isEmpty());
    QVERIFY(harness::edges().sounds.isEmpty());
    QCOMPARE(prueba_aciertos + prueba_fallos, 0);
    QCOMPARE(puntos_jugadores[1].puntuacion, 0);
    // A digit does get through.
    QTest::keyClick(m_prueba->caja, Qt::Key_4);
    QCOMPARE(m_prueba->juicios, QStringList{QStringLiteral("4")});
}

// An input method commits several characters in one event, without key presses, so the filter must
// work on the text as well. The "á" has to go before the limit of one character applies: cut
// first, "á7" would become "á" and the 7 would be lost. One commit gives one judgement.
void TestTableros::texto_de_un_metodo_de_entrada()
{
    m_prueba->juicios.clear();
    m_prueba->Show();
    QApplication::setActiveWindow(m_prueba);
    m_prueba->caja->setFocus();
    QInputMethodEvent compuesto;
    compuesto.setCommitString(QStringLiteral("á7"));
    QApplication::sendEvent(m_prueba->caja, &compuesto);
    QCOMPARE(m_prueba->caja->text(), QStringLiteral("7"));
    QCOMPARE(m_prueba->juicios, QStringList{QStringLiteral("7")});
}

// Follows one wrong and one right answer through sounds, counters, labels, points and results.
void TestTableros::respuesta_mala_y_buena()
{
    // Set before Show(), which is expected to bring the labels up to date with the counters.
    prueba_aciertos = 5;
    prueba_fallos = 2;
    m_prueba->Show();
    QCOMPARE(tipo_cuenta, int32_t(cuenta_2cifras));
    QCOMPARE(etiqueta(m_prueba, "Label_aciertos")->text(), QStringLiteral("5"));
    QCOMPARE(etiqueta(m_prueba, "Label_fallos")->text(), QStringLiteral("2"));
    QApplication::setActiveWindow(m_prueba);
    m_prueba->caja->setFocus();
    m_prueba->juicios.clear();

    bool aviso = false;
    // This runs inside the keyClick() below, while fallo() is waiting for its window, which makes
    // it possible to check the state halfway: the sound has been played, but the counter still
    // stands at 2.
    harness::onNextModal([&](QWidget *modal) {
        aviso = modal == Form_aviso_error;
        // The error sound comes before the window, the count after it.
        QCOMPARE(harness::edges().sounds, (QStringList{"tecla", "fallo_numero"}));
        QCOMPARE(prueba_fallos, 2);
        // Takes the focus away on purpose, so that the later check on focusWidget() shows the
        // board giving it back to the judged box.
        m_prueba->libre->setFocus();
        Form_aviso_error->Close();
    });
    QTest::keyClick(m_prueba->caja, Qt::Key_3);
    // Without this, the test would pass over the checks inside the callback if the window had
    // never opened.
    QVERIFY(aviso);
    QCOMPARE(prueba_fallos, 3);
    QCOMPARE(etiqueta(m_prueba, "Label_fallos")->text(), QStringLiteral("3"));
    // The same fault is found at index 1 of puntos_jugadores and at index 0 of resultados: the
    // first counts from the player's number, the second from zero.
    QCOMPARE(puntos_jugadores[1].puntuacion, -1);
    QCOMPARE(resultados[0].fallos[cat_2cifras], 1);
    QCOMPARE(m_prueba->caja->text(), QString());
    QCOMPARE(m_prueba->focusWidget(), m_prueba->caja);
    // Clearing the box was not judged again.
    QCOMPARE(m_prueba->juicios, QStringList{QStringLiteral("3")});

    // Forgets the sounds of the wrong answer, so that the list shows a right one making the key
    // sound and nothing more.
    harness::edges().sounds.clear();
    QTest::keyClick(m_prueba->caja, Qt::Key_7);
    QCOMPARE(harness::edges().sounds, QStringList{QStringLiteral("tecla")});
    QCOMPARE(prueba_aciertos, 6);
    QCOMPARE(etiqueta(m_prueba, "Label_aciertos")->text(), QStringLiteral("6"));
    // A fault takes one point and a right answer gives two: from -1 the score goes to 1.
    QCOMPARE(puntos_jugadores[1].puntuacion, 1);
    QCOMPARE(resultados[0].aciertos[cat_2cifras], 1);
    QCOMPARE(resultados_guardados, 0);
    // Backspace empties the box: no judgement.
    QTest::keyClick(m_prueba->caja, Qt::Key_Backspace);
    QCOMPARE(m_prueba->caja->text(), QString());
    QCOMPARE(m_prueba->juicios.size(), 2);
}

// Without the filter, Enter becomes text and is judged like any other answer; neither "\n" nor "é"
// is 7, so both count as faults.
void TestTableros::caja_sin_filtro_con_saltos_de_linea()
{
    m_prueba->Show();
    QApplication::setActiveWindow(m_prueba);
    m_prueba->libre->setFocus();
    m_prueba->juicios.clear();
    prueba_fallos = 0;
    responder_aviso_de_fallo();
    QTest::keyClick(m_prueba->libre, Qt::Key_Return);
    QCOMPARE(m_prueba->juicios, QStringList{QStringLiteral("\n")});
    QCOMPARE(prueba_fallos, 1);
    responder_aviso_de_fallo();
    escribir(m_prueba->libre, QStringLiteral("é"));
    // The text is "é" and not "\né" because the first fault emptied the box.
    QCOMPARE(m_prueba->juicios.last(), QStringLiteral("é"));
    QCOMPARE(prueba_fallos, 2);
}

// The offset is measured from the main window's corner and differs between boards.
void TestTableros::primera_colocacion_y_siguientes_data()
{
    QTest::addColumn<QString>("tablero");
    QTest::addColumn<QPoint>("desplazamiento");
    QTest::newRow("multip1") << "Form_multip1" << QPoint(150, 138);
    QTest::newRow("multip1_dif") << "Form_multip1_dif" << QPoint(150, 138);
    QTest::newRow("multip1_con") << "Form_multip1_con" << QPoint(150, 138);
    QTest::newRow("multip1_con_dif") << "Form_multip1_con_dif" << QPoint(150, 138);
    QTest::newRow("multip2") << "Form_multip2" << QPoint(100, 110);
    QTest::newRow("multip3") << "Form_multip3" << QPoint(110, 100);
    QTest::newRow("multip4") << "Form_multip4" << QPoint(110, 100);
    QTest::newRow("tablas") << "Form_tablas" << QPoint(120, 120);
    QTest::newRow("cmental1") << "Form_cmental1" << QPoint(139, 135);
    QTest::newRow("cmental2") << "Form_cmental2" << QPoint(139, 135);
}

// The first showing places a board relative to the main window; later ones leave it where it was.
// For Form_multip2 the first position is (37 + 100, 21 + 110) = (137, 131).
void TestTableros::primera_colocacion_y_siguientes()
{
    QFETCH(QString, tablero);
    QFETCH(QPoint, desplazamiento);
    Tablero *t = tablero_por_nombre(tablero);
    // Another test may have shown this board already, so the mark is set again to get a first
    // showing.
    t->datos().primera_vez = 1;
    t->move(0, 0);
    Form_menu->move(37, 21);
    // Show() is called directly here, without the menu command that would choose the exercise, so
    // the type has to be set by hand. The same goes for the second showing.
    tipo_cuenta = t->datos().tipo;
    t->Show();
    QCOMPARE(t->pos(), QPoint(37, 21) + desplazamiento);
    QCOMPARE(t->datos().primera_vez, 0);
    // Moved by the user, it comes back where it was left, with a new exercise.
    t->move(300, 200);
    // False values for the clock, so that the checks after the second Show() see it really start
    // again and count from zero.
    reloj_activo = 0;
    segundos_juego = 12;
    cerrar_cuenta_actual();
    QVERIFY(!t->isVisible());
    // With the main window moved, a board placed again by its offset could not end at (300, 200).
    Form_menu->move(0, 0);
    tipo_cuenta = t->datos().tipo;
    t->Show();
    QCOMPARE(t->pos(), QPoint(300, 200));
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
    QCOMPARE(tipo_cuenta, t->datos().tipo);
}

// At most one exercise is open: choosing another hides the first board, moves the check in the
// menu and restarts the clock.
void TestTableros::abrir_un_tablero_cierra_el_abierto()
{
    Form_menu->ui.GradBtn4->click();
    QVERIFY(Form_multip3->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_3cifras));
    QVERIFY(Form_menu->ui.m_3cifras->isChecked());
    QCOMPARE(reloj_activo, 1);
    // A value other than zero, so that the reset made by the second board can be seen.
    segundos_juego = 40;
    Form_menu->ui.GradBtn3->click();
    QVERIFY(!Form_multip3->isVisible());
    QVERIFY(Form_multip2->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_2cifras));
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
    // Collects all the checked actions of the menu, because looking at m_2cifras alone would not
    // show a check left behind on m_3cifras.
    QStringList marcados;
    for (QAction *a : Form_menu->ui.Juegos1->actions()) {
        if (a->isChecked())
            marcados << a->objectName();
    }
    QCOMPARE(marcados, QStringList{QStringLiteral("m_2cifras")});
    // The dropped exercise scored nothing.
    QCOMPARE(puntos_jugadores[1].puntuacion, 0);
    QCOMPARE(suma_contadores(resultados[0].aciertos) + suma_contadores(resultados[0].fallos), 0);
    // Closing the board leaves the check where it is.
    cerrar_cuenta_actual();
    QVERIFY(Form_menu->ui.m_2cifras->isChecked());
}

// A checkable action normally loses its check when triggered a second time. Here it must keep it,
// with the board open and the seconds back from 30 to 0.
void TestTableros::mismo_juego_otra_vez_empieza_de_nuevo()
{
    Form_menu->ui.m_tablas->trigger();
    QVERIFY(Form_tablas->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_tablas));
    segundos_juego = 30;
    Form_menu->ui.m_tablas->trigger();
    QVERIFY(Form_tablas->isVisible());
    QVERIFY(Form_menu->ui.m_tablas->isChecked());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_tablas));
    QCOMPARE(segundos_juego, 0);
}

// The animation passes from the main window to the board when it is shown, and back when it is
// closed. It is switched on first because cleanup() leaves it off, and the check that it stopped
// would prove nothing.
void TestTableros::juegos_de_una_cifra_paran_la_animacion_al_mostrarse()
{
    Form_menu->ui.GIFImage1->setAnimate(true);
    Form_menu->ui.GradBtn1->click();
    QVERIFY(Form_multip1->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_1cifra_sin));
    QVERIFY(Form_menu->ui.m_1cifra_sin->isChecked());
    // The board's showing stops the main animation and starts its own.
    QVERIFY(!Form_menu->ui.GIFImage1->animate());
    QVERIFY(Form_multip1->ui.GIFImage1->animate());
    cerrar_cuenta_actual();
    QVERIFY(!Form_multip1->ui.GIFImage1->animate());
    QVERIFY(Form_menu->ui.GIFImage1->animate());
    Form_menu->ui.m_1cifra_con->trigger();
    QVERIFY(Form_multip1_con->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_1cifra_con));
    QVERIFY(!Form_menu->ui.GIFImage1->animate());
    QVERIFY(Form_multip1_con->ui.GIFImage1->animate());
    cerrar_cuenta_actual();
    Form_menu->ui.GIFImage1->setAnimate(true);
    Form_menu->ui.m_cmental2->trigger();
    QCOMPARE(tipo_cuenta, int32_t(cuenta_cmental2));
    QVERIFY(!Form_menu->ui.GIFImage1->animate());
}

// Closing the window from its frame must end the exercise too: no type, clock stopped and the main
// animation back. QWidget::close() gives false because the close event is refused, although the
// board is hidden.
void TestTableros::cerrar_con_la_caja_de_cierre()
{
    Form_menu->ui.m_cmental1->trigger();
    QVERIFY(Form_cmental1->isVisible());
    QVERIFY(!Form_menu->ui.GIFImage1->animate());
    QCOMPARE(reloj_activo, 1);
    QVERIFY(!Form_cmental1->close()); // closing only hides
    QVERIFY(!Form_cmental1->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_ninguna));
    QCOMPARE(reloj_activo, 0);
    QVERIFY(Form_menu->ui.GIFImage1->animate());
}

// Shows which boards count together. A right answer in Form_multip1_dif and a fault in
// Form_multip1_con_dif both appear in Form_multip1, whereas Form_multip1_con stays at 0 and 0 with
// its own pair. The two mental arithmetic boards share one pair.
void TestTableros::totales_compartidos()
{
    multip1_aciertos = multip1_fallos = multip1_con_aciertos = multip1_con_fallos = 0;
    cmental_aciertos = cmental_fallos = 0;
    tipo_cuenta = cuenta_1cifra_sin_dif;
    Form_multip1_dif->Show();
    Form_multip1_dif->acierto();
    QCOMPARE(etiqueta(Form_multip1_dif, "Label_aciertos")->text(), QStringLiteral("1"));
    QCOMPARE(resultados[0].aciertos[cat_1cifra], 1);
    cerrar_cuenta_actual();
    tipo_cuenta = cuenta_1cifra_con_dif;
    Form_multip1_con_dif->Show();
    QCOMPARE(etiqueta(Form_multip1_con_dif, "Label_aciertos")->text(), QStringLiteral("1"));
    responder_aviso_de_fallo();
    Form_multip1_con_dif->fallo();
    Form_menu->ui.m_1cifra_sin->trigger();
    QCOMPARE(etiqueta(Form_multip1, "Label_aciertos")->text(), QStringLiteral("1"));
    QCOMPARE(etiqueta(Form_multip1, "Label_fallos")->text(), QStringLiteral("1"));
    Form_menu->ui.m_1cifra_con->trigger();
    QCOMPARE(etiqueta(Form_multip1_con, "Label_aciertos")->text(), QStringLiteral("0"));
    QCOMPARE(etiqueta(Form_multip1_con, "Label_fallos")->text(), QStringLiteral("0"));

    Form_menu->ui.m_cmental1->trigger();
    Form_cmental1->acierto();
    Form_cmental1->acierto();
    Form_menu->ui.m_cmental2->trigger();
    QCOMPARE(etiqueta(Form_cmental2, "Label_aciertos")->text(), QStringLiteral("2"));
    responder_aviso_de_fallo();
    Form_cmental2->fallo();
    Form_menu->ui.m_cmental1->trigger();
    QCOMPARE(etiqueta(Form_cmental1, "Label_fallos")->text(), QStringLiteral("1"));
    // Two right answers in one board and a fault in the other end in the same category of the
    // first player's results.
    QCOMPARE(resultados[0].aciertos[cat_cmental], 2);
    QCOMPARE(resultados[0].fallos[cat_cmental], 1);
    // The boards by more digits keep their own.
    multip2_aciertos = 0;
    Form_menu->ui.m_2cifras->trigger();
    QCOMPARE(etiqueta(Form_multip2, "Label_aciertos")->text(), QStringLiteral("0"));
}

// With three players the turn goes 1, 2, 3 and back to 1, even while the button for the next
// player is disabled. In manual mode the same call leaves the player as it is.
void TestTableros::cambio_de_turno_automatico()
{
    num_jugadores = 3;
    jugador_actual = 1;
    Form_menu->ui.Button_jugadorsiguiente->setEnabled(false);
    Tablero::cambiar_turno();
    QCOMPARE(jugador_actual, 2);
    Tablero::cambiar_turno();
    Tablero::cambiar_turno();
    QCOMPARE(jugador_actual, 1);
    Form_menu->ui.Cambiodeturnojugadoresmanual1->trigger();
    Tablero::cambiar_turno();
    QCOMPARE(jugador_actual, 1);
    // Puts automatic turns and the button back for the tests that follow.
    Form_menu->ui.Cambiodeturnojugadoresautomtico1->trigger();
    Form_menu->ui.Button_jugadorsiguiente->setEnabled(true);
}

// The topics pair the boards differently from the totals: Form_multip1 and Form_multip1_con share
// 509 here, though their counters are separate.
void TestTableros::f1_abre_el_tema_del_tablero_data()
{
    QTest::addColumn<QString>("tablero");
    QTest::addColumn<int>("tema");
    QTest::newRow("multip1") << "Form_multip1" << 509;
    QTest::newRow("multip1_dif") << "Form_multip1_dif" << 510;
    QTest::newRow("multip1_con") << "Form_multip1_con" << 509;
    QTest::newRow("multip1_con_dif") << "Form_multip1_con_dif" << 510;
    QTest::newRow("multip2") << "Form_multip2" << 511;
    QTest::newRow("multip3") << "Form_multip3" << 512;
    QTest::newRow("multip4") << "Form_multip4" << 513;
    QTest::newRow("tablas") << "Form_tablas" << 508;
    QTest::newRow("cmental1") << "Form_cmental1" << 514;
    QTest::newRow("cmental2") << "Form_cmental2" << 515;
}

void TestTableros::f1_abre_el_tema_del_tablero()
{
    QFETCH(QString, tablero);
    QFETCH(int, tema);
    Tablero *t = tablero_por_nombre(tablero);
    tipo_cuenta = t->datos().tipo;
    t->Show();
    QApplication::setActiveWindow(t);
    // The key goes where the board's focus is (the answer box of a written board).
    QWidget *destino = t->focusWidget() ? t->focusWidget() : t;
    // Any key, not just F1, is expected to set the help topic as it passes through the board; a
    // key other than F1 must do so without starting the help viewer.
    QTest::keyClick(destino, Qt::Key_B);
    QCOMPARE(contexto_ayuda, tema);
    QVERIFY(harness::edges().launches.isEmpty());
    // The launch is noted by the harness as program and arguments joined by bars, for instance
    // "xchm|-c|511|cifrolia.chm" for Form_multip2. Shift does not stop F1 from working.
    QTest::keyClick(destino, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(harness::edges().launches,
             QStringList{QStringLiteral("xchm|-c|%1|cifrolia.chm").arg(tema)});
}

// Builds new boards in each block, since the picture is taken when a board is built and the ones
// already open would not see the file change. The three cases are no file, a valid bitmap and a
// file that is no image.
void TestTableros::fondo_de_los_tableros_escritos()
{
    {
        TForm_multip2 sin_fondo;
        QVERIFY(sin_fondo.ui.Image1->pixmap().isNull());
    }
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::darkCyan);
    QVERIFY(imagen.save(QStringLiteral("fondo3.bmp"), "BMP"));
    {
        // The picture keeps the 8 by 8 size of the file, which tells it apart from any other
        // background.
        TForm_multip1 con_fondo;
        QCOMPARE(con_fondo.ui.Image1->pixmap().size(), QSize(8, 8));
        TForm_cmental1 mental;
        QVERIFY(harness::edges().messages.isEmpty());
    }
    // Writes plain text over the valid bitmap: the file still exists but cannot be decoded, which
    // calls for a message, whereas a file that does not exist does not.
    QFile roto(QStringLiteral("fondo3.bmp"));
    QVERIFY(roto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    roto.write("no es un mapa de bits");
    roto.close();
    {
        TForm_multip1_con_dif con_fondo_roto;
        QVERIFY(con_fondo_roto.ui.Image1->pixmap().isNull());
        QCOMPARE(harness::edges().messages.size(), 1);
        QVERIFY(harness::edges().messages.first().plain);
        // The drill board does not read this file, so building it adds no second message.
        TForm_tablas tablas;
        QCOMPARE(harness::edges().messages.size(), 1);
    }
    // Removed so that boards built later start again without a background.
    QFile::remove(QStringLiteral("fondo3.bmp"));
}

// The two choices inside Form_tablas make sense just with automatic turns, so manual mode disables
// them. Which of the two was checked must survive the trip to manual and back.
void TestTableros::opciones_de_cambio_de_turno()
{
    const Ui::TForm_menu &ui = Form_menu->ui;
    QAction *por_numero = Form_tablas->ui.Cambiojugadorennumero;
    QAction *por_tabla = Form_tablas->ui.Cambiojugadorentabla;
    QVERIFY(por_tabla->isChecked() && !por_numero->isChecked());
    ui.Cambiodeturnojugadoresmanual1->trigger();
    QCOMPARE(cambio_turno_auto, 0);
    QVERIFY(ui.Cambiodeturnojugadoresmanual1->isChecked());
    QVERIFY(!ui.Cambiodeturnojugadoresautomtico1->isChecked());
    QVERIFY(!por_numero->isEnabled() && !por_tabla->isEnabled());
    // The checked item chosen again keeps the same settings.
    ui.Cambiodeturnojugadoresmanual1->trigger();
    QCOMPARE(cambio_turno_auto, 0);
    QVERIFY(ui.Cambiodeturnojugadoresmanual1->isChecked());
    ui.Cambiodeturnojugadoresautomtico1->trigger();
    QCOMPARE(cambio_turno_auto, 1);
    QVERIFY(ui.Cambiodeturnojugadoresautomtico1->isChecked());
    QVERIFY(!ui.Cambiodeturnojugadoresmanual1->isChecked());
    QVERIFY(por_numero->isEnabled() && por_tabla->isEnabled());
    QVERIFY(por_tabla->isChecked() && !por_numero->isChecked());
    QCOMPARE(por_numero->text(), QStringLiteral("Cambio de jugador automático en cada &número"));
    QCOMPARE(por_tabla->text(), QStringLiteral("Cambio de jugador automático en cada &tabla completa"));
}

// Each option lives twice, as a number that the program reads and as the check in the menu, and
// the two must change together. Both begin at 1, so the first trigger gives 0.
void TestTableros::opciones_de_llevadas_y_marcas()
{
    const Ui::TForm_menu &ui = Form_menu->ui;
    ui.Editarvisualizarlasquemellevo->trigger();
    QCOMPARE(editar_llevadas, 0);
    QVERIFY(!ui.Editarvisualizarlasquemellevo->isChecked());
    ui.Editarvisualizarlasquemellevo->trigger();
    QCOMPARE(editar_llevadas, 1);
    QVERIFY(ui.Editarvisualizarlasquemellevo->isChecked());
    ui.Marcarlosnumerosactivos->trigger();
    QCOMPARE(marcar_activos, 0);
    QVERIFY(!ui.Marcarlosnumerosactivos->isChecked());
    // The option is changed with a board open to make sure that this does not close it.
    ui.m_2cifras->trigger();
    ui.Marcarlosnumerosactivos->trigger();
    QCOMPARE(marcar_activos, 1);
    QVERIFY(ui.Marcarlosnumerosactivos->isChecked());
    QVERIFY(Form_multip2->isVisible());
}

// The viewer opens at (10, 50) from the main window's corner: 25 + 10 and 15 + 50 give (35, 65).
// The main window is therefore moved before the command, and put back at the end.
void TestTableros::visor_de_tablas()
{
    Form_menu->move(25, 15);
    Form_menu->ui.m_3cifras->trigger();
    Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
    QVERIFY(Form_menu->ui.Mostrartablasdemultiplicar1->isChecked());
    QVERIFY(Form_ver_tabla->isVisible());
    QCOMPARE(Form_ver_tabla->pos(), QPoint(35, 65));
    // It is no board: the open board stays.
    QVERIFY(Form_multip3->isVisible());
    // The same command works as a switch: the second time it hides the viewer and takes the check
    // away.
    Form_menu->ui.Mostrartablasdemultiplicar1->trigger();
    QVERIFY(!Form_menu->ui.Mostrartablasdemultiplicar1->isChecked());
    QVERIFY(!Form_ver_tabla->isVisible());
    QVERIFY(Form_multip3->isVisible());
    Form_menu->move(0, 0);
}

// The test class is declared in a .cpp with Q_OBJECT, so moc's output has to be included here,
// after the class definition.
CIFROLIA_TEST_MAIN(TestTableros)
#include "test_tableros.moc"
