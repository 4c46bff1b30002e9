// The main window: start-up, the first tick, the clock, the turn, help, hints and leaving.

#include "support/harness.h"

#include "platform/app.h"
#include "platform/buttons.h"
#include "platform/help.h"
#include "platform/screen.h"
#include "shell/comun.h"
#include "shell/jugadors.h"
#include "shell/menu.h"

#include <QStatusTipEvent>

// Drives the one main window, Form_menu, through its buttons, menus and methods, then checks three
// places: the widgets, the shell's global variables, and the harness's record of messages, sounds
// and program launches. What a test needs from outside is set up before the call: an answer is
// queued for a question, or a callback is registered for the next modal dialog. Clock ticks are
// direct calls to Timer_iconoTimer(), so no test waits for real seconds. The window and the
// globals outlive each test, so init() resets the harness first, and tests that show the window or
// start Timer_icono hide or stop them again.
class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    // Qt Test calls this before every test function and again before every data row, so each row
    // starts from the harness's reset state.
    void init() { harness::reset(); }

    void ventana_principal();
    void menus();
    void turno_da_la_vuelta();
    void botones_de_turno_degradados();
    void cierre_rechazado_sin_salida_permitida();
    void terminar_con_resultados_sin_guardar_data();
    void terminar_con_resultados_sin_guardar();
    void pantalla_minima_data();
    void pantalla_minima();
    void fondo_que_no_es_imagen();
    void primer_tick_data();
    void primer_tick();
    void reloj_no_cuenta_minimizado();
    void f1_abre_tema_525_data();
    void f1_abre_tema_525();
    void pista_en_las_dos_etiquetas();
    void ayuda_desde_la_carpeta_inicial();
    void autor();

private:
    // Kept out of the private slots section because Qt Test runs the slots there as tests; this is
    // a helper that primer_tick() calls with its row's data.
    void tick_inicial(const QByteArray &musica);
};

void TestMenu::ventana_principal()
{
    QCOMPARE(Form_menu->objectName(), QStringLiteral("Form_menu"));
    QCOMPARE(Form_menu->windowTitle(), QStringLiteral("La Cifrolia."));
    QCOMPARE(Form_menu->ui.Label_nombrejugador->text(), QStringLiteral("Sin nombre"));
    QCOMPARE(Form_menu->ui.Label_puntos->text(), QStringLiteral("0"));
    QCOMPARE(Form_menu->ui.Label_tiempo->text(), QStringLiteral("000:00"));
    QCOMPARE(Form_menu->ui.GroupBox4->title(), QStringLiteral("  Jugador actual:  "));
    QCOMPARE(Form_menu->ui.GradBtn3->text(), QStringLiteral("Multiplicar por  2  cifras"));
    QCOMPARE(Form_menu->ui.GradBtn2->toolTip(), QStringLiteral("Hacer  multiplicaciones por una cifra, CON llevadas"));
    QCOMPARE(Form_menu->ui.GradBtn1->geometry(), QRect(151, 100, 450, 55));
    QCOMPARE(Form_menu->ui.GradBtn5->geometry(), QRect(151, 334, 450, 55));
    QCOMPARE(Form_menu->ui.GradBtn1->font().pixelSize(), 24);
    QCOMPARE(Form_menu->ui.Label_ayudas_hint1->font().pixelSize(), 13);
    QCOMPARE(Form_menu->ui.Button_jugadorsiguiente->text(), QStringLiteral("Siguiente   >>"));
    QVERIFY(Form_menu->ui.Button_jugadoranterior->isEnabled());
    // The picture stands still until the first tick; primer_tick() checks that it is moving
    // afterwards.
    QVERIFY(!Form_menu->ui.GIFImage1->animate());
    QCOMPARE(Form_menu->ui.GIFImage2->geometry(), QRect(55, 385, 212, 142));
    QCOMPARE(Form_menu->Timer_icono.objectName(), QStringLiteral("Timer_icono"));
    // The two tables count players differently: the first player is entry 0 of resultados but
    // entry 1 of puntos_jugadores.
    QCOMPARE(QString::fromLatin1(resultados[0].nombre), QStringLiteral("Sin nombre"));
    QCOMPARE(QString::fromLatin1(puntos_jugadores[1].nombre), QStringLiteral("Sin nombre"));
    QCOMPARE(directorio_inicial, harness::folder());
    QVERIFY(!wav_acierto.data.isEmpty() && !wav_fallo.data.isEmpty() && !wav_tecla.data.isEmpty());
    QVERIFY(Form_menu->ui.GradBtn4->cursor().shape() == Qt::BitmapCursor);
}

