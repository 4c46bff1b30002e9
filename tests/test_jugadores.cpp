// The players dialog, driven as a user: names typed into its boxes, its
// buttons clicked; shown by a new game and at the first tick.

#include "support/harness.h"

#include "boards/tablas.h"
#include "platform/codepage.h"
#include "shell/comun.h"
#include "shell/jugadors.h"
#include "shell/menu.h"

#include <QLineEdit>

namespace {

// Boxes are looked up by object name, so i must stay within 1 to 10. For any other number
// findChild gives a null pointer, and the callers here use the result unchecked.
QLineEdit *caja(int i)
{
    return Form_jugadores->findChild<QLineEdit *>(QStringLiteral("Edit_jugador%1").arg(i));
}

// Types text into a box key by key; what is not ASCII as its own key event.
void teclear(QLineEdit *box, const QString &texto)
{
    // QTest::keyClicks works out a key code from each character, which holds for ASCII only. A
    // letter such as ñ (0xF1) is therefore sent with an unknown key code and its text, and the
    // text is what a line edit inserts.
    for (QChar c : texto) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Answers the players dialog once it has opened: the names into their boxes
// (1-based, empty ones left alone), then a click on the button.
void responder(const QMap<int, QString> &nombres, const char *boton)
{
    // This only registers the answer, so a test must call it before triggering the command that
    // opens the dialog. The lambda runs after responder has returned. That is why it copies the
    // map, and why boton has to be a string that outlives the call, such as a literal.
    harness::onNextModal([nombres, boton](QWidget *modal) {
        // A failed check below still ends the dialog, so that the test goes on.
        struct Cerrar
        {
            // QCOMPARE and QVERIFY leave the lambda with a plain return, so a destructor is the
            // one place that runs on each way out. After a normal click the dialog is already
            // hidden and nothing happens here.
            ~Cerrar()
            {
                if (Form_jugadores->isVisible())
                    Form_jugadores->Close();
            }
        } cerrar;
        QCOMPARE(modal, static_cast<QWidget *>(Form_jugadores));
        // The window opens by growing in height, so the checks wait until it has reached its full
        // size. QTRY_VERIFY keeps events running meanwhile, which lets the opening go on.
        QTRY_VERIFY(Form_jugadores->height() >= persiana_jugadores.alto);
        for (int i = 1; i <= 10; ++i)
            QVERIFY2(caja(i)->text().isEmpty(), "each showing starts empty");
        QCOMPARE(Form_jugadores->focusWidget(), static_cast<QWidget *>(caja(1)));
        // QMap iterates in key order, so the boxes are filled from the lowest number to the
        // highest whatever order the test listed them in.
        for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
            teclear(caja(it.key()), it.value());
        QTest::mouseClick(Form_jugadores->findChild<QPushButton *>(QLatin1String(boton)), Qt::LeftButton);
    });
}

QString nombre_resultados(int p)
{
    // Players count from 1 but resultados starts at index 0, so player 1 is resultados[0]. The
    // field size is passed along because the name sits in a fixed char array.
    return fromAnsi(resultados[p - 1].nombre, sizeof resultados[p - 1].nombre);
}

QString nombre_puntos(int p)
{
    // Unlike resultados, puntos_jugadores is indexed by the player number itself, because entry 0
    // belongs to the group.
    return fromAnsi(puntos_jugadores[p].nombre, sizeof puntos_jugadores[p].nombre);
}

// Three players mid-game: points, counters, the drill's totals, player 2's turn.
void partida_en_curso()
{
    num_jugadores = 3;
    // Each value differs from what a fresh game holds: points 10, 20 and 30, one to three hits and
    // misses. A field that a new game forgot to clear would then show up in the checks.
    for (int p = 1; p <= 3; ++p) {
        poner_nombre_jugador(p, QStringLiteral("Antes %1").arg(p));
        puntos_jugadores[p].puntuacion = 10 * p;
        resultados[p - 1].aciertos[cat_2cifras] = p;
        resultados[p - 1].fallos[cat_tablas] = p;
    }
    // The turn is put on player 2 so that a new game going back to player 1 can be told from a
    // turn left untouched.
    jugador_actual = 2;
    tablas_aciertos = 5;
    tablas_fallos = 2;
}

} // namespace

class TestJugadores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init()
    {
        harness::reset();
        // Runs after the reset, so that the turn buttons match the state the reset has just set
        // up.
        Form_menu->activar_botones_turno();
    }

