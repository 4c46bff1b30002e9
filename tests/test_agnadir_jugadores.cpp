// The add-players dialog, driven as a user: names typed and added with Enter,
// its buttons clicked, the file dialogs answered; player lists read and
// written byte for byte (CP1252, CR LF).

#include "support/harness.h"

#include "boards/multip2.h"
#include "boards/tablas.h"
#include "platform/codepage.h"
#include "shell/comun.h"
#include "shell/jugadors_agnadir.h"
#include "shell/menu.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <sys/stat.h>

namespace {

Ui::TForm_jugadores_agnadir &ui()
{
    return Form_jugadores_agnadir->ui;
}

// An absolute path, so it can be compared directly with the path the dialog remembers, whatever
// the working folder is.
QString ruta(const QString &nombre)
{
    return QDir(harness::folder()).absoluteFilePath(nombre);
}

// Copies the texts, so a test can compare them after the dialog has closed or the list has
// changed.
QStringList lista()
{
    QStringList nombres;
    for (int i = 0; i < ui().ListBox1->count(); ++i)
        nombres << ui().ListBox1->item(i)->text();
    return nombres;
}

// The count label's exact text, with its double spaces around the number.
QString cuenta(int n)
{
    return QStringLiteral("Actualmente,  %1  jugadores").arg(n);
}

// The two tables are indexed differently: player p is resultados[p - 1] but puntos_jugadores[p].
// Both hold names as Windows code page bytes in fields of fixed size.
QString nombre_resultados(int p)
{
    return fromAnsi(resultados[p - 1].nombre, sizeof resultados[p - 1].nombre);
}

QString nombre_puntos(int p)
{
    return fromAnsi(puntos_jugadores[p].nombre, sizeof puntos_jugadores[p].nombre);
}

// Types a name into the box key by key and presses Enter, the default button.
void agnadir(const QString &nombre)
{
    for (QChar c : nombre) {
        // Letters outside ASCII are sent as a key event that carries only the text: the ñ of
        // "Muñoz" arrives as a character with no key code.
        if (c.unicode() < 0x80)
            QTest::keyClicks(ui().Edit_jugador, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, ui().Edit_jugador, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(ui().Edit_jugador, Qt::Key_Return);
}

void pulsar(QPushButton *boton)
{
    QTest::mouseClick(boton, Qt::LeftButton);
}

// Opens the dialog from the menu and runs accion in it; a dialog still open
// afterwards is left with "Cancelar", or "Aceptar" once that is the only way.
void en_dialogo(std::function<void()> accion)
{
    // Set up before the menu command is triggered, because trigger() returns only when the dialog
    // has closed. The action runs inside that call, so lambdas may hold the test's locals by
    // reference.
    harness::onNextModal([accion](QWidget *modal) {
        // Leaves the dialog from a destructor, so that it also happens when the comparison below
        // fails and returns early. Otherwise the modal loop would go on and the test would never
        // end.
        struct Salir
        {
            ~Salir()
            {
                // Reading a new list disables "Cancelar", which is how the way out is chosen. The
                // visibility test covers actions that have already closed the dialog themselves.
                if (Form_jugadores_agnadir->isVisible())
                    pulsar(ui().xpButton_cancel->isEnabled() ? ui().xpButton_cancel : ui().xpButton_acepta);
            }
        } salir;
        QCOMPARE(modal, static_cast<QWidget *>(Form_jugadores_agnadir));
        // Activated explicitly, so that focus and keys do not depend on what the platform plugin
        // does with new windows.
        QApplication::setActiveWindow(Form_jugadores_agnadir);
        accion();
    });
    Form_menu->ui.Agnadirnuevosjugadores1->trigger();
    // A check inside accion ends only accion, and this one ends only en_dialogo(): in both cases
    // the calling test goes on, marked as failed.
    QVERIFY(!Form_jugadores_agnadir->isVisible());
}

// Players 1..n with points, counters and a date of their own.
void partida(int n, int turno)
{
    // The values follow from the position, so a mix-up between players shows: player 2 gets 20
    // points, 2 right, 102 wrong and the year 2002.
    num_jugadores = n;
    for (int p = 1; p <= n; ++p) {
        poner_nombre_jugador(p, QStringLiteral("J%1").arg(p));
        puntos_jugadores[p].puntuacion = 10 * p;
        resultados[p - 1].aciertos[cat_2cifras] = p;
        resultados[p - 1].fallos[cat_tablas] = 100 + p;
        resultados[p - 1].fecha = TFecha{2000 + p, 1, 2};
    }
    jugador_actual = turno;
    // The tables and the turn are plain variables, so the menu has to be told to bring its buttons
    // up to date.
    Form_menu->activar_botones_turno();
}

QByteArray jugadores_en_memoria()
{
    // Both tables byte by byte, positions beyond num_jugadores included, so a stray write to an
    // unused player shows as well.
    return QByteArray(reinterpret_cast<const char *>(resultados), sizeof resultados)
        + QByteArray(reinterpret_cast<const char *>(puntos_jugadores), sizeof puntos_jugadores);
}

// Lines "Nombre 1" to "Nombre n", each closed with CR LF. nombres(1, n) gives the same names as
// the list should show them.
QByteArray lineas(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += "Nombre " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Both ends are included, and an empty list results when desde is greater than hasta.
QStringList nombres(int desde, int hasta)
{
    QStringList n;
    for (int i = desde; i <= hasta; ++i)
        n << QStringLiteral("Nombre %1").arg(i);
    return n;
}

} // namespace

class TestAgnadirJugadores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        harness::start();
        // Taken right after start(), before any test has chosen a file: from then on the dialog
        // changes this path.
        ruta_al_crear = ruta_lista_jugadores;
    }
    // Runs before each test and each data row. harness::reset() does not touch the remembered
    // path, so it is put back here.
    void init()
    {
        harness::reset();
        ruta_lista_jugadores = ruta_al_crear;
        borrar_puntos();
        // Set again after borrar_puntos(), with the menu refreshed last, so each test begins with
        // the single player "Sin nombre" on display.
        poner_nombre_jugador(1, QStringLiteral("Sin nombre"));
        Form_menu->activar_botones_turno();
    }

    void ventana();
    void sin_nombre_es_lista_vacia();
    void a_mano_hasta_49();
    void nueva_lista_data();
    void nueva_lista();
    void nueva_lista_vacia_y_aceptar();
    void cuatro_con_puntos_y_dos_a_mano();
    void escribir_y_leer();
    void guardar_en_carpeta_sin_escritura();
    void guardar_sobre_fifo_en_carpeta_sin_escritura();
    void cancelar_tras_agnadir_de_archivo_data();
    void cancelar_tras_agnadir_de_archivo();
    void nueva_lista_con_resultados_sin_guardar();
    void errores_de_archivo_data();
    void errores_de_archivo();
    void comando_cierra_el_tablero();
    void f1_abre_tema_523();

private:
    QString ruta_al_crear;
};

void TestAgnadirJugadores::ventana()
{
    QCOMPARE(Form_jugadores_agnadir->windowTitle(), QStringLiteral("Añadir jugadores..."));
    QVERIFY(Form_jugadores_agnadir->keyPreview());
    // Without a close button the user leaves through "Cancelar" or "Aceptar".
    QVERIFY(!(Form_jugadores_agnadir->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(ui().Label1->text(), QStringLiteral("Jugadores actuales:"));
    QCOMPARE(ui().Label2->text(), QStringLiteral("Nombre de jugador para añadir:"));
    // The limit matches the points table, where nueva_lista() expects longer names from files to
    // be cut at 19 characters.
    QCOMPARE(ui().Edit_jugador->maxLength(), 19);
    QCOMPARE(ui().Edit_jugador->toolTip(), QStringLiteral("Escribe el nombre de un jugador o jugadora"));
    QCOMPARE(ui().xpButton_agnadir->text(), QStringLiteral("<<<<<<<<  &Añadir a la lista"));
    QCOMPARE(ui().xpButton_acepta->text(), QStringLiteral("Aceptar &nueva lista de jugadores"));
    QCOMPARE(ui().xpButton_cancel->text(), QStringLiteral("&Cancelar"));
    QCOMPARE(ui().xpButton_agnadir_lista->text(), QStringLiteral("Aña&dir lista de un archivo ''txt''"));
    QCOMPARE(ui().xpButton_leer_lista->text(), QStringLiteral("&Leer nueva lista de un archivo ''txt''"));
    QCOMPARE(ui().xpButton_guarda_lista->text(), QStringLiteral("&Guardar lista en un archivo ''txt''"));
    QCOMPARE(ui().Label3->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QVERIFY(ui().ListBox1->font().bold());
    QCOMPARE(ui().ListBox1->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
    for (const FileDialog *d : {&Form_jugadores_agnadir->SaveDialog, &Form_jugadores_agnadir->OpenDialog}) {
        QCOMPARE(d->filter(), QStringLiteral("Archivo de texto (*.txt)|*.txt"));
        QCOMPARE(d->defaultExt(), QStringLiteral("txt"));
    }
    QVERIFY(Form_jugadores_agnadir->SaveDialog.options() & FileDialog::OverwritePrompt);
    // The path starts out as a mask in the "resultad" subfolder, and the file dialogs open with it
    // until a file has been chosen.
    QCOMPARE(ruta_al_crear, harness::folder() + QStringLiteral("/resultad/*.txt"));
}

void TestAgnadirJugadores::sin_nombre_es_lista_vacia()
{
    QStringList al_abrir;
    QString cuenta_al_abrir;
    // Values are copied out and compared after the dialog has closed, because a failed comparison
    // in the lambda would end only the lambda and not the test.
    en_dialogo([&] {
        al_abrir = lista();
        cuenta_al_abrir = ui().Label3->text();
        QCOMPARE(Form_jugadores_agnadir->focusWidget(), static_cast<QWidget *>(ui().Edit_jugador));
        pulsar(ui().xpButton_acepta);
    });
    QCOMPARE(al_abrir, QStringList());
    QCOMPARE(cuenta_al_abrir, cuenta(0));
    QCOMPARE(Form_jugadores_agnadir->modalResult(), int(mrOk));
    // The list was empty with a count of 0, yet accepting it leaves one player: the game does not
    // go below one, and "Sin nombre" fills the place.
    QCOMPARE(num_jugadores, 1);
    QCOMPARE(jugador_actual, 1);
    QCOMPARE(nombre_resultados(1), QStringLiteral("Sin nombre"));
    QCOMPARE(nombre_puntos(1), QStringLiteral("Sin nombre"));
    QVERIFY(!Form_menu->ui.Button_jugadorsiguiente->isEnabled());

    // Two players are both listed, "Sin nombre" among them.
    partida(2, 1);
    // Replaces the "J2" that partida() gave, so the placeholder name now stands beside a real one.
    poner_nombre_jugador(2, QStringLiteral("Sin nombre"));
    en_dialogo([&] { al_abrir = lista(); });
    QCOMPARE(al_abrir, (QStringList{"J1", "Sin nombre"}));
}

void TestAgnadirJugadores::a_mano_hasta_49()
{
    QStringList vistos;
    // Both start as true, the opposite of what is expected, so the checks also fail if the dialog
    // never ran the lambda.
    bool caja = true, boton = true;
    QString texto_cuenta;
    en_dialogo([&] {
        // Blanks and the tab at the ends are trimmed, while the two spaces inside stay: the list
        // shows "Ana  María".
        agnadir(QStringLiteral("  Ana  María \t"));
        agnadir(QStringLiteral("   ")); // nothing left: nothing added
        QCOMPARE(lista(), QStringList{QStringLiteral("Ana  María")});
        QCOMPARE(ui().Label3->text(), cuenta(1));
        QVERIFY(ui().Edit_jugador->text().isEmpty());
        // Ana is the first name and N2 to N48 bring the list to 48, one short of the limit, so the
        // box must still be enabled. "Muñoz" is the 49th and closes it.
        for (int i = 2; i <= 48; ++i)
            agnadir(QStringLiteral("N%1").arg(i));
        QVERIFY(ui().Edit_jugador->isEnabled());
        agnadir(QStringLiteral("Muñoz"));
        caja = ui().Edit_jugador->isEnabled();
        boton = ui().xpButton_agnadir->isEnabled();
        texto_cuenta = ui().Label3->text();
        // A file appends nothing more to a full list.
        harness::writeFile(ruta("tres.txt"), "X\r\nY\r\nZ\r\n");
        harness::edges().fileAnswers << ruta("tres.txt");
        pulsar(ui().xpButton_agnadir_lista);
        vistos = lista();
        pulsar(ui().xpButton_acepta);
    });
    QVERIFY(!caja);
    QVERIFY(!boton);
    QCOMPARE(texto_cuenta, cuenta(49));
    // Still 49 after the file of three names, with "Muñoz" last: X, Y and Z were all left out.
    QCOMPARE(vistos.size(), 49);
    QCOMPARE(vistos.last(), QStringLiteral("Muñoz"));
    QCOMPARE(num_lista, 49);
    QCOMPARE(num_jugadores, 49);
    QCOMPARE(nombre_resultados(1), QStringLiteral("Ana  María"));
    // The names keep the order of typing. Ana took position 1, so N30 is at 30.
    QCOMPARE(nombre_resultados(30), QStringLiteral("N30"));
    QCOMPARE(nombre_puntos(49), QStringLiteral("Muñoz"));
    // Compared as raw bytes: the ñ is stored as the single byte F1 and not as UTF-8. Index 48 is
    // player 49.
    QCOMPARE(QByteArray(resultados[48].nombre), QByteArray("Mu\xF1oz"));
    QCOMPARE(jugador_actual, 1);
    // Enabled although the turn is at player 1: being first does not rule out going back.
    QVERIFY(Form_menu->ui.Button_jugadoranterior->isEnabled());
}

void TestAgnadirJugadores::nueva_lista_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QStringList>("esperados");
    QTest::newRow("60 líneas: las 49 primeras") << lineas(60) << nombres(1, 49);
    QByteArray llenas;
    QStringList nombres_llenos;
    for (int i = 1; i <= 60; ++i) {
        // The number is padded to three digits, which makes each name exactly 23 characters, the
        // longest kept whole. The 49 names and their line ends take 49 * 25 = 1225 bytes.
        nombres_llenos << QStringLiteral("Nombre de 23 letras %1").arg(i, 3, 10, QLatin1Char('0'));
        llenas += nombres_llenos.last().toLatin1() + "\r\n";
    }
    QTest::newRow("60 líneas de 23 caracteres: las 49 primeras") << llenas << nombres_llenos.mid(0, 49);
    // A class list of long full names: each is cut, none is refused.
    QByteArray largos;
    QStringList largos_cortados;
    for (int i = 1; i <= 49; ++i) {
        const QString nombre = QStringLiteral("María del Carmen Fernández de la Vega %1").arg(i, 2, 10, QLatin1Char('0'));
        largos += nombre.toLatin1() + "\r\n"; // the Windows code page, for these letters
        // The number lies beyond the cut, so all 49 become "María del Carmen Fernán": equal names
        // must be accepted as separate players.
        largos_cortados << nombre.left(23);
    }
    QTest::newRow("49 nombres largos, cortados") << largos << largos_cortados;
    // A name counts only when its line is ended, so "Carla" is not read.
    QTest::newRow("última sin fin de línea") << QByteArray("Ana\r\nBea\r\nCarla") << QStringList{"Ana", "Bea"};
    // An empty line is a player with an empty name, so the names after it keep their positions.
    QTest::newRow("línea vacía en medio") << QByteArray("Ana\r\n\r\nBea\r\n") << QStringList{"Ana", "", "Bea"};
    QTest::newRow("fines de línea solo LF") << QByteArray("Ana\nBea\n") << QStringList{"Ana", "Bea"};
    // Names from a file are not trimmed, unlike those typed into the box.
    QTest::newRow("blancos tal cual") << QByteArray("  Ana  \r\n") << QStringList{"  Ana  "};
    // In this code page the byte 80 is the euro sign and F1 is ñ, so decoding as Latin-1 would
    // pass the ñ but miss the euro.
    QTest::newRow("Windows 1252") << QByteArray("Mu\xF1oz \x80\r\n") << QStringList{"Muñoz €"};
    QTest::newRow("23 caracteres") << QByteArray(23, 'a') + "\r\nB\r\n" << QStringList{QString(23, 'a'), "B"};
    // A longer line is cut at 23 characters: one line, one name.
    QTest::newRow("24 caracteres") << QByteArray(24, 'b') + "\r\nC\r\n" << QStringList{QString(23, 'b'), "C"};
    // The first 23 letters are kept, and the other 7 c's and all 30 d's are dropped up to the line
    // end. "E" is then player 2 and not a leftover piece.
    QTest::newRow("60 caracteres") << QByteArray(30, 'c') + QByteArray(30, 'd') + "\r\nE\r\n"
                                   << QStringList{QString(23, 'c'), "E"};
    QTest::newRow("vacío") << QByteArray() << QStringList{};
    // One line end is one empty name, while the file without bytes above gives no names at all.
    QTest::newRow("solo un fin de línea") << QByteArray("\r\n") << QStringList{""};
}

void TestAgnadirJugadores::nueva_lista()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QStringList, esperados);
    // Three players with points and the turn at 2, so that each thing a new list must clear starts
    // out different from its cleared value.
    partida(3, 2);
    tablas_aciertos = 4;
    harness::writeFile(ruta("lista.txt"), contenido);
    harness::edges().fileAnswers << ruta("lista.txt");
    QStringList vistos;
    QString texto_cuenta;
    bool cancelar = true;
    int32_t jugadores_leidos = -1;
    en_dialogo([&] {
        pulsar(ui().xpButton_leer_lista);
        vistos = lista();
        texto_cuenta = ui().Label3->text();
        cancelar = ui().xpButton_cancel->isEnabled();
        // Read before "Aceptar": the reading itself sets the count, which is 0 for an empty file
        // and becomes 1 only on accepting.
        jugadores_leidos = num_jugadores;
        // Only "Aceptar" leaves the dialog now: a close from the window system is refused.
        Form_jugadores_agnadir->close();
        QVERIFY(Form_jugadores_agnadir->isVisible());
        pulsar(ui().xpButton_acepta);
    });
    QCOMPARE(vistos, esperados);
    QCOMPARE(texto_cuenta, cuenta(esperados.size()));
    QVERIFY(!cancelar);
    QCOMPARE(jugadores_leidos, esperados.size());
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    // The open dialog starts from the remembered path, still the mask because init() put it back.
    QCOMPARE(harness::edges().fileDialogs.first().fileName, harness::folder() + QStringLiteral("/resultad/*.txt"));
    QVERIFY(!harness::edges().fileDialogs.first().save);
    QCOMPARE(ruta_lista_jugadores, ruta("lista.txt"));
    // The old results and points are gone.
    const int n = qMax<int>(esperados.size(), 1);
    // An empty list still ends with one player, hence the minimum of 1 in n.
    QCOMPARE(num_jugadores, n);
    QCOMPARE(jugador_actual, 1);
    // Goes at least as far as the three old players: after a list of two names, position 3 must
    // have been cleared too.
    for (int p = 1; p <= qMax(n, 3); ++p) {
        QCOMPARE(puntos_jugadores[p].puntuacion, 0);
        QCOMPARE(suma_contadores(resultados[p - 1].aciertos) + suma_contadores(resultados[p - 1].fallos), 0);
    }
    QCOMPARE(tablas_aciertos, 0);
    for (int p = 1; p <= esperados.size(); ++p)
        QCOMPARE(nombre_resultados(p), esperados[p - 1]);
    // Without names there is nothing to compare here: nueva_lista_vacia_y_aceptar() checks what an
    // empty file leaves.
    if (esperados.size() > 0) {
        // Longer names fit the points table cut at 19 characters.
        QCOMPARE(nombre_puntos(1), esperados[0].left(19));
        // The menu shows the name of the results table, up to 23 characters, and not the shorter
        // one of the points table.
        QCOMPARE(Form_menu->ui.Label_nombrejugador->text(), esperados[0]);
    }
}

void TestAgnadirJugadores::nueva_lista_vacia_y_aceptar()
{
    // The turn is at player 3, who no longer exists after the reading, so accepting must also
    // bring it back to 1.
    partida(4, 3);
    harness::writeFile(ruta("vacia.txt"), QByteArray());
    harness::edges().fileAnswers << ruta("vacia.txt");
    en_dialogo([] {
        pulsar(ui().xpButton_leer_lista);
        pulsar(ui().xpButton_acepta);
    });
    QCOMPARE(num_jugadores, 1);
    QCOMPARE(jugador_actual, 1);
    QCOMPARE(nombre_resultados(1), QStringLiteral("Sin nombre"));
    QCOMPARE(nombre_puntos(1), QStringLiteral("Sin nombre"));
    QCOMPARE(puntos_jugadores[1].puntuacion, 0);
    QCOMPARE(suma_contadores(resultados[0].aciertos) + suma_contadores(resultados[0].fallos), 0);
    QCOMPARE(Form_menu->ui.Label_nombrejugador->text(), QStringLiteral("Sin nombre"));
    // The menu must show the cleared state at once, without a further turn change. Player 3's 30
    // points were on display before.
    QCOMPARE(Form_menu->ui.Label_puntos->text(), QStringLiteral("0"));
    QVERIFY(!Form_menu->ui.Button_jugadorsiguiente->isEnabled());
}

void TestAgnadirJugadores::cuatro_con_puntos_y_dos_a_mano()
{
    // Positions 5 and 6 still hold what an earlier group left there.
    partida(6, 3);
    // Only the count goes down. The points and counters of players 5 and 6 stay in the tables.
    num_jugadores = 4;
    const QByteArray antes(reinterpret_cast<const char *>(resultados), sizeof resultados);
    en_dialogo([] {
        QCOMPARE(lista(), (QStringList{"J1", "J2", "J3", "J4"}));
        agnadir(QStringLiteral("Quinto"));
        agnadir(QStringLiteral("Sexto"));
        pulsar(ui().xpButton_acepta);
    });
    QCOMPARE(num_jugadores, 6);
    // Adding names by hand goes on with the same game, so the turn stays with player 3, whereas a
    // new list starts at 1.
    QCOMPARE(jugador_actual, 3);
    // Positions 5 and 6 are included: "Quinto" takes over the 50 points left at 5 and "Sexto" the
    // 60 at 6, with their counters and dates.
    for (int p = 1; p <= 6; ++p) {
        QCOMPARE(puntos_jugadores[p].puntuacion, 10 * p);
        QCOMPARE(resultados[p - 1].aciertos[cat_2cifras], p);
        QCOMPARE(resultados[p - 1].fallos[cat_tablas], 100 + p);
        QCOMPARE(resultados[p - 1].fecha.agno, 2000 + p);
    }
    QCOMPARE(nombre_resultados(5), QStringLiteral("Quinto"));
    QCOMPARE(nombre_puntos(6), QStringLiteral("Sexto"));
    // Only the names of 5 and 6 changed.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(resultados), 4 * sizeof(TResultados_jugador)),
             antes.left(4 * sizeof(TResultados_jugador)));
    QCOMPARE(Form_menu->ui.Label_nombrejugador->text(), QStringLiteral("J3"));
    QVERIFY(Form_menu->ui.Button_jugadorsiguiente->isEnabled());
}

void TestAgnadirJugadores::escribir_y_leer()
{
    // Chosen for the edges: letters outside ASCII, a name of exactly 19 characters, the longest
    // the box takes, and two spaces in a row.
    const QStringList escritos{"Begoña", "Luis", "Diecinueve letras x", "Ana  María"};
    harness::edges().fileAnswers << ruta("grupo.txt");
    en_dialogo([&] {
        for (const QString &n : escritos)
            agnadir(n);
        pulsar(ui().xpButton_guarda_lista);
        pulsar(ui().xpButton_cancel); // saving does not accept the list
    });
    // The literals are split after F1 and ED because the "a" that follows is a hexadecimal digit
    // and would be read as part of the escape.
    QCOMPARE(harness::readFile(ruta("grupo.txt")), QByteArray("Bego\xF1" "a\r\nLuis\r\nDiecinueve letras x\r\nAna  Mar\xED" "a\r\n"));
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    const FileDialogRequest guardar = harness::edges().fileDialogs.first();
    QVERIFY(guardar.save);
    QVERIFY(guardar.overwritePrompt);
    QCOMPARE(guardar.fileName, harness::folder() + QStringLiteral("/resultad/*.txt"));
    // The path is remembered from the saving, even though the dialog was then cancelled. The
    // players are not changed.
    QCOMPARE(ruta_lista_jugadores, ruta("grupo.txt"));
    QCOMPARE(num_jugadores, 1);
    QCOMPARE(nombre_resultados(1), QStringLiteral("Sin nombre"));

    // Read back into a new list, from the dialog that starts at the file written.
    harness::edges().fileAnswers << ruta("grupo.txt");
    QStringList leidos;
    en_dialogo([&] {
        pulsar(ui().xpButton_leer_lista);
        leidos = lista();
        pulsar(ui().xpButton_acepta);
    });
    QCOMPARE(leidos, escritos);
    QCOMPARE(harness::edges().fileDialogs.last().fileName, ruta("grupo.txt"));
    QCOMPARE(num_jugadores, 4);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(nombre_puntos(p), escritos[p - 1]);

    // Saved again over the same file: replaced whole.
    harness::edges().fileAnswers << ruta("grupo.txt");
    // The dialog fills its list from the four players in memory, so the file must come out with
    // the same bytes: no second copy appended.
    en_dialogo([] { pulsar(ui().xpButton_guarda_lista); });
    QCOMPARE(harness::readFile(ruta("grupo.txt")), QByteArray("Bego\xF1" "a\r\nLuis\r\nDiecinueve letras x\r\nAna  Mar\xED" "a\r\n"));
}

void TestAgnadirJugadores::guardar_en_carpeta_sin_escritura()
{
    QDir(ruta("cerrada")).removeRecursively();
    QVERIFY(QDir(harness::folder()).mkdir(QStringLiteral("cerrada")));
    const QString existente = ruta("cerrada/grupo.txt");
    // Thirty lines are longer than the two names saved later, so an old tail would show if the
    // file were not cut. It must be written before the folder is locked.
    harness::writeFile(existente, lineas(30));
    // Holds until the end of the test, where its destructor unlocks the folder so that it can be
    // removed again.
    const harness::LockedFolder cerrada(ruta("cerrada"));
    // Skipped, not failed, where the system cannot lock a folder, since the test would then prove
    // nothing.
    if (!cerrada.failure().isEmpty())
        QSKIP(qPrintable(cerrada.failure()));
    // A file that is there is written over in place, whole; a new one cannot be made.
    harness::edges().fileAnswers << ruta("cerrada/nueva.txt") << existente;
    en_dialogo([] {
        agnadir(QStringLiteral("Begoña"));
        agnadir(QStringLiteral("Luis"));
        pulsar(ui().xpButton_guarda_lista);
    });
    QCOMPARE(harness::edges().sounds, QStringList{"beep"});
    QCOMPARE(harness::edges().messages.size(), 1);
    QCOMPARE(harness::edges().messages.first().text,
             QStringLiteral("¡¡Error!!\n\nError en la grabación del archivo.\n"));
    // One click, two dialogs: after the failed save the dialog comes again and takes the second
    // queued path, which works.
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    QCOMPARE(harness::readFile(existente), QByteArray("Bego\xF1" "a\r\nLuis\r\n"));
    QCOMPARE(ruta_lista_jugadores, existente);
    // Hidden files are listed too, so neither "nueva.txt" nor a temporary file may have been left
    // behind.
    QCOMPARE(QDir(ruta("cerrada")).entryList(QDir::Files | QDir::Hidden), QStringList{"grupo.txt"});
}

void TestAgnadirJugadores::guardar_sobre_fifo_en_carpeta_sin_escritura()
{
    QDir(ruta("cerrada")).removeRecursively();
    QVERIFY(QDir(harness::folder()).mkdir(QStringLiteral("cerrada")));
    const QString fifo = ruta("cerrada/fifo.txt");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const harness::LockedFolder cerrada(ruta("cerrada"));
    if (!cerrada.failure().isEmpty())
        QSKIP(qPrintable(cerrada.failure()));
    // Only a regular file is written in place: a pipe would wait for a reader.
    const QString ruta_antes = ruta_lista_jugadores;
    harness::edges().fileAnswers << fifo; // then cancel
    {
        const harness::Deadline plazo(10000, QStringLiteral("saving the list onto ") + fifo);
        en_dialogo([] {
            agnadir(QStringLiteral("Luis"));
            pulsar(ui().xpButton_guarda_lista);
        });
    }
    QCOMPARE(harness::edges().sounds, QStringList{"beep"});
    QCOMPARE(harness::edges().messages.size(), 1);
    QCOMPARE(harness::edges().messages.first().text,
             QStringLiteral("¡¡Error!!\n\nError en la grabación del archivo.\n"));
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    QCOMPARE(ruta_lista_jugadores, ruta_antes);
    QCOMPARE(QDir(ruta("cerrada")).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"fifo.txt"});
}

