// The four boards of multiplication by one digit, played as a child would:
// keys typed into the answer box and the carry box, the draws scripted.

#include "support/harness.h"

#include "boards/multip1.h"
#include "boards/multip1_con.h"
#include "boards/multip1_con_dif.h"
#include "boards/multip1_dif.h"
#include "platform/animatedpicture.h"
#include "platform/hemispherebutton.h"
#include "platform/rng.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QLabel>
#include <QTimer>
#include <span>

namespace {

// Ties one board to the free function and the globals it plays with, so that a data row naming a
// board can run the same steps on each of the four. cifras_res and paso refer to the live globals,
// so reading them after a key shows the state at that moment.
struct Tablero1
{
    TableroUnaCifra *tablero;
    void (*nueva_cuenta)();
    // Expected digits, units first, with -1 in the top place when the product has no digit there.
    // The size is the number of result cells, one more than the digits of the upper factor.
    std::span<int32_t> cifras_res;
    int32_t *paso;
};

// Any name other than the first three gives the multip1_con_dif board, so a new data row has to
// spell its board exactly as here.
Tablero1 tablero(const QString &nombre)
{
    if (nombre == QLatin1String("multip1"))
        return {Form_multip1, multip1_nueva_cuenta, multip1_cifras_res, &multip1_paso};
    if (nombre == QLatin1String("multip1_dif"))
        return {Form_multip1_dif, multip1_dif_nueva_cuenta, multip1_dif_cifras_res, &multip1_dif_paso};
    if (nombre == QLatin1String("multip1_con"))
        return {Form_multip1_con, multip1_con_nueva_cuenta, multip1_con_cifras_res, &multip1_con_paso};
    return {Form_multip1_con_dif, multip1_con_dif_nueva_cuenta, multip1_con_dif_cifras_res,
            &multip1_con_dif_paso};
}

// For labels the board must have: a wrong name stops a debug build at the assertion. Labels that
// only some boards carry are looked up with findChild and tested for null instead, as factor()
// does.
QLabel *etiqueta(QWidget *t, const char *nombre)
{
    auto *l = t->findChild<QLabel *>(QString::fromLatin1(nombre));
    Q_ASSERT(l);
    return l;
}

AnswerBox *caja(QWidget *t, const char *nombre)
{
    auto *c = t->findChild<AnswerBox *>(QString::fromLatin1(nombre));
    Q_ASSERT(c);
    return c;
}

// One index serves celdas, izquierdas and cifras_res: 0 is the units, 1 the tens and so on, so
// cell i lies 60 pixels to the left of cell i - 1.
const char *const celdas[] = {"Label_res_u", "Label_res_d", "Label_res_c", "Label_res_um"};
const int izquierdas[] = {370, 310, 250, 190};

// The upper factor as its labels show it, from the highest digit.
QString factor(QWidget *t)
{
    QString s;
    // A label the board does not have adds nothing, so the same loop reads "21" from a two-digit
    // board and "243" from a three-digit one.
    for (const char *n : {"Label_c", "Label_d", "Label_u"}) {
        if (auto *l = t->findChild<QLabel *>(QString::fromLatin1(n)))
            s += l->text();
    }
    return s;
}

// Opens a board directly, without the menu button. The scripted draws and settings such as
// tabla_max must be in place before the call, because the first exercise is already drawn and
// shown when it returns.
void abrir(TableroUnaCifra *t)
{
    cerrar_cuenta_actual();
    tipo_cuenta = t->datos().tipo;
    t->Show();
    QApplication::setActiveWindow(t);
}

// The next key is wrong: the wrong-answer window is answered.
void responder_aviso_de_fallo()
{
    // Has to be called before the wrong key is typed: the window opens and is closed while that
    // key is still being handled, so afterwards it would be too late to answer it.
    harness::onNextModal([](QWidget *) { Form_aviso_error->Close(); });
}

// Sends press and release with only the text filled in and an unknown key code, so the boxes have
// to judge the character itself.
void teclear(QWidget *caja, QChar c)
{
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

int veces(const QStringList &sonidos, const char *nombre)
{
    return int(sonidos.count(QString::fromLatin1(nombre)));
}

} // namespace

// Qt Test runs initTestCase once, init and cleanup around each data row, and feeds a slot from the
// one with the same name plus _data. The boards are global forms that outlive each test, which is
// why init and cleanup must bring the state back.
class TestUnaCifra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void disposicion_data();
    void disposicion();
    void producto_sin_llevar_data();
    void producto_sin_llevar();
    void cifra_mal_y_otra_vez();
    void quinto_premio_antes_del_turno();
    void llevada_mal_y_bien();
    void caja_de_llevadas_sin_filtro_data();
    void caja_de_llevadas_sin_filtro();
    void dos_llevadas_del_dificil_data();
    void dos_llevadas_del_dificil();
    void sin_editar_llevadas_data();
    void sin_editar_llevadas();
    void cerrar_con_la_llevada_pedida();
    void totales_compartidos_y_aparte();
    void conmutador_conserva_el_sitio_data();
    void conmutador_conserva_el_sitio();
    void animaciones();
    void rangos_de_los_sorteos_data();
    void rangos_de_los_sorteos();

};

void TestUnaCifra::initTestCase()
{
    harness::start();
    // From here on a window that no test announced is noted down, and cleanup() turns it into a
    // failure of the test that caused it.
    harness::watchUnansweredModals();
}

void TestUnaCifra::cleanup()
{
    // Closing comes before the list is taken, so a window opened by the closing itself is counted
    // against this test too.
    cerrar_cuenta_actual();
    const QStringList inesperadas = harness::takeUnansweredModals();
    QVERIFY2(inesperadas.isEmpty(), qPrintable(inesperadas.join(QLatin1Char(' '))));
}