    void ventana();
    void jugar_data();
    void jugar();
    void cancelar_conserva_la_partida();
    void nueva_jugada_con_resultados_sin_guardar();
    void cancelar_al_empezar();
    void nombres_de_19_con_enie();
    void f1_abre_tema_502();
};

void TestJugadores::ventana()
{
    const Ui::TForm_jugadores &ui = Form_jugadores->ui;
    QCOMPARE(Form_jugadores->windowTitle(), QStringLiteral("¿ Quién va a jugar ?"));
    QCOMPARE(ui.Label_titulo->text(), QStringLiteral("Escribe los nombres de los jugadores/as"));
    QCOMPARE(ui.Button_cancelar->text(), QStringLiteral("&Cancelar"));
    QCOMPARE(ui.Button_jugar->text(), QStringLiteral("&Jugar"));
    QVERIFY(Form_jugadores->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(Form_jugadores->keyPreview());
    for (int i = 1; i <= 10; ++i) {
        // This limit is what cuts the long name in nombres_de_19_con_enie.
        QCOMPARE(caja(i)->maxLength(), 19);
        QCOMPARE(caja(i)->toolTip(), QStringLiteral("Escribe el nombre de un jugador o jugadora"));
        const auto *etiqueta = Form_jugadores->findChild<QLabel *>(QStringLiteral("Label_%1").arg(i));
        QCOMPARE(etiqueta->text(), QStringLiteral("%1-").arg(i));
        // Two columns of five, each label before its box.
        QCOMPARE(caja(i)->x(), caja(i <= 5 ? 1 : 6)->x());
        // Compares each box with its neighbour in the other column: box 3 with box 8, and box 8
        // with box 3 again.
        QCOMPARE(caja(i)->y(), caja(i <= 5 ? i + 5 : i - 5)->y());
        QVERIFY(etiqueta->geometry().right() < caja(i)->x());
    }
    QVERIFY(caja(6)->x() > caja(1)->geometry().right());
}

void TestJugadores::jugar_data()
{
    // The keys of escritos are box numbers as text, and the values are what is typed there. The
    // list jugadores holds the names expected afterwards, in player order.
    QTest::addColumn<QVariantMap>("escritos");
    QTest::addColumn<QStringList>("jugadores");
    // With no name at all the game still gets one player, under a default name.
    QTest::newRow("todas vacías") << QVariantMap{} << QStringList{QStringLiteral("Sin nombre")};
    // Boxes holding nothing but blanks count as empty, so two of them still give a single default
    // player.
    QTest::newRow("solo blancos") << QVariantMap{{"1", "   "}, {"4", " "}} << QStringList{QStringLiteral("Sin nombre")};
    // Gaps close up: the name in box 2 becomes player 1 and the one in box 7 becomes player 2.
    QTest::newRow("cajas 2 y 7") << QVariantMap{{"2", "Lucía"}, {"7", "Pablo"}}
                                 << QStringList{QStringLiteral("Lucía"), QStringLiteral("Pablo")};
    QTest::newRow("un nombre") << QVariantMap{{"10", "Eva"}} << QStringList{QStringLiteral("Eva")};
    // Blanks at both ends go, while the double blank inside the name stays.
    QTest::newRow("blancos alrededor") << QVariantMap{{"3", "  Ana  María  "}}
                                       << QStringList{QStringLiteral("Ana  María")};
    QVariantMap diez;
    QStringList nombres;
    for (int i = 1; i <= 10; ++i) {
        // A QVariantMap sorts its keys as text, with "10" ahead of "2". The test turns them into
        // int keys, which puts the boxes back in numeric order.
        diez.insert(QString::number(i), QStringLiteral("N%1").arg(i));
        nombres << QStringLiteral("N%1").arg(i);
    }
    QTest::newRow("diez") << diez << nombres;
}

void TestJugadores::jugar()
{
    QFETCH(QVariantMap, escritos);
    QFETCH(QStringList, jugadores);
    QMap<int, QString> nombres;
    for (auto it = escritos.cbegin(); it != escritos.cend(); ++it)
        nombres.insert(it.key().toInt(), it.value().toString());
    // Starts from a game of three, so that remains of the old group can be detected after the new
    // one is made.
    partida_en_curso();
    responder(nombres, "Button_jugar");
    // The trigger returns once the dialog has been answered and closed, so the checks below see
    // the finished result.
    Form_menu->ui.Iniciarnuevojuego1->trigger();
    QCOMPARE(Form_jugadores->modalResult(), int(mrOk));
    QVERIFY(!Form_jugadores->isVisible());
    QCOMPARE(num_jugadores, jugadores.size());
    QCOMPARE(jugador_actual, 1);
    for (int p = 1; p <= jugadores.size(); ++p) {
        QCOMPARE(nombre_resultados(p), jugadores[p - 1]);
        QCOMPARE(nombre_puntos(p), jugadores[p - 1]);
        QCOMPARE(puntos_jugadores[p].puntuacion, 0);
        QCOMPARE(suma_contadores(resultados[p - 1].aciertos) + suma_contadores(resultados[p - 1].fallos), 0);
    }
    // Nothing is left of the old group.
    for (int p = jugadores.size() + 1; p <= 3; ++p) {
        // This loop has work only when the new group is smaller than three. One new player means
        // players 2 and 3 are checked; ten mean it never runs.
        QCOMPARE(nombre_resultados(p), QString());
        QCOMPARE(puntos_jugadores[p].puntuacion, 0);
    }
    QCOMPARE(tablas_aciertos + tablas_fallos, 0);
    QCOMPARE(nombre_puntos(0), QStringLiteral("Grupo sin nombre"));
    // Changing turns makes sense only with more than one player, so a lone player leaves both
    // buttons disabled.
    QCOMPARE(Form_menu->ui.Button_jugadorsiguiente->isEnabled(), jugadores.size() > 1);
    QCOMPARE(Form_menu->ui.Button_jugadoranterior->isEnabled(), jugadores.size() > 1);
    QCOMPARE(Form_menu->ui.Label_nombrejugador->text(), jugadores.first());
    // Fresh results hold nothing worth keeping, so they count as saved and the next new game asks
    // no question.
    QCOMPARE(resultados_guardados, 1);
}

void TestJugadores::cancelar_conserva_la_partida()
{
    partida_en_curso();
    // Both arrays are kept as raw bytes, so a change in any field is caught, not just in those
    // that partida_en_curso sets.
    const QByteArray antes = QByteArray(reinterpret_cast<const char *>(resultados), sizeof resultados)
        + QByteArray(reinterpret_cast<const char *>(puntos_jugadores), sizeof puntos_jugadores);
    // Names typed and then cancelled change nothing.
    responder({{1, QStringLiteral("Otro")}}, "Button_cancelar");
    Form_menu->ui.Iniciarnuevojuego1->trigger();
    QCOMPARE(Form_jugadores->modalResult(), int(mrCancel));
    QCOMPARE(num_jugadores, 3);
    QCOMPARE(jugador_actual, 2);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(resultados), sizeof resultados)
                 + QByteArray(reinterpret_cast<const char *>(puntos_jugadores), sizeof puntos_jugadores),
             antes);
    QCOMPARE(tablas_aciertos, 5);
    // The next showing starts with empty boxes again (checked by responder).
    responder({}, "Button_cancelar");
    Form_menu->ui.Iniciarnuevojuego1->trigger();
    QCOMPARE(num_jugadores, 3);
}