void TestAgnadirJugadores::cancelar_tras_agnadir_de_archivo_data()
{
    QTest::addColumn<int>("jugadores");
    QTest::addColumn<QByteArray>("contenido");
    QTest::newRow("dos más tres") << 2 << QByteArray("X\r\nY\r\nZ\r\n");
    QTest::newRow("lista vacía más archivo vacío") << 0 << QByteArray();
}

void TestAgnadirJugadores::cancelar_tras_agnadir_de_archivo()
{
    QFETCH(int, jugadores);
    QFETCH(QByteArray, contenido);
    // With 0 the single "Sin nombre" from init() stays, which the dialog shows as an empty list.
    // Otherwise the turn goes to the last player.
    if (jugadores > 0)
        partida(jugadores, jugadores);
    const int32_t num_antes = num_jugadores;
    const int32_t turno_antes = jugador_actual;
    // Taken before the dialog opens and compared whole at the end, so names read from the file
    // must not remain in the tables after "Cancelar".
    const QByteArray antes = jugadores_en_memoria();
    harness::writeFile(ruta("mas.txt"), contenido);
    harness::edges().fileAnswers << ruta("mas.txt");
    QStringList vistos;
    int32_t leidos = -1;
    en_dialogo([&] {
        pulsar(ui().xpButton_agnadir_lista);
        vistos = lista();
        leidos = num_jugadores;
        QVERIFY(ui().xpButton_cancel->isEnabled());
        pulsar(ui().xpButton_cancel);
    });
    QCOMPARE(Form_jugadores_agnadir->modalResult(), int(mrCancel));
    // Each line end in the file is one name: 2 + 3 = 5 in the first row and 0 + 0 = 0 in the
    // second, where cancelling brings the count from 0 back to 1.
    QCOMPARE(vistos.size(), jugadores + contenido.count('\n'));
    QCOMPARE(leidos, vistos.size()); // the reading sets the count at once...
    // ...and "Cancelar" puts the count and the turn back: nothing else changed.
    QCOMPARE(num_jugadores, num_antes);
    QCOMPARE(jugador_actual, turno_antes);
    QCOMPARE(jugadores_en_memoria(), antes);
}