void TestUnaCifra::init()
{
    harness::reset();
    // Two pairs of totals are enough for four boards: multip1, multip1_dif and multip1_con_dif
    // count in the first pair, multip1_con in its own.
    multip1_aciertos = multip1_fallos = multip1_con_aciertos = multip1_con_fallos = 0;
    // With two players a change of turn shows as jugador_actual going from 1 to 2.
    num_jugadores = 2;
    poner_nombre_jugador(2, QStringLiteral("Ana"));
}

void TestUnaCifra::disposicion_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QSize>("cliente");
    QTest::addColumn<int>("top_celdas");
    QTest::addColumn<int>("top_respuesta");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QColor>("cara");
    QTest::newRow("multip1") << "multip1" << QSize(460, 292) << 150 << 145 << "Más difícil..." << QColor(128, 128, 255);
    QTest::newRow("multip1_dif") << "multip1_dif" << QSize(458, 292) << 150 << 145 << "Más fácil..." << QColor(0, 255, 255);
    QTest::newRow("multip1_con") << "multip1_con" << QSize(464, 303) << 185 << 180 << "Más difícil..." << QColor(128, 128, 255);
    QTest::newRow("multip1_con_dif") << "multip1_con_dif" << QSize(458, 293) << 192 << 187 << "Más fácil..." << QColor(0, 255, 255);
}

// What the play relies on: cells at their Lefts, the boxes over them, the
// switch button's look, the digits' pixel heights.
void TestUnaCifra::disposicion()
{
    QFETCH(QString, nombre);
    QFETCH(QSize, cliente);
    QFETCH(int, top_celdas);
    QFETCH(int, top_respuesta);
    QFETCH(QString, boton);
    QFETCH(QColor, cara);
    const Tablero1 b = tablero(nombre);
    TableroUnaCifra *t = b.tablero;
    QCOMPARE(QSize(t->clientWidth(), t->clientHeight()), cliente);
    for (std::size_t i = 0; i < b.cifras_res.size(); ++i)
        QCOMPARE(etiqueta(t, celdas[i])->geometry(), QRect(izquierdas[i], top_celdas, 51, 56));
    AnswerBox *res = caja(t, "Memo_res");
    // The answer box covers the units cell with the same left and width, and both end on the same
    // line: 145 + 61 = 206 and 150 + 56 = 206. The other boards keep the same 5 pixels between the
    // two tops.
    QCOMPARE(res->geometry(), QRect(370, top_respuesta, 51, 61));
    QCOMPARE(res->maxLength(), 1);
    QCOMPARE(res->font().pixelSize(), 48);
    QCOMPARE(res->toolTip(), QStringLiteral("Haz clic con el ratón, si no está el cursor"));
    QCOMPARE(etiqueta(t, "Label_u")->font().pixelSize(), 48);
    QCOMPARE(etiqueta(t, "Label_signo_mas")->text(), QStringLiteral("x"));
    auto *hemi = t->findChild<HemisphereButton *>(QStringLiteral("HemisphereButton1"));
    QVERIFY(hemi);
    QCOMPARE(hemi->text(), boton);
    QCOMPARE(hemi->faceColor(), cara);
    QCOMPARE(hemi->size(), QSize(116, 66));
    QCOMPARE(hemi->bevelOuter(), HemisphereButton::BevelLowered);
    QCOMPARE(hemi->cursor().shape(), Form_menu->ui.GradBtn1->cursor().shape());
    // Only the boards with carrying own a carry box, so for the other two these checks are passed
    // over. Unlike the answer box, this one is not held to a single character.
    if (auto *llevo = t->findChild<AnswerBox *>(QStringLiteral("Memo_llevo"))) {
        QCOMPARE(llevo->size(), QSize(31, 36));
        QCOMPARE(llevo->maxLength(), 32767);
        QCOMPARE(llevo->font().pixelSize(), 24);
        QCOMPARE(etiqueta(t, "Label_llevo_d")->size(), QSize(31, 31));
    }
}

void TestUnaCifra::producto_sin_llevar_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("tabla");
    QTest::addColumn<QList<int>>("sorteos");
    QTest::addColumn<QString>("arriba");
    QTest::addColumn<QString>("por");
    QTest::addColumn<QString>("teclas"); // the product from the units
    QTest::addColumn<bool>("cifra_alta");
    QTest::addColumn<bool>("turno_auto");
    // The draws go multiplier, units, then the higher digits: 3, 1, 2 make 21 x 3 = 63, typed as 3
    // and then 6.
    QTest::newRow("21 x 3, sin centenas") << "multip1" << 9 << QList<int>{3, 1, 2} << "21" << "3" << "36" << false << true;
    // 9 x 5 and 9 x 3 pass 9: the units digit is drawn again.
    QTest::newRow("91 x 9, con centenas") << "multip1" << 9 << QList<int>{9, 5, 3, 1, 9} << "91" << "9" << "918" << true << true;
    // The draw 0 gives the multiplier 1 and the tens digit 1.
    QTest::newRow("17 x 1 desde ceros") << "multip1" << 5 << QList<int>{0, 7, 0} << "17" << "1" << "71" << false << true;
    QTest::newRow("sin cambio de turno") << "multip1" << 9 << QList<int>{2, 4, 3} << "34" << "2" << "86" << false << false;
    QTest::newRow("243 x 2, sin millares") << "multip1_dif" << 9 << QList<int>{2, 3, 4, 2} << "243" << "2" << "684" << false << true;
    // The units 3 gives 12 and the tens 5 gives 20, both above 9, so each is drawn again: 4, 2, 1,
    // 3 remain and 312 x 4 = 1248 is typed as 8421.
    QTest::newRow("312 x 4, con millares") << "multip1_dif" << 9 << QList<int>{4, 3, 2, 5, 1, 3} << "312" << "4" << "8421" << true << true;
    // A 0 is kept as the tens digit but becomes 1 as the leading digit, so the last two draws,
    // both 0, give 101. The 0 inside 505 is a digit the child has to type.
    QTest::newRow("101 x 5, decena 0") << "multip1_dif" << 6 << QList<int>{5, 1, 0, 0} << "101" << "5" << "505" << false << true;
}