void TestMenu::menus()
{
    const Ui::TForm_menu &ui = Form_menu->ui;
    QCOMPARE(ui.Opciones1->title(), QStringLiteral("&Opciones"));
    QVERIFY(!ui.Directoriodepuntuaciones1->isVisible());
    QCOMPARE(ui.m_cmental1->text(), QStringLiteral("Cálculo  &mental simple"));
    QCOMPARE(ui.m_cmental2->statusTip(), ui.m_cmental1->statusTip());
    QVERIFY(ui.Cambiodeturnojugadoresautomtico1->isChecked());
    QVERIFY(!ui.Cambiodeturnojugadoresmanual1->isChecked());
    QVERIFY(ui.Editarvisualizarlasquemellevo->isChecked());
    QVERIFY(ui.Marcarlosnumerosactivos->isChecked());
    QVERIFY(!ui.Mostrartablasdemultiplicar1->isChecked());
    QCOMPARE(ui.Impresin1->menuAction()->statusTip(), QStringLiteral("Impresión de sumas en papel"));
    QCOMPARE(ui.Establecer_numeromaximo->text(), QStringLiteral("Cambiar &número máximo  (9)  para jugar..."));
    // An empty string stands for a separator, so the comparison below fixes the grouping of the
    // games as well as their order.
    const QStringList juegos{"m_tablas", "", "m_1cifra_sin", "m_1cifra_con", "", "m_2cifras", "m_3cifras",
                             "m_4cifras", "", "m_cmental1", "m_cmental2"};
    QStringList vistos;
    for (QAction *a : ui.Juegos1->actions()) {
        // Separators are turned into empty strings to match the expected list; every other entry
        // must be checkable and still unchecked, as no game is open.
        vistos << (a->isSeparator() ? QString() : a->objectName());
        QVERIFY(a->isSeparator() || (a->isCheckable() && !a->isChecked()));
    }
    QCOMPARE(vistos, juegos);
}

// Clicks the real buttons and reads jugador_actual, which runs from 1 to num_jugadores. With three
// players, going back from 1 gives 3, going on from 3 gives 1, and the next click gives 2.
void TestMenu::turno_da_la_vuelta()
{
    num_jugadores = 3;
    jugador_actual = 1;
    Form_menu->ui.Button_jugadoranterior->click();
    QCOMPARE(jugador_actual, 3);
    Form_menu->ui.Button_jugadorsiguiente->click();
    QCOMPARE(jugador_actual, 1);
    Form_menu->ui.Button_jugadorsiguiente->click();
    QCOMPARE(jugador_actual, 2);
    // With a single player both directions wrap onto the same player, so the turn must stay at 1
    // and never reach 0 or 2.
    num_jugadores = 1;
    jugador_actual = 1;
    Form_menu->ui.Button_jugadoranterior->click();
    QCOMPARE(jugador_actual, 1);
    Form_menu->ui.Button_jugadorsiguiente->click();
    QCOMPARE(jugador_actual, 1);
}

// Compares each button, pixel by pixel down one column, with a ColorButton built here with the
// expected colour and gradient.
void TestMenu::botones_de_turno_degradados()
{
    // Both turn buttons are shaded downwards from their colour, as every gradient button.
    ColorButton modelo;
    modelo.setColor(QColor(0xA6, 0xCA, 0xF0));
    modelo.setGradient(true);
    for (QPushButton *boton : {Form_menu->ui.Button_jugadoranterior, Form_menu->ui.Button_jugadorsiguiente}) {
        // Size and enabled state are copied from the real button first, since the shading depends
        // on the height and a disabled button may be painted differently.
        modelo.resize(boton->size());
        modelo.setEnabled(boton->isEnabled());
        const QImage cara = boton->grab().toImage();
        const QImage esperada = modelo.grab().toImage();
        const int x = 2; // left of the caption, inside the frame
        // The top and bottom of the face must differ; without this check, two flat faces of the
        // same colour would pass the loop below.
        QVERIFY(cara.pixelColor(x, 2) != cara.pixelColor(x, cara.height() - 3));
        for (int y = 1; y < cara.height() - 1; ++y)
            QCOMPARE(cara.pixelColor(x, y), esperada.pixelColor(x, y));
    }
}

// Closing the window directly is refused while salida_permitida is 0. close() returns false, the
// window stays up, and the refusal itself must not change the flag. The test ends with hide()
// because close() cannot take the window away here.
void TestMenu::cierre_rechazado_sin_salida_permitida()
{
    Form_menu->show();
    QVERIFY(!Form_menu->close());
    QVERIFY(Form_menu->isVisible());
    QCOMPARE(salida_permitida, 0);
    Form_menu->hide();
}