void TestAgnadirJugadores::nueva_lista_con_resultados_sin_guardar()
{
    partida(2, 2);
    // Marks the results as unsaved, which is what brings up the question. nueva_lista() has them
    // saved and is not asked.
    resultados_guardados = 0;
    // Only one answer is queued, so the second question below gets the harness's fallback, No.
    harness::edges().answers << idYes;
    en_dialogo([] { pulsar(ui().xpButton_leer_lista); });
    QCOMPARE(harness::edges().messages.size(), 1);
    const MessageRequest pregunta = harness::edges().messages.first();
    QCOMPARE(pregunta.text,
             QStringLiteral("¡¡ Atención !!\n\nEsta opción inicia una NUEVA JUGADA.\n\nPor tanto, borra los jugadores "
                            "actuales y sus resultados, que no han sido guardados en disco.\n\n¿Desea volver para "
                            "guardarlos, antes de abrir lista de jugadores nuevos?"));
    QCOMPARE(pregunta.caption, QStringLiteral("La Cifrolia"));
    QCOMPARE(pregunta.icon, MsgIcon::Question);
    QCOMPARE(pregunta.buttons, MsgButtons::YesNo);
    QVERIFY(harness::edges().fileDialogs.isEmpty()); // Yes goes back
    QCOMPARE(num_jugadores, 2);
    QCOMPARE(puntos_jugadores[2].puntuacion, 20);

    // No: the open dialog comes; cancelling it changes nothing either.
    en_dialogo([] { pulsar(ui().xpButton_leer_lista); });
    QCOMPARE(harness::edges().messages.size(), 2);
    // No path is queued, so this dialog is cancelled: the players must not be cleared before a
    // file has been chosen.
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    QCOMPARE(num_jugadores, 2);
    QCOMPARE(resultados_guardados, 0);
}