void TestUnaCifra::producto_sin_llevar()
{
    QFETCH(QString, nombre);
    QFETCH(int, tabla);
    QFETCH(QList<int>, sorteos);
    QFETCH(QString, arriba);
    QFETCH(QString, por);
    QFETCH(QString, teclas);
    QFETCH(bool, cifra_alta);
    QFETCH(bool, turno_auto);
    const Tablero1 b = tablero(nombre);
    TableroUnaCifra *t = b.tablero;
    // Both settings go in before abrir(): the first draw already takes its limit from tabla_max.
    tabla_max = tabla;
    cambio_turno_auto = turno_auto ? 1 : 0;
    const int32_t aciertos_antes = multip1_aciertos;
    harness::edges().draws = sorteos;
    abrir(t);

    // The multiplier is drawn from 0 to tabla, hence the limit tabla + 1, and each digit from 0 to
    // 9. A rejected digit asks for a draw of its own, so the list of limits is as long as the
    // script.
    QList<int> limites{tabla + 1};
    while (limites.size() < sorteos.size())
        limites << 10;
    QCOMPARE(harness::edges().drawLimits, limites);
    QCOMPARE(factor(t), arriba);
    QCOMPARE(etiqueta(t, "Label_p1")->text(), por);
    const std::size_t n = b.cifras_res.size();
    QCOMPARE(etiqueta(t, celdas[n - 1])->isVisible(), cifra_alta);
    // The top cell is hidden exactly when its expected digit is -1: 21 x 3 = 63 leaves the
    // hundreds without one, while 91 x 9 = 819 shows them.
    QCOMPARE(b.cifras_res[n - 1] != -1, cifra_alta);
    AnswerBox *res = caja(t, "Memo_res");
    QVERIFY(res->isVisible());
    QCOMPARE(t->focusWidget(), res);

    for (int i = 0; i < teclas.size(); ++i) {
        QCOMPARE(etiqueta(t, celdas[i])->text(), QStringLiteral("_"));
        QCOMPARE(res->x(), izquierdas[i]);
        // Turn and reward sound belong to the finished product, so neither may have come before
        // the last key goes in.
        QCOMPARE(jugador_actual, 1);
        QVERIFY(harness::edges().sounds.indexOf(QStringLiteral("acierto_cuenta")) < 0);
        teclear(res, teclas[i]);
        // Not checked after the last key, because by then the next exercise has begun and the cell
        // shows "_" again.
        if (i + 1 < teclas.size()) {
            QCOMPARE(etiqueta(t, celdas[i])->text(), QString(teclas[i]));
            QCOMPARE(res->text(), QString());
            QCOMPARE(t->focusWidget(), res);
        }
        // Hits count digits, not exercises: 918 adds three.
        QCOMPARE(multip1_aciertos, aciertos_antes + i + 1);
        QCOMPARE(etiqueta(t, "Label_aciertos")->text(), QString::number(aciertos_antes + i + 1));
    }
    // Finished: one reward, one turn change, a new exercise on the units.
    const QStringList &sonidos = harness::edges().sounds;
    QCOMPARE(veces(sonidos, "tecla"), int(teclas.size()));
    QCOMPARE(veces(sonidos, "acierto_cuenta"), 1);
    QCOMPARE(aciertos_para_premio, 1);
    QCOMPARE(jugador_actual, turno_auto ? 2 : 1);
    // Two points for each digit, all credited to the player who typed them even though the turn
    // may have passed on by now. The players are numbered from 1 in this array.
    QCOMPARE(puntos_jugadores[1].puntuacion, 2 * int(teclas.size()));
    QCOMPARE(resultados[0].aciertos[cat_1cifra], int(teclas.size()));
    QCOMPARE(puntos_jugadores[2].puntuacion, 0);
    for (std::size_t i = 0; i < n; ++i)
        QCOMPARE(etiqueta(t, celdas[i])->text(), QStringLiteral("_"));
    QCOMPARE(res->x(), 370);
    // Steps count from 1, the units, so a new exercise stands at 1 again.
    QCOMPARE(*b.paso, 1);
    QCOMPARE(tipo_cuenta, t->datos().tipo);
}

void TestUnaCifra::cifra_mal_y_otra_vez()
{
    harness::edges().draws = {3, 1, 2}; // 21 x 3
    abrir(Form_multip1);
    AnswerBox *res = Form_multip1->ui.Memo_res;
    teclear(res, '3');
    // A marker value: if the miss started a new exercise, the clock would be back at 0 instead of
    // 25.
    segundos_juego = 25;
    bool aviso = false;
    harness::onNextModal([&](QWidget *modal) {
        aviso = modal == Form_aviso_error;
        Form_aviso_error->Close();
    });
    teclear(res, '7');
    QVERIFY(aviso);
    QCOMPARE(multip1_fallos, 1);
    QCOMPARE(Form_multip1->ui.Label_fallos->text(), QStringLiteral("1"));
    // A hit is worth 2 points and a miss takes 1.
    QCOMPARE(puntos_jugadores[1].puntuacion, 2 - 1);
    QCOMPARE(resultados[0].fallos[cat_1cifra], 1);
    // The same cell again, the exercise, turn and clock going on.
    QCOMPARE(Form_multip1->ui.Label_res_d->text(), QStringLiteral("_"));
    QCOMPARE(res->text(), QString());
    QCOMPARE(res->x(), 310);
    QCOMPARE(Form_multip1->focusWidget(), res);
    QCOMPARE(multip1_paso, 2);
    QCOMPARE(segundos_juego, 25);
    QCOMPARE(Form_multip1->ui.Label_u->text(), QStringLiteral("1"));
    // The same cell can be missed again, and each miss costs its point; the product still counts
    // as finished once the right digit comes. Two hits and two misses leave 4 - 2 = 2 points.
    responder_aviso_de_fallo();
    teclear(res, '7');
    QCOMPARE(multip1_fallos, 2);
    teclear(res, '6');
    QCOMPARE(multip1_aciertos, 2);
    QCOMPARE(jugador_actual, 2);
    QCOMPARE(puntos_jugadores[1].puntuacion, 4 - 2);
}