// In respuesta, 0 means that no answer is queued, because no question is expected. Yes means going
// back to the game and No means leaving, so only the No row and the already saved row have sale
// set.
void TestMenu::terminar_con_resultados_sin_guardar_data()
{
    QTest::addColumn<int>("guardados");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("sale");
    QTest::newRow("sin guardar, Sí vuelve") << 0 << int(idYes) << false;
    QTest::newRow("sin guardar, No sale") << 0 << int(idNo) << true;
    QTest::newRow("guardados, sale sin preguntar") << 1 << 0 << true;
}

void TestMenu::terminar_con_resultados_sin_guardar()
{
    QFETCH(int, guardados);
    QFETCH(int, respuesta);
    QFETCH(bool, sale);
    resultados_guardados = guardados;
    if (respuesta)
        harness::edges().answers << MsgAnswer(respuesta);
    Form_menu->show();
    // Must come after the answer is queued, as the question is asked and answered inside this
    // call.
    terminar_juego();
    QCOMPARE(harness::edges().messages.size(), guardados ? 0 : 1);
    if (!guardados) {
        const MessageRequest &pregunta = harness::edges().messages.first();
        QCOMPARE(pregunta.icon, MsgIcon::Question);
        QCOMPARE(pregunta.buttons, MsgButtons::YesNo);
        QCOMPARE(pregunta.caption, QStringLiteral("La Cifrolia"));
        QVERIFY(pregunta.text.startsWith(QStringLiteral("\nLos resultados actuales no se han guardado.\n")));
    }
    // The flag and the window go together: leaving sets salida_permitida to 1 and closes the
    // window, while going back leaves the flag at 0 and the window visible.
    QCOMPARE(salida_permitida, sale ? 1 : 0);
    QCOMPARE(Form_menu->isVisible(), !sale);
    Form_menu->hide();
}

// The limit is inclusive and applies to each side alone: 640x480 gives no warning, but one pixel
// less in either width or height does.
void TestMenu::pantalla_minima_data()
{
    QTest::addColumn<QSize>("pantalla");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("640x480") << QSize(640, 480) << false;
    QTest::newRow("639x480") << QSize(639, 480) << true;
    QTest::newRow("640x479") << QSize(640, 479) << true;
    QTest::newRow("1280x800") << QSize(1280, 800) << false;
}

void TestMenu::pantalla_minima()
{
    QFETCH(QSize, pantalla);
    QFETCH(bool, aviso);
    // Has to be set before Show(), which is where the size is checked.
    setScreenSizeOverride(pantalla);
    Form_menu->Show();
    QCOMPARE(harness::edges().messages.size(), aviso ? 1 : 0);
    if (aviso) {
        QCOMPARE(harness::edges().messages.first().icon, MsgIcon::Information);
        QVERIFY(harness::edges().messages.first().text.contains(QStringLiteral("640x480 pixels")));
    }
    // A small screen only brings a warning: in every row the window still opens maximized and its
    // timer starts.
    QVERIFY(Form_menu->windowState() & Qt::WindowMaximized);
    QVERIFY(Form_menu->Timer_icono.isActive());
    // Show() started the timer; stopping it keeps stray ticks out of the tests that follow.
    Form_menu->Timer_icono.stop();
    Form_menu->hide();
}

// A fondo.bmp that holds plain text must be ignored quietly: no message appears and the background
// label has no pixmap.
void TestMenu::fondo_que_no_es_imagen()
{
    QFile fondo(QStringLiteral("fondo.bmp"));
    QVERIFY(fondo.open(QIODevice::WriteOnly));
    fondo.write("esto no es una imagen");
    // Closing writes the buffered text to disk, so Show() finds the whole file.
    fondo.close();
    Form_menu->Show();
    QVERIFY(harness::edges().messages.isEmpty());
    QVERIFY(Form_menu->ui.Image_fondopantalla->pixmap().isNull());
    Form_menu->Timer_icono.stop();
    Form_menu->hide();
    // Removed so that a later Show() does not find this file in the same folder.
    QFile::remove(QStringLiteral("fondo.bmp"));
}