void TestJugadores::nueva_jugada_con_resultados_sin_guardar()
{
    partida_en_curso();
    resultados_guardados = 0;
    // The reply is queued before the trigger, because the question is asked and answered while the
    // trigger is still running.
    harness::edges().answers << idYes;
    Form_menu->ui.Iniciarnuevojuego1->trigger(); // Yes goes back: no dialog
    QCOMPARE(harness::edges().messages.size(), 1);
    const MessageRequest &pregunta = harness::edges().messages.first();
    QCOMPARE(pregunta.text, QStringLiteral("¡¡ Atención !!\n\nEsta opción borra los valores de resultados actuales, "
                                           "que no han sido guardados en disco.\n\n"
                                           "¿Desea volver para guardarlos antes de iniciar nueva jugada?"));
    QCOMPARE(pregunta.caption, QStringLiteral("La Cifrolia"));
    QCOMPARE(pregunta.icon, MsgIcon::Question);
    QCOMPARE(pregunta.buttons, MsgButtons::YesNo);
    QCOMPARE(num_jugadores, 3);
    // Going back must leave the flag at 0, or the next attempt would drop the results without
    // asking.
    QCOMPARE(resultados_guardados, 0);
    // No: the dialog comes, and "Jugar" starts the new group.
    responder({{1, QStringLiteral("Marta")}}, "Button_jugar");
    // The single queued Yes has been used, so this second question does not go back and the dialog
    // opens.
    Form_menu->ui.Iniciarnuevojuego1->trigger();
    QCOMPARE(harness::edges().messages.size(), 2);
    QCOMPARE(num_jugadores, 1);
    QCOMPARE(nombre_resultados(1), QStringLiteral("Marta"));
    QCOMPARE(resultados_guardados, 1);
}