// The fifth reward opens the reward window once the product is finished,
// before the turn passes and the next exercise starts its clock.
void TestUnaCifra::quinto_premio_antes_del_turno()
{
    // With four rewards already counted, finishing this product brings the fifth, which opens the
    // window and sets the counter back to 0.
    aciertos_para_premio = 4;
    harness::edges().draws = {3, 1, 2}; // 21 x 3
    abrir(Form_multip1);
    teclear(Form_multip1->ui.Memo_res, '3');
    // Lets the end of the test tell a restarted clock from one that merely went on.
    segundos_juego = 40;
    int premios = 0;
    // The checks run while the reward window is open: the last digit has already scored, but the
    // turn is still with player 1 and the clock stands still.
    harness::onNextModal([&](QWidget *modal) {
        premios += modal == Form_Acierto;
        QCOMPARE(jugador_actual, 1);
        QCOMPARE(multip1_aciertos, 2);
        QCOMPARE(reloj_activo, 0);
        Form_Acierto->Close();
    });
    teclear(Form_multip1->ui.Memo_res, '6');
    QCOMPARE(premios, 1);
    QCOMPARE(aciertos_para_premio, 0);
    // Two digits at 2 points each, plus 20 for the prize.
    QCOMPARE(puntos_jugadores[1].puntuacion, 4 + 20);
    QCOMPARE(jugador_actual, 2);
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
    QCOMPARE(Form_multip1->ui.Label_res_u->text(), QStringLiteral("_"));
}

void TestUnaCifra::llevada_mal_y_bien()
{
    // 3, then the units 2 (6 < 10, drawn again) and 4, the tens 5: 54 x 3 = 162.
    harness::edges().draws = {3, 2, 4, 5};
    abrir(Form_multip1_con);
    const Ui::TForm_multip1_con &ui = Form_multip1_con->ui;
    QCOMPARE(factor(Form_multip1_con), QStringLiteral("54"));
    // 4 x 3 = 12: the 2 is written and the 1 is carried.
    QCOMPARE(multip1_con_llevada, 1);
    QVERIFY(!ui.Memo_llevo->isVisible());
    QCOMPARE(ui.Label_llevo_d->text(), QString());

    // A right digit that leaves a carry is only half a step. It is written in its cell and the
    // answer box moves on to the tens, but it stays hidden and nothing scores until the carry is
    // given.
    teclear(ui.Memo_res, '2');
    QCOMPARE(ui.Label_res_u->text(), QStringLiteral("2"));
    QVERIFY(!ui.Memo_res->isVisible());
    QCOMPARE(ui.Memo_res->x(), 310);
    QVERIFY(ui.Memo_llevo->isVisible());
    QCOMPARE(ui.Memo_llevo->pos(), QPoint(320, 20));
    QCOMPARE(Form_multip1_con->focusWidget(), ui.Memo_llevo);
    QCOMPARE(multip1_con_aciertos, 0);
    QCOMPARE(puntos_jugadores[1].puntuacion, 0);

    responder_aviso_de_fallo();
    teclear(ui.Memo_llevo, '3');
    QCOMPARE(multip1_con_fallos, 1);
    // The units digit has not scored yet, so the miss takes the player below zero; the score has
    // no floor at 0.
    QCOMPARE(puntos_jugadores[1].puntuacion, -1);
    // A wrong carry does not undo the digit already accepted: only the carry is asked again.
    QCOMPARE(ui.Label_res_u->text(), QStringLiteral("2"));
    QVERIFY(ui.Memo_llevo->isVisible());
    QCOMPARE(ui.Memo_llevo->text(), QString());
    QCOMPARE(Form_multip1_con->focusWidget(), ui.Memo_llevo);
    QVERIFY(!ui.Memo_res->isVisible());

    teclear(ui.Memo_llevo, '1');
    // One hit for the digit and its carry together.
    QCOMPARE(multip1_con_aciertos, 1);
    QCOMPARE(puntos_jugadores[1].puntuacion, 1);
    QCOMPARE(ui.Label_llevo_d->text(), QStringLiteral("1"));
    QVERIFY(!ui.Memo_llevo->isVisible());
    QVERIFY(ui.Memo_res->isVisible());
    QCOMPARE(Form_multip1_con->focusWidget(), ui.Memo_res);
    QCOMPARE(multip1_con_paso, 2);
    QCOMPARE(jugador_actual, 1);

    // 5 x 3 + 1 = 16 is the last partial product, so its 1 is not asked as a carry but typed into
    // the hundreds cell. The three hits and one miss make 6 - 1 = 5 points.
    teclear(ui.Memo_res, '6');
    QCOMPARE(ui.Memo_res->x(), 250);
    QVERIFY(ui.Label_res_c->isVisible());
    teclear(ui.Memo_res, '1');
    QCOMPARE(multip1_con_aciertos, 3);
    QCOMPARE(multip1_con_fallos, 1);
    QCOMPARE(resultados[0].aciertos[cat_1cifra], 3);
    QCOMPARE(resultados[0].fallos[cat_1cifra], 1);
    QCOMPARE(puntos_jugadores[1].puntuacion, 5);
    QCOMPARE(veces(harness::edges().sounds, "acierto_cuenta"), 1);
    QCOMPARE(jugador_actual, 2);
    // Its totals are its own.
    QCOMPARE(multip1_aciertos + multip1_fallos, 0);
    // The new exercise empties the carry label.
    QCOMPARE(ui.Label_llevo_d->text(), QString());
}