void TestAgnadirJugadores::errores_de_archivo_data()
{
    // Runs before init() and the test body, so it only builds paths: the folder, the pipe and the
    // long file are made in errores_de_archivo().
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QString>("sonido");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("caption");
    QTest::newRow("grabar donde hay una carpeta")
        << "xpButton_guarda_lista" << ruta("carpeta") << "beep"
        << "¡¡Error!!\n\nError en la grabación del archivo.\n" << "Jugadores";
    QTest::newRow("grabar en una carpeta que no existe")
        << "xpButton_guarda_lista" << ruta("no_existe/lista.txt") << "beep"
        << "¡¡Error!!\n\nError en la grabación del archivo.\n" << "Jugadores";
    QTest::newRow("leer un archivo que no existe")
        << "xpButton_agnadir_lista" << ruta("no_existe.txt") << "question"
        << "\n¡¡ ERROR !!\n\nEl fichero de precios y niveles no se ha encontrado.\n" << "Jugadores";
    QTest::newRow("leer algo que no se abre")
        << "xpButton_agnadir_lista" << ruta("carpeta") << "question"
        << "\n¡¡ ERROR !!\n\nError en la lectura del archivo.\n" << "Jugadores";
    // Opens, but every read fails.
    QTest::newRow("error al leer las líneas")
        << "xpButton_agnadir_lista" << "/proc/self/mem" << "question"
        << "\n¡¡ ERROR !!\n\nProblema al leer en fichero.\n" << "jugadores";
    // Only regular files are lists: neither a pipe that waits for a writer nor
    // a device that never ends is read, and no players are cleared for them.
    const std::pair<const char *, const char *> modos[] = {{"añadir", "xpButton_agnadir_lista"},
                                                           {"nueva lista", "xpButton_leer_lista"}};
    // Two buttons by two paths give four rows, named after both, such as "añadir de fifo".
    for (const auto &[modo, boton] : modos) {
        for (const QString &camino : {ruta("fifo"), QStringLiteral("/dev/zero")})
            QTest::addRow("%s de %s", modo, qPrintable(QFileInfo(camino).fileName()))
                << boton << camino << "question" << "\n¡¡ ERROR !!\n\nError en la lectura del archivo.\n"
                << "Jugadores";
    }
    // More bytes before the 49th name than any list of names needs.
    QTest::newRow("nueva lista de un archivo sin fines de línea")
        << "xpButton_leer_lista" << ruta("sin_fin.txt") << "question"
        << "\n¡¡ ERROR !!\n\nProblema al leer en fichero.\n" << "jugadores";
}