void TestJugadores::cancelar_al_empezar()
{
    // Clearing this flag makes the next tick behave as the first one, which shows the dialog. The
    // tick handler is then called directly instead of waiting for the timer.
    inicio_hecho = 0;
    responder({{2, QStringLiteral("Nadie")}}, "Button_cancelar");
    Form_menu->Timer_iconoTimer();
    // The timer and the animation are stopped so that neither runs on into the tests that follow.
    Form_menu->Timer_icono.stop();
    Form_menu->ui.GIFImage1->setAnimate(false);
    QCOMPARE(Form_jugadores->modalResult(), int(mrCancel));
    // There is no earlier game to keep here, so cancelling gives one player with the default name,
    // and the typed "Nadie" is dropped.
    QCOMPARE(num_jugadores, 1);
    QCOMPARE(jugador_actual, 1);
    QCOMPARE(nombre_resultados(1), QStringLiteral("Sin nombre"));
    QCOMPARE(nombre_puntos(1), QStringLiteral("Sin nombre"));
}

void TestJugadores::nombres_de_19_con_enie()
{
    // The first name has 23 characters, of which the box accepts 19. The name in box 5 becomes
    // player 2.
    responder({{1, QStringLiteral("Begoña Ibáñez Castañeda")}, {5, QStringLiteral("Ñ")}}, "Button_jugar");
    Form_menu->ui.Iniciarnuevojuego1->trigger();
    QCOMPARE(num_jugadores, 2);
    QCOMPARE(nombre_resultados(1), QStringLiteral("Begoña Ibáñez Casta")); // 19 characters
    QCOMPARE(nombre_puntos(1), QStringLiteral("Begoña Ibáñez Casta"));
    // The literal is split after \xF1 because a hex escape would otherwise take the following "a"
    // as another digit.
    QCOMPARE(QByteArray(resultados[0].nombre).left(6), QByteArray("Bego\xF1" "a")); // Windows code page
    QCOMPARE(nombre_resultados(2), QStringLiteral("Ñ"));
}

void TestJugadores::f1_abre_tema_502()
{
    harness::onNextModal([](QWidget *) {
        // The window is made active first, since keyboard focus takes effect only in the active
        // window.
        QApplication::setActiveWindow(Form_jugadores);
        caja(3)->setFocus();
        // An ordinary key opens no help. It shows that the launch recorded later comes from F1
        // alone.
        QTest::keyClick(caja(3), Qt::Key_A);
        QCOMPARE(contexto_ayuda, 502);
        QVERIFY(harness::edges().launches.isEmpty());
        QTest::keyClick(caja(3), Qt::Key_F1);
        // Closes the dialog so that the trigger below can return.
        QTest::mouseClick(Form_jugadores->ui.Button_cancelar, Qt::LeftButton);
    });
    Form_menu->ui.Iniciarnuevojuego1->trigger();
    // The whole list is compared, so F1 must have launched the help exactly once, with the topic
    // number from contexto_ayuda.
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xchm|-c|502|cifrolia.chm")});
}

CIFROLIA_TEST_MAIN(TestJugadores)
#include "test_jugadores.moc"