void TestUnaCifra::caja_de_llevadas_sin_filtro_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("texto");
    // What the box holds at the moment it is judged, which can differ from the text sent: Return
    // comes in as a carriage return and is held as a newline.
    QTest::addColumn<QString>("juzgado");
    QTest::newRow("letra") << int(Qt::Key_A) << "a" << "a";
    QTest::newRow("Intro") << int(Qt::Key_Return) << "\r" << "\n";
    QTest::newRow("espacio") << int(Qt::Key_Space) << " " << " ";
    QTest::newRow("a acentuada") << int(Qt::Key_unknown) << "á" << "á";
    QTest::newRow("otra cifra") << int(Qt::Key_7) << "7" << "7";
}

// Form_multip1_con's carry box takes any key; all but the carry is a miss.
void TestUnaCifra::caja_de_llevadas_sin_filtro()
{
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(QString, juzgado);
    harness::edges().draws = {6, 5, 3}; // 35 x 6 = 210, carrying 3
    abrir(Form_multip1_con);
    AnswerBox *llevo = Form_multip1_con->ui.Memo_llevo;
    teclear(Form_multip1_con->ui.Memo_res, '0');
    QVERIFY(llevo->isVisible());
    QString visto;
    // The box is emptied once the warning closes, so what it held has to be read while the window
    // is still open.
    harness::onNextModal([&](QWidget *) {
        visto = llevo->text();
        Form_aviso_error->Close();
    });
    // Sends the real key code along with the text, unlike teclear(), since Return and the space
    // may be handled by code.
    QTest::sendKeyEvent(QTest::Click, llevo, Qt::Key(tecla), texto, Qt::NoModifier);
    QCOMPARE(visto, juzgado);
    QCOMPARE(multip1_con_fallos, 1);
    QCOMPARE(llevo->text(), QString());
    // One key sound for the units digit and one for the wrong carry: even a key that is not a
    // digit sounds and is judged here.
    QCOMPARE(veces(harness::edges().sounds, "tecla"), 2);
    QCOMPARE(veces(harness::edges().sounds, "fallo_numero"), 1);
    teclear(llevo, '3');
    QCOMPARE(multip1_con_aciertos, 1);
    QCOMPARE(Form_multip1_con->ui.Label_llevo_d->text(), QStringLiteral("3"));
}

void TestUnaCifra::dos_llevadas_del_dificil_data()
{
    QTest::addColumn<QList<int>>("sorteos");
    QTest::addColumn<QString>("arriba");
    QTest::addColumn<QString>("teclas"); // digit, carry, digit, carry, the rest
    QTest::addColumn<bool>("millares");
    // The tens 2 gives 8 < 10 and is drawn again; the hundreds 0 becomes 1.
    QTest::newRow("173 x 4 = 692") << QList<int>{4, 3, 2, 7, 0} << "173" << "21926" << false;
    // 3 x 4 = 12 gives 2 and carries 1, 7 x 4 + 1 = 29 gives 9 and carries 2, 9 x 4 + 2 = 38 gives
    // the last two digits, 8 and 3.
    QTest::newRow("973 x 4 = 3892") << QList<int>{4, 3, 7, 9} << "973" << "219283" << true;
    // The units' carry goes into the tens: 5 x 2 + 1 = 11.
    QTest::newRow("855 x 2 = 1710") << QList<int>{2, 5, 5, 8} << "855" << "011171" << true;
}

void TestUnaCifra::dos_llevadas_del_dificil()
{
    QFETCH(QList<int>, sorteos);
    QFETCH(QString, arriba);
    QFETCH(QString, teclas);
    QFETCH(bool, millares);
    harness::edges().draws = sorteos;
    abrir(Form_multip1_con_dif);
    const Ui::TForm_multip1_con_dif &ui = Form_multip1_con_dif->ui;
    QCOMPARE(factor(Form_multip1_con_dif), arriba);
    QCOMPARE(ui.Label_res_um->isVisible(), millares);
    // Redraws appear as draws of their own, so the first row, with its rejected tens digit,
    // expects five limits.
    QCOMPARE(harness::edges().drawLimits, QList<int>(sorteos.size(), 10));

    teclear(ui.Memo_res, teclas[0]);
    QVERIFY(ui.Memo_llevo->isVisible());
    QCOMPARE(ui.Memo_llevo->pos(), QPoint(322, 24));
    QCOMPARE(multip1_con_dif_llevada_txt, QString(teclas[1]));
    // This carry box takes digits only.
    teclear(ui.Memo_llevo, 'a');
    // The letter is dropped before it is judged: no text, no miss, no sound. The one key sound
    // counted is that of the units digit.
    QCOMPARE(ui.Memo_llevo->text(), QString());
    QCOMPARE(multip1_fallos, 0);
    QCOMPARE(veces(harness::edges().sounds, "tecla"), 1);
    teclear(ui.Memo_llevo, teclas[1]);
    QCOMPARE(ui.Label_llevo_d->text(), QString(teclas[1]));
    QCOMPARE(ui.Memo_res->x(), 310);

    teclear(ui.Memo_res, teclas[2]);
    QVERIFY(ui.Memo_llevo->isVisible());
    // The box for the second carry moves left from 322 to 260, and its digit ends up in
    // Label_llevo_c instead of Label_llevo_d.
    QCOMPARE(ui.Memo_llevo->pos(), QPoint(260, 24));
    QCOMPARE(multip1_con_dif_llevada_txt, QString(teclas[3]));
    responder_aviso_de_fallo();
    // Picks a digit that is sure to be wrong: 9, or 8 if the carry should be 9 itself.
    teclear(ui.Memo_llevo, teclas[3] == '9' ? '8' : '9');
    QCOMPARE(multip1_fallos, 1);
    QCOMPARE(ui.Label_res_d->text(), QString(teclas[2]));
    teclear(ui.Memo_llevo, teclas[3]);
    QCOMPARE(ui.Label_llevo_c->text(), QString(teclas[3]));
    QCOMPARE(ui.Memo_res->x(), 250);
    QCOMPARE(multip1_aciertos, 2);

    // The carry out of the hundreds is not asked for; it is the thousands digit and goes into the
    // answer box like the others.
    for (int i = 4; i < teclas.size(); ++i)
        teclear(ui.Memo_res, teclas[i]);
    // Two of the keys are carries and score only together with their digits: "21926" has five keys
    // but three result digits, so 2 x 3 - 1 = 5 points with the one miss.
    const int cifras = int(teclas.size()) - 2;
    QCOMPARE(multip1_aciertos, cifras);
    QCOMPARE(puntos_jugadores[1].puntuacion, 2 * cifras - 1);
    QCOMPARE(veces(harness::edges().sounds, "acierto_cuenta"), 1);
    QCOMPARE(jugador_actual, 2);
    QCOMPARE(ui.Label_llevo_c->text(), QString());
    QCOMPARE(ui.Memo_res->x(), 370);
}