void TestAgnadirJugadores::errores_de_archivo()
{
    QFETCH(QString, boton);
    QFETCH(QString, camino);
    QFETCH(QString, sonido);
    QFETCH(QString, texto);
    QFETCH(QString, caption);
    QDir(harness::folder()).mkdir(QStringLiteral("carpeta"));
    // Made once and kept for the later rows, since mkfifo() fails when the name is already there.
    if (!QFileInfo::exists(ruta("fifo")))
        QCOMPARE(mkfifo(QFile::encodeName(ruta("fifo")).constData(), 0600), 0);
    // 1048576 bytes without a line end, so the reader never completes a first name and must stop
    // by itself.
    harness::writeFile(ruta("sin_fin.txt"), QByteArray(1 << 20, 'x'));
    partida(2, 2);
    // Two players with points, taken before the command, so a list cleared before the file proved
    // readable would show.
    const QByteArray antes = jugadores_en_memoria();
    const QString ruta_antes = ruta_lista_jugadores;
    harness::edges().fileAnswers << camino; // then cancel
    QStringList vistos;
    {
        // Opening a pipe can block this thread, and then no timer could run either, so the limit
        // is kept by another thread. The block ends it as soon as the dialog is done.
        const harness::Deadline plazo(10000, QStringLiteral("the file command on ") + camino);
        en_dialogo([&] {
            // The row gives the button by its object name, so one body serves saving, adding and
            // reading a new list.
            pulsar(Form_jugadores_agnadir->findChild<QPushButton *>(boton));
            vistos = lista();
        });
    }
    QCOMPARE(harness::edges().sounds, QStringList{sonido});
    QCOMPARE(harness::edges().messages.size(), 1);
    const MessageRequest error = harness::edges().messages.first();
    QCOMPARE(error.text, texto);
    QCOMPARE(error.caption, caption);
    QCOMPARE(error.icon, MsgIcon::Error);
    // The dialog came again after the message, starting from the path chosen.
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    QCOMPARE(harness::edges().fileDialogs.last().fileName, camino);
    // A path that failed is offered again in the next dialog but is not remembered after
    // cancelling.
    QCOMPARE(ruta_lista_jugadores, ruta_antes);
    QCOMPARE(vistos, (QStringList{"J1", "J2"}));
    QCOMPARE(num_jugadores, 2);
    QCOMPARE(jugadores_en_memoria(), antes);
    // The row that saves onto a folder must not have replaced it with a file.
    QVERIFY(QFileInfo(ruta("carpeta")).isDir());
}

void TestAgnadirJugadores::comando_cierra_el_tablero()
{
    Form_menu->ui.m_2cifras->trigger();
    QVERIFY(Form_multip2->isVisible());
    bool tablero = true;
    // Looked at from inside the dialog: the board has to be gone while the dialog is open, not
    // just afterwards.
    en_dialogo([&] { tablero = Form_multip2->isVisible(); });
    QVERIFY(!tablero);
    QCOMPARE(tipo_cuenta, int32_t(cuenta_ninguna));
}

void TestAgnadirJugadores::f1_abre_tema_523()
{
    en_dialogo([] {
        // An ordinary key comes first, to show that the help topic is already set while nothing
        // has been launched. Only F1 may start the viewer.
        QTest::keyClick(ui().Edit_jugador, Qt::Key_A);
        QCOMPARE(contexto_ayuda, 523);
        QVERIFY(harness::edges().launches.isEmpty());
        QTest::keyClick(ui().Edit_jugador, Qt::Key_F1);
    });
    // The harness joins program and arguments with bars: the viewer, its topic option, the topic
    // number and the help file.
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xchm|-c|523|cifrolia.chm")});
}

CIFROLIA_TEST_MAIN(TestAgnadirJugadores)
#include "test_agnadir_jugadores.moc"