void TestMenu::primer_tick_data()
{
    QTest::addColumn<QByteArray>("musica");
    QTest::addColumn<int>("abierta");
    QTest::addColumn<bool>("mensaje");
    // An empty array makes tick_inicial() write no file at all. Missing music is not an error, so
    // no message is expected, unlike the rows with unreadable content.
    QTest::newRow("sin archivo") << QByteArray() << 0 << false;
    QTest::newRow("texto") << QByteArray("esto no es musica") << 0 << true;
    // Starts with the MThd tag of a real MIDI file, so looking at the first four bytes alone would
    // not be enough to reject it.
    QTest::newRow("MIDI roto") << QByteArray("MThd no es un MIDI de verdad") << 0 << true;
    // A minimal MIDI file: one track with a single note.
    QTest::newRow("midi") << QByteArray::fromHex("4d546864000000060000000100604d54726b0000000c00903c4060803c40"
                                                 "00ff2f00") << 1 << false;
}

// Runs the first tick with the row's music file, checks the state it leaves behind, then ticks
// once more to show that the start-up work is not repeated.
void TestMenu::primer_tick()
{
    QFETCH(QByteArray, musica);
    QFETCH(int, abierta);
    QFETCH(bool, mensaje);
    tick_inicial(musica);
    QCOMPARE(musica_abierta, abierta);
    QCOMPARE(harness::edges().messages.size(), mensaje ? 1 : 0);
    if (mensaje) {
        QVERIFY(harness::edges().messages.first().plain);
        QCOMPARE(harness::edges().messages.first().text,
                 QStringLiteral("Error al abrir archivo de sonido para MediaPlayer."));
    }
    // The players dialog was cancelled: the single player stays.
    QCOMPARE(num_jugadores, 1);
    QCOMPARE(QString::fromLatin1(resultados[0].nombre), QStringLiteral("Sin nombre"));
    QCOMPARE(inicio_hecho, 1);
    // From here on the timer ticks once a second, which is the pace the game clock counts by.
    QCOMPARE(Form_menu->Timer_icono.interval(), 1000);
    QVERIFY(Form_menu->Timer_icono.isActive());
    QVERIFY(Form_menu->ui.GIFImage1->animate());
    // Later ticks never ask again.
    Form_menu->Timer_iconoTimer();
    // The count is the same as before the second tick, so neither the music error nor any other
    // message came up again.
    QCOMPARE(harness::edges().messages.size(), mensaje ? 1 : 0);
    Form_menu->Timer_icono.stop();
    // Puts the shared window and the music flag back as they were before the first tick, and the
    // file goes too, so that later ticks do not find it.
    Form_menu->ui.GIFImage1->setAnimate(false);
    musica_abierta = 0;
    QFile::remove(QStringLiteral("acierto.mid"));
}