void TestUnaCifra::sin_editar_llevadas_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QList<int>>("sorteos");
    QTest::addColumn<QString>("teclas");
    // Only result digits here, units first: 54 x 3 = 162 is typed as 261, with the carry left to
    // the child's head.
    QTest::newRow("multip1_con 54 x 3") << "multip1_con" << QList<int>{3, 4, 5} << "261";
    QTest::newRow("multip1_con_dif 973 x 4") << "multip1_con_dif" << QList<int>{4, 3, 7, 9} << "2983";
}

void TestUnaCifra::sin_editar_llevadas()
{
    QFETCH(QString, nombre);
    QFETCH(QList<int>, sorteos);
    QFETCH(QString, teclas);
    TableroUnaCifra *t = tablero(nombre).tablero;
    editar_llevadas = 0;
    harness::edges().draws = sorteos;
    abrir(t);
    AnswerBox *res = caja(t, "Memo_res");
    AnswerBox *llevo = caja(t, "Memo_llevo");
    // The two boards keep their hits in different totals, so the per-player results, which both
    // feed, are what is checked after each key.
    for (int i = 0; i < teclas.size(); ++i) {
        teclear(res, teclas[i]);
        // Each digit scores at once; no carry is asked or shown.
        QCOMPARE(resultados[0].aciertos[cat_1cifra], i + 1);
        QVERIFY(!llevo->isVisible());
        QVERIFY(res->isVisible());
        QCOMPARE(etiqueta(t, "Label_llevo_d")->text(), QString());
        if (auto *c = t->findChild<QLabel *>(QStringLiteral("Label_llevo_c")))
            QCOMPARE(c->text(), QString());
    }
    QCOMPARE(veces(harness::edges().sounds, "acierto_cuenta"), 1);
    QCOMPARE(jugador_actual, 2);
}

void TestUnaCifra::cerrar_con_la_llevada_pedida()
{
    harness::edges().draws = {3, 4, 5};
    Form_menu->ui.GradBtn2->click();
    const Ui::TForm_multip1_con &ui = Form_multip1_con->ui;
    QApplication::setActiveWindow(Form_multip1_con);
    teclear(ui.Memo_res, '2');
    QVERIFY(ui.Memo_llevo->isVisible());
    // QWidget::close() returns false when the close event is not accepted. The exercise is dropped
    // all the same, as tipo_cuenta shows.
    QVERIFY(!Form_multip1_con->close());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_ninguna));
    // The first script is used up, so the same 54 x 3 is put in again for the second opening.
    harness::edges().draws = {3, 4, 5};
    Form_menu->ui.GradBtn2->click();
    QApplication::setActiveWindow(Form_multip1_con);
    // The board was left with the answer box hidden and moved to the tens. Opening it must undo
    // both and put the carry box away, or the child could not type the units.
    QVERIFY(ui.Memo_res->isVisible());
    QVERIFY(!ui.Memo_llevo->isVisible());
    QCOMPARE(ui.Memo_res->x(), 370);
    QCOMPARE(Form_multip1_con->focusWidget(), ui.Memo_res);
    QCOMPARE(ui.Label_res_u->text(), QStringLiteral("_"));
    QCOMPARE(multip1_con_paso, 1);
    // The dropped exercise scored nothing.
    QCOMPARE(multip1_con_aciertos + multip1_con_fallos, 0);
    teclear(ui.Memo_res, '2');
    teclear(ui.Memo_llevo, '1');
    QCOMPARE(multip1_con_aciertos, 1);
}

void TestUnaCifra::totales_compartidos_y_aparte()
{
    // 243 x 2 = 486, so the 6 is a hit; on the next board 973 x 4 ends in 2, so the 5 is a miss.
    // Both land in the totals that multip1 then shows.
    harness::edges().draws = {2, 3, 4, 2};
    abrir(Form_multip1_dif);
    teclear(Form_multip1_dif->ui.Memo_res, '6');
    harness::edges().draws = {4, 3, 7, 9};
    abrir(Form_multip1_con_dif);
    QCOMPARE(Form_multip1_con_dif->ui.Label_aciertos->text(), QStringLiteral("1"));
    responder_aviso_de_fallo();
    teclear(Form_multip1_con_dif->ui.Memo_res, '5');
    abrir(Form_multip1);
    QCOMPARE(Form_multip1->ui.Label_aciertos->text(), QStringLiteral("1"));
    QCOMPARE(Form_multip1->ui.Label_fallos->text(), QStringLiteral("1"));
    harness::edges().draws = {3, 4, 5};
    abrir(Form_multip1_con);
    QCOMPARE(Form_multip1_con->ui.Label_aciertos->text(), QStringLiteral("0"));
    QCOMPARE(Form_multip1_con->ui.Label_fallos->text(), QStringLiteral("0"));
    teclear(Form_multip1_con->ui.Memo_res, '2');
    teclear(Form_multip1_con->ui.Memo_llevo, '1');
    QCOMPARE(Form_multip1_con->ui.Label_aciertos->text(), QStringLiteral("1"));
    abrir(Form_multip1_dif);
    QCOMPARE(Form_multip1_dif->ui.Label_aciertos->text(), QStringLiteral("1"));
    // The player's results gather all four boards: one hit from multip1_dif and one from
    // multip1_con, although the boards show them in separate totals.
    QCOMPARE(resultados[0].aciertos[cat_1cifra], 2);
    QCOMPARE(resultados[0].fallos[cat_1cifra], 1);
}

void TestUnaCifra::conmutador_conserva_el_sitio_data()
{
    QTest::addColumn<QString>("facil");
    QTest::addColumn<QString>("dificil");
    QTest::newRow("sin llevarse") << "multip1" << "multip1_dif";
    QTest::newRow("con llevadas") << "multip1_con" << "multip1_con_dif";
}