// Makes the next tick the first one again and closes the players dialog that it opens. The music
// file, if there is one, must exist before the tick.
void TestMenu::tick_inicial(const QByteArray &musica)
{
    if (!musica.isEmpty()) {
        // The file object lives only inside this block, so it is closed and its content written
        // out before the tick runs.
        QFile f(QStringLiteral("acierto.mid"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(musica);
    }
    // With inicio_hecho at 0 the next tick does the start-up work; that tick sets it to 1.
    inicio_hecho = 0;
    musica_abierta = 0;
    bool dialogo = false;
    // Registered before the tick because the dialog is modal: Timer_iconoTimer() does not return
    // until the dialog is closed, so this callback is what lets the test go on. Meanwhile there
    // are 0 players and the timer is stopped, so no further tick can arrive; primer_tick() then
    // finds one player after the cancel.
    harness::onNextModal([&](QWidget *modal) {
        dialogo = modal == Form_jugadores;
        QCOMPARE(num_jugadores, 0);
        QVERIFY(!Form_menu->Timer_icono.isActive());
        Form_jugadores->Close();
    });
    Form_menu->Timer_iconoTimer();
    // Shows that the callback really ran and that the modal window was the players dialog.
    QVERIFY(dialogo);
}

void TestMenu::reloj_no_cuenta_minimizado()
{
    // Marks the start-up as done so that the ticks below only drive the clock and open no dialog.
    inicio_hecho = 1;
    reloj_activo = 1;
    Form_menu->showNormal();
    Form_menu->Timer_iconoTimer();
    Form_menu->Timer_iconoTimer();
    QCOMPARE(segundos_juego, 2);
    QCOMPARE(Form_menu->ui.Label_tiempo->text(), QStringLiteral("  0 : 02"));
    Form_menu->showMinimized();
    QVERIFY(Form_menu->isMinimized());
    // Ten ticks while minimized add nothing: the count stays at 2 and goes on to 3 with the first
    // tick after the window is restored.
    for (int i = 0; i < 10; ++i)
        Form_menu->Timer_iconoTimer();
    QCOMPARE(segundos_juego, 2);
    Form_menu->showNormal();
    Form_menu->Timer_iconoTimer();
    QCOMPARE(segundos_juego, 3);
    // With the clock switched off a tick no longer counts, even though the window is in view.
    reloj_activo = 0;
    Form_menu->Timer_iconoTimer();
    QCOMPARE(segundos_juego, 3);
    Form_menu->hide();
}

void TestMenu::f1_abre_tema_525_data()
{
    // The modifiers travel as a plain int, a type Qt Test already knows, and are turned back into
    // KeyboardModifiers for the key press.
    QTest::addColumn<int>("mayusculas");
    QTest::newRow("F1") << int(Qt::NoModifier);
    QTest::newRow("Shift+F1") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F1") << int(Qt::ControlModifier);
}

void TestMenu::f1_abre_tema_525()
{
    QFETCH(int, mayusculas);
    Form_menu->showNormal();
    // The window has to be active for setFocus() to give the button the keyboard focus at once.
    QApplication::setActiveWindow(Form_menu);
    Form_menu->ui.GradBtn1->setFocus();
    // An ordinary key comes first: it leaves the help context at 525 but must launch nothing, so
    // the single launch below can only come from F1.
    QTest::keyClick(Form_menu->ui.GradBtn1, Qt::Key_A);
    QCOMPARE(contexto_ayuda, 525);
    QVERIFY(harness::edges().launches.isEmpty());
    QTest::keyClick(Form_menu->ui.GradBtn1, Qt::Key_F1, Qt::KeyboardModifiers(mayusculas));
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xchm|-c|525|cifrolia.chm")});
    Form_menu->hide();
}

// Checks both ways a hint arrives: a status tip event sent to a button, and the one Qt sends when
// a menu item is highlighted.
void TestMenu::pista_en_las_dos_etiquetas()
{
    // The long hint of a control, and that of a highlighted menu item, reach both labels.
    QStatusTipEvent pista(Form_menu->ui.GradBtn3->statusTip());
    QApplication::sendEvent(Form_menu->ui.GradBtn3, &pista);
    QCOMPARE(Form_menu->ui.Label_ayudas_hint1->text(), QStringLiteral("Hacer multiplicaciones por dos cifras"));
    QCOMPARE(Form_menu->ui.Label_ayudas_hint2->text(), QStringLiteral("Hacer multiplicaciones por dos cifras"));
    // Makes the action send its status tip to the menu, as highlighting it would, without
    // triggering it and ending the game.
    Form_menu->ui.Terminar1->showStatusText(Form_menu->ui.Opciones1);
    QCOMPARE(Form_menu->ui.Label_ayudas_hint2->text(), QStringLiteral("Acabar el juego"));
    QCOMPARE(currentHint(), QStringLiteral("Acabar el juego"));
}

void TestMenu::ayuda_desde_la_carpeta_inicial()
{
    // The help file is opened with its own program, from the start folder.
    QString carpeta;
    // Replaces the harness's launcher to note the current folder at the moment of the launch, and
    // still records the command in the same program|argument form. It holds a reference to
    // carpeta, so it must be replaced before this function ends.
    setLauncher([&carpeta](const QString &program, const QStringList &arguments) {
        carpeta = QDir::currentPath();
        harness::edges().launches << (QStringList{program} + arguments).join(QLatin1Char('|'));
    });
    QTemporaryDir otra;
    // Moves away from the start folder first; otherwise the test would pass even if the help
    // command did not change back to it.
    QDir::setCurrent(otra.path());
    Form_menu->ui.Ayuda2->trigger();
    harness::start(); // the harness's own launcher again
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xdg-open|cifrolia.chm")});
    // Both sides are compared with symbolic links resolved, since the harness folder may have been
    // reached through one.
    QCOMPARE(carpeta, QDir(harness::folder()).canonicalPath());
}

void TestMenu::autor()
{
    Form_menu->ui.Autor1->trigger();
    QCOMPARE(harness::edges().messages.size(), 1);
    const MessageRequest credito = harness::edges().messages.first();
    QCOMPARE(credito.text, QStringLiteral("\nProgramador y autor de este programa:\n\n") + QString::fromUtf8(CIFROLIA_AUTOR)
                               + QStringLiteral(".\n\n_22 . . . . . . . .20_\n\nSpain.\n"));
    // The credit is a plain message, like the music error of the first tick, and it must come up
    // without any sound.
    QVERIFY(credito.plain);
    QVERIFY(harness::edges().sounds.isEmpty());
}

CIFROLIA_TEST_MAIN(TestMenu)
#include "test_menu.moc"