void TestUnaCifra::conmutador_conserva_el_sitio()
{
    QFETCH(QString, facil);
    QFETCH(QString, dificil);
    TableroUnaCifra *f = tablero(facil).tablero;
    TableroUnaCifra *d = tablero(dificil).tablero;
    auto boton = [](TableroUnaCifra *t) {
        return t->findChild<HemisphereButton *>(QStringLiteral("HemisphereButton1"));
    };
    // Marks both boards as not yet shown, so each takes its first place from the menu window: 40 +
    // 150 = 190 across and 30 + 138 = 168 down.
    f->datos().primera_vez = 1;
    d->datos().primera_vez = 1;
    Form_menu->move(40, 30);
    abrir(f);
    QCOMPARE(f->pos(), QPoint(190, 168));
    f->move(300, 250);
    // This exercise is not scripted, so the right key is built from the digit the board itself
    // expects.
    teclear(caja(f, "Memo_res"), QChar(u'0' + tablero(facil).cifras_res[0]));
    // Kept rather than written as a number because the boards differ: on multip1 the digit has
    // scored 2 points, on multip1_con its carry is still owed and the score is 0.
    const int32_t puntos = puntos_jugadores[1].puntuacion;
    // The corner of the button is outside its round face.
    QTest::mouseClick(boton(f), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(f->isVisible());
    segundos_juego = 50;

    QTest::mouseClick(boton(f), Qt::LeftButton);
    QVERIFY(!f->isVisible());
    QVERIFY(d->isVisible());
    QCOMPARE(tipo_cuenta, d->datos().tipo);
    // The other board does not take over the spot its partner was dragged to; it opens at its own
    // first place. From then on each one returns to where it was last left.
    QCOMPARE(d->pos(), QPoint(190, 168));
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
    // The exercise left behind scored nothing more.
    QCOMPARE(puntos_jugadores[1].puntuacion, puntos);
    QCOMPARE(resultados[0].fallos[cat_1cifra], 0);
    d->move(320, 260);

    QTest::mouseClick(boton(d), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QVERIFY(f->isVisible());
    QCOMPARE(tipo_cuenta, f->datos().tipo);
    QCOMPARE(f->pos(), QPoint(300, 250));
    QTest::mouseClick(boton(f), Qt::LeftButton);
    QCOMPARE(d->pos(), QPoint(320, 260));
    QCOMPARE(caja(d, "Memo_res")->x(), 370);
}

void TestUnaCifra::animaciones()
{
    const QList<TableroUnaCifra *> tableros{Form_multip1, Form_multip1_dif, Form_multip1_con, Form_multip1_con_dif};
    for (TableroUnaCifra *t : tableros) {
        auto *propia = t->findChild<AnimatedPicture *>(QStringLiteral("GIFImage1"));
        // From the second pass on, the board may already have been opened by the previous pass's
        // switch, as multip1_dif is, so this also checks that closing stopped its animation.
        QVERIFY(!propia->animate());
        QVERIFY(!propia->loop());
        QVERIFY(propia->frameCount() > 1);
        // Started by hand so that the pass can see it stop when the board opens and run again when
        // the exercise is closed.
        Form_menu->ui.GIFImage1->setAnimate(true);
        abrir(t);
        QVERIFY(propia->animate());
        QVERIFY(!Form_menu->ui.GIFImage1->animate());
        // The switch hides this board and shows its partner, so the closing that follows acts on
        // the partner and not on t.
        QTest::mouseClick(t->findChild<HemisphereButton *>(QStringLiteral("HemisphereButton1")), Qt::LeftButton);
        QVERIFY(!propia->animate());
        cerrar_cuenta_actual();
        QVERIFY(Form_menu->ui.GIFImage1->animate());
    }
    QCOMPARE(Form_multip1_con_dif->ui.GIFImage1->speed(), 70);
    QCOMPARE(Form_multip1->ui.GIFImage1->speed(), 50);
    QCOMPARE(Form_multip1->ui.GIFImage1->size(), QSize(145, 25));
    // The last pass leaves the menu animation running; it is stopped so that later tests do not
    // inherit it.
    Form_menu->ui.GIFImage1->setAnimate(false);
}

void TestUnaCifra::rangos_de_los_sorteos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("tabla");
    for (const char *n : {"multip1", "multip1_dif", "multip1_con", "multip1_con_dif"}) {
        for (int tabla : {3, 9})
            QTest::addRow("%s, tabla %d", n, tabla) << QString::fromLatin1(n) << tabla;
    }
}

// With the real generator, over many exercises: the multiplier's range and
// weights, each digit's condition, the leading digit's weights, and the
// expected digits and carries agreeing with the product.
void TestUnaCifra::rangos_de_los_sorteos()
{
    QFETCH(QString, nombre);
    QFETCH(int, tabla);
    const Tablero1 b = tablero(nombre);
    TableroUnaCifra *t = b.tablero;
    const bool llevando = nombre.startsWith(QLatin1String("multip1_con"));
    const int cifras = int(b.cifras_res.size()) - 1;
    tabla_max = tabla;
    abrir(t);
    // The board was opened with the harness draws still in place; only now does the real generator
    // take over. The fixed seed repeats the same exercises on each run, so the tolerances below
    // cannot fail by chance now and then.
    setRandomSource({});
    setRandomSeed(1234u + unsigned(tabla));
    // A failing QCOMPARE or QVERIFY returns from the function at once; the guard still gives the
    // harness its draws back for the tests that follow.
    const auto seams_back = qScopeGuard([] { harness::start(); });

    constexpr int veces_sorteo = 4000;
    QList<int> multiplicadores(10, 0);
    QList<int> primeras(10, 0);
    int unidades_cero = 0;
    for (int k = 0; k < veces_sorteo; ++k) {
        // Draws exercise after exercise without playing any, so no points, turns or windows come
        // into it.
        b.nueva_cuenta();
        const int m = etiqueta(t, "Label_p1")->text().toInt();
        const QString f = factor(t);
        QCOMPARE(f.size(), cifras);
        ++multiplicadores[m];
        ++primeras[f[0].digitValue()];
        const int u = f.back().digitValue();
        const int dd = f[f.size() - 2].digitValue();
        if (u == 0)
            ++unidades_cero;
        if (llevando) {
            QVERIFY2(m >= 2 && m <= tabla, qPrintable(f));
            // This alone rules out a units digit of 0. With the multiplier 2 the units start at 5,
            // with 3 at 4.
            QVERIFY(u * m >= 10);
            if (cifras == 3) {
                QVERIFY(dd * m >= 10);
                QVERIFY(multip1_con_dif_llevadas[0] == u * m / 10);
                // The carry from the units counts here: in 855 x 2 the tens give 10 + 1 = 11 and
                // carry 1.
                QVERIFY(multip1_con_dif_llevadas[1] == (dd * m + multip1_con_dif_llevadas[0]) / 10);
                QVERIFY(multip1_con_dif_llevadas[1] >= 1);
            } else {
                QVERIFY(dd >= 2);
                QCOMPARE(multip1_con_llevada, u * m / 10);
            }
        } else {
            QVERIFY(m >= 1 && m <= tabla);
            QVERIFY(u * m <= 9);
            if (cifras == 3)
                QVERIFY(dd * m <= 9);
        }
        QVERIFY(f[0] != '0');
        // The expected digits are the product's; the top cell only when there is one.
        int producto = f.toInt() * m;
        for (int i = 0; i <= cifras; ++i) {
            const bool alta = i == cifras;
            // Only the top place may be without a digit. A 0 further down is still expected and
            // shown, as the middle one of 505; 63 on a two-digit board reaches i = 2 with producto
            // at 0 and has to hold -1.
            if (alta && producto == 0) {
                QCOMPARE(b.cifras_res[i], -1);
                QVERIFY(!etiqueta(t, celdas[i])->isVisible());
            } else {
                QCOMPARE(b.cifras_res[i], producto % 10);
                QVERIFY(etiqueta(t, celdas[i])->isVisible());
            }
            producto /= 10;
        }
    }

    // The smallest multiplier comes from the draws below it too.
    const int minimo = llevando ? 2 : 1;
    // Each draw from 0 up to the minimum ends as the minimum. With table 9 and no carrying, 0 and
    // 1 both give 1, so of 4000 exercises about 800 have the multiplier 1 and 400 each of the
    // others; with carrying, 0, 1 and 2 give 2 about 1200 times.
    const int peso = minimo + 1;
    const int otros = tabla - minimo;
    const double esperado = double(veces_sorteo) / (otros + peso);
    for (int m = minimo + 1; m <= tabla; ++m)
        QVERIFY2(qAbs(multiplicadores[m] - esperado) < esperado * 0.2, qPrintable(QString::number(m)));
    QVERIFY(qAbs(multiplicadores[minimo] - peso * esperado) < peso * esperado * 0.2);
    QCOMPARE(multiplicadores[0] + (minimo == 2 ? multiplicadores[1] : 0), 0);

    // The leading digit: 1 twice as often (2 three times on the easy board with carrying).
    const int primera_minima = nombre == QLatin1String("multip1_con") ? 2 : 1;
    // The same folding for the leading digit, always out of ten draws: about 800 of 4000 start
    // with 1, or 1200 with 2 on multip1_con, and about 400 with each higher digit. It holds
    // because the leading digit is not redrawn to suit the multiplier.
    const int peso_primera = primera_minima + 1;
    const double cada_una = double(veces_sorteo) / 10;
    QCOMPARE(primeras[0], 0);
    QVERIFY(qAbs(primeras[primera_minima] - peso_primera * cada_una) < peso_primera * cada_una * 0.2);
    for (int c = primera_minima + 1; c <= 9; ++c)
        QVERIFY2(qAbs(primeras[c] - cada_una) < cada_una * 0.25, qPrintable(QString::number(c)));
    // Without carrying the units may be 0.
    QCOMPARE(unidades_cero > 0, !llevando);
}

// The test class is declared in this .cpp with Q_OBJECT, so the code moc generates for it has to
// be included at the end of the same file.
CIFROLIA_TEST_MAIN(TestUnaCifra)
#include "test_una_cifra.moc"
