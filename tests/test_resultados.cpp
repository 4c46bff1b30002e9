// The results window, driven through its controls: the players and their
// records, zeroing one, the date fields stamped into the records, saving,
// "Guardar" and appending with the labels and flags after each, the two
// right-aligned menus, help, and the main window's command that shows it.

#include "support/harness.h"

#include "boards/multip2.h"
#include "platform/codepage.h"
#include "results/Resultados.h"
#include "results/fichero_resultados.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QApplication>
#include <QDir>
#include <climits>

namespace {

// One player's fixture: the name and the part of the result record that these tests set. The array
// index is the counter category, in the order of the window's five label pairs.
struct Jugador
{
    QString nombre;
    // Aggregate order is year, day, month, not day first: {2003, 5, 3} is shown as 05, Mar, 2003.
    // Swapping day and month would still compile.
    TFecha fecha;
    // std::array keeps the fixtures copyable and lets poner() copy with begin() and end(); its
    // size of five must match the record's arrays.
    std::array<int32_t, 5> aciertos;
    std::array<int32_t, 5> fallos;
};

const Jugador ana{QStringLiteral("Ana"), {2003, 5, 3}, {1, 2, 3, 4, 5}, {0, 1, 0, 2, 0}};
// The ñ makes the name travel through the 8-bit text of the record, which a_cero() reads back with
// fromAnsi. The counters add up to 117 right and 15 missed, so neither total can be mistaken for
// Ana's 15 and 3.
const Jugador begona{QStringLiteral("Begoña"), {2010, 12, 11}, {10, 0, 7, 0, 100}, {3, 3, 3, 3, 3}};
// Month 0 stands for no month: the month list then has no selection (index -1). The zero counters
// let a test add its own extreme values.
const Jugador carlos{QStringLiteral("Carlos"), {1999, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};

// Loads the players into the program's globals, as if they had been entered and had already
// played. It writes no window, so call it before Show(), which reads these globals to fill the
// controls. Slots beyond the last player are left as harness::reset() put them.
void poner(const QList<Jugador> &jugadores)
{
    num_jugadores = int32_t(jugadores.size());
    for (int p = 1; p <= num_jugadores; ++p) {
        const Jugador &j = jugadores.at(p - 1);
        poner_nombre_jugador(p, j.nombre);
        // A different score for each player (10, 20, 30), so that a_cero() would notice a score
        // that was cleared or moved.
        puntos_jugadores[p].puntuacion = 10 * p;
        // The two tables are indexed differently: player p has the score in puntos_jugadores[p]
        // but the record in resultados[p - 1]. Player 2 is therefore resultados[1] throughout
        // these tests.
        TResultados_jugador &r = resultados[p - 1];
        r.fecha = j.fecha;
        std::copy(j.aciertos.begin(), j.aciertos.end(), r.aciertos);
        std::copy(j.fallos.begin(), j.fallos.end(), r.fallos);
    }
}

// An absolute path inside the harness folder. It has to be absolute because the tests compare it
// with the path the program remembers after saving.
QString ruta(const QString &nombre)
{
    return QDir(harness::folder()).absoluteFilePath(nombre);
}

// The counters as the window shows them: ten labels, then the two totals.
QStringList contadores_mostrados()
{
    const Ui::TForm_Resultados &ui = Form_Resultados->ui;
    QStringList t;
    // The order fixes the indexes the tests use: 0 to 4 right answers, 5 to 9 misses, 10 the total
    // right, 11 the total missed.
    for (QLabel *l : {ui.Label_aci_tablas, ui.Label_aci_1cifra, ui.Label_aci_2cifras, ui.Label_aci_34cifras,
                      ui.Label_aci_cmental, ui.Label_fal_tablas, ui.Label_fal_1cifra, ui.Label_fal_2cifras,
                      ui.Label_fal_34cifras, ui.Label_fal_cmental, ui.Label_aci_total, ui.Label_fal_total})
        t << l->text();
    return t;
}

// Replaces the text of a field through key events, as a user would, so the field's length limit
// and key handling take part, which setText() would bypass.
void escribir_en(QLineEdit *edit, const QString &texto)
{
    edit->setFocus();
    edit->selectAll();
    // Backspace removes the selection even when the new text is empty; keyClicks() with an empty
    // string sends nothing and would leave the old text in place.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, texto);
}

} // namespace

class TestResultados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    // Qt Test runs this before each test and before each data row, so rows do not inherit players,
    // queued answers or recorded dialogs.
    void init() { harness::reset(); }
    // Runs after each row, also after a failed check, so a window left open by an aborted test
    // does not reach the next one.
    void cleanup()
    {
        QApplication::closeAllWindows();
        Form_Resultados->Close();
        // A wait cursor set by a command and not restored would stay on the whole application;
        // checking here blames the test that left it.
        QVERIFY(!QApplication::overrideCursor());
    }

    void ventana();
    void tres_jugadores_y_el_elegido();
    void lista_vaciada();
    void a_cero_data();
    void a_cero();
    void fecha_en_todos_los_registros_data();
    void fecha_en_todos_los_registros();
    void guardar_antes_de_ningun_archivo();
    void guardar_como_guardar_y_agnadir();
    void agnadir_fallido_no_toca_la_etiqueta();
    void menus_alineados_a_la_derecha_data();
    void menus_alineados_a_la_derecha();
    void f1_abre_tema_522();
    void control_de_resultados_desde_el_menu_data();
    void control_de_resultados_desde_el_menu();
};

void TestResultados::ventana()
{
    TForm_Resultados *f = Form_Resultados;
    QCOMPARE(f->objectName(), QStringLiteral("Form_Resultados"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Control  de  resultados"));
    QCOMPARE(f->clientWidth(), 583);
    QCOMPARE(f->clientHeight(), 328);
    // Without a close box the window is left through its own button, which the modal test further
    // down clicks.
    QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(f->ui.centralwidget->palette().color(QPalette::Window), QColor(198, 226, 255));
    QCOMPARE(f->ui.ComboBox_nombres->geometry(), QRect(73, 20, 238, 21));
    QCOMPARE(f->ui.Panel1->geometry(), QRect(16, 92, 426, 214));
    QCOMPARE(f->ui.Button_cerrar->geometry(), QRect(471, 257, 101, 50));
    QCOMPARE(f->ui.Button_cerrar->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QVERIFY(!f->ui.Button_abrir->isEnabled());
    QCOMPARE(f->ui.Button_guardar->text(), QStringLiteral("<< &Guardar"));
    QCOMPARE(f->ui.Button_imprimir->toolTip(), QStringLiteral("Opciones de impresión"));
    QCOMPARE(f->ui.Button_acero->toolTip(), QStringLiteral("Pone a cero los resultados del jugador seleccionado"));
    QCOMPARE(f->ui.Edit_dia->maxLength(), 2);
    QCOMPARE(f->ui.Edit_agno->maxLength(), 4);
    QCOMPARE(f->ui.ComboBox_meses->maxVisibleItems(), 12);
    QStringList meses;
    // The position in this list is the month number minus one: Mar is index 2 and month 3. A
    // reordered list would store wrong months.
    for (int i = 0; i < f->ui.ComboBox_meses->count(); ++i)
        meses << f->ui.ComboBox_meses->itemText(i);
    QCOMPARE(meses, QStringList({"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"}));

    // Flattens a menu to one string per entry, "name|text", or "-" for a separator, so that a
    // single comparison covers order, names, texts and separators.
    auto opciones = [](const QMenu &m) {
        QStringList t;
        for (QAction *a : m.actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('|') + a->text());
        return t;
    };
    QCOMPARE(opciones(f->PopupMenu_guardar),
             QStringList({QStringLiteral("Guardar1|&Guardar (en último archivo leído o guardado)"), QStringLiteral("-"),
                          QStringLiteral("Aadiralarchivo1|&Añadir a un archivo..."),
                          QStringLiteral("Guardarcomo1|Guar&dar como... (en archivo nuevo)")}));
    QCOMPARE(opciones(f->PopupMenu_imprimir),
             QStringList({QStringLiteral("Imprimirresultadosactuales1|Imprimir resultados actuales"), QStringLiteral("-"),
                          QStringLiteral("Imprimirresultadosdeunarchivo1|Imprimir resultados de un archivo...")}));
    QCOMPARE(f->Guardar1->statusTip(), QStringLiteral("Guarda automáticamente en el último archivo abierto. "
                                                      "Ojo,  escribe sobre los datos que había antes"));
    QCOMPARE(f->Imprimirresultadosdeunarchivo1->statusTip(),
             QStringLiteral("Imprime resultados guardados en un archivo de disco"));
}

// Steps through three players with the keyboard and checks the date and the twelve counters after
// each step. The expected values come straight from the fixtures.
void TestResultados::tres_jugadores_y_el_elegido()
{
    poner({ana, begona, carlos});
    // Two counters of 2147483647 add up to 4294967294, which does not fit a signed 32-bit integer.
    // Carlos's other counters are 0, so the total label must show exactly that sum.
    resultados[2].aciertos[0] = INT32_MAX; // from a file: the totals do not overflow
    resultados[2].aciertos[4] = INT32_MAX;
    Form_Resultados->Show();
    const Ui::TForm_Resultados &ui = Form_Resultados->ui;
    QStringList nombres;
    for (int i = 0; i < ui.ComboBox_nombres->count(); ++i)
        nombres << ui.ComboBox_nombres->itemText(i);
    QCOMPARE(nombres, QStringList({"Ana", "Begoña", "Carlos"}));
    // Showing the window selects the first player, whose record fills the fields without any key
    // press.
    QCOMPARE(ui.ComboBox_nombres->currentIndex(), 0);
    QCOMPARE(ui.Edit_dia->text(), QStringLiteral("05"));
    QCOMPARE(ui.ComboBox_meses->currentText(), QStringLiteral("Mar"));
    QCOMPARE(ui.Edit_agno->text(), QStringLiteral("2003"));
    // Ana: 1+2+3+4+5 = 15 right and 0+1+0+2+0 = 3 missed, the last two entries.
    QCOMPARE(contadores_mostrados(), QStringList({"1", "2", "3", "4", "5", "0", "1", "0", "2", "0", "15", "3"}));

    // The Down key changes the selection as a user does, so the window's own handler loads the
    // next record.
    QTest::keyClick(ui.ComboBox_nombres, Qt::Key_Down);
    QCOMPARE(ui.Edit_dia->text(), QStringLiteral("12"));
    QCOMPARE(ui.ComboBox_meses->currentText(), QStringLiteral("Nov"));
    QCOMPARE(ui.Edit_agno->text(), QStringLiteral("2010"));
    // Begoña: 10+0+7+0+100 = 117 right and five times 3 = 15 missed.
    QCOMPARE(contadores_mostrados(), QStringList({"10", "0", "7", "0", "100", "3", "3", "3", "3", "3", "117", "15"}));

    QTest::keyClick(ui.ComboBox_nombres, Qt::Key_Down);
    // Day 1 is shown with two digits, padded with a zero.
    QCOMPARE(ui.Edit_dia->text(), QStringLiteral("01"));
    // Month 0 must clear the month selection; keeping Nov from the previous player would put that
    // month into the records when they are saved.
    QCOMPARE(ui.ComboBox_meses->currentIndex(), -1);
    QCOMPARE(contadores_mostrados().at(10), QStringLiteral("4294967294"));
}

// Emptied at the next showing, the list reports no selection: nothing is
// read for it, and the first record is shown.
void TestResultados::lista_vaciada()
{
    poner({ana, begona});
    Form_Resultados->Show();
    // Moves to Begoña first, so that the 05 and the 1 expected at the end can come only from
    // loading Ana's record again, not from text left over.
    QTest::keyClick(Form_Resultados->ui.ComboBox_nombres, Qt::Key_Down);
    Form_Resultados->Close();
    // Only the count goes to 0; the two records stay in memory, which is why there is still a
    // first record to show.
    num_jugadores = 0;
    Form_Resultados->Show();
    QCOMPARE(Form_Resultados->ui.ComboBox_nombres->count(), 0);
    QCOMPARE(Form_Resultados->ui.ComboBox_nombres->currentIndex(), -1);
    QCOMPARE(Form_Resultados->ui.Edit_dia->text(), QStringLiteral("05"));
    QCOMPARE(contadores_mostrados().at(0), QStringLiteral("1"));
}

// The third row has no players: a confirmed Yes must then change nothing, because no player is
// selected.
void TestResultados::a_cero_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<int>("jugadores");
    QTest::newRow("Sí pone a cero al segundo") << int(idYes) << 3;
    QTest::newRow("No deja todo") << int(idNo) << 3;
    QTest::newRow("lista vacía: Sí no cambia nada") << int(idYes) << 0;
}

// Zeroes the second player after the question is answered. It compares raw copies of both tables
// from before and after, so a change in an unrelated slot also fails.
void TestResultados::a_cero()
{
    QFETCH(int, respuesta);
    QFETCH(int, jugadores);
    poner({ana, begona, carlos});
    // Overrides the count set by poner(): in the row with 0 players the list is empty while three
    // records are still loaded and could be damaged.
    num_jugadores = jugadores;
    Form_Resultados->Show();
    if (jugadores > 0)
        QTest::keyClick(Form_Resultados->ui.ComboBox_nombres, Qt::Key_Down);
    // The constructor with a size copies the bytes, so this snapshot does not follow later changes
    // to the table. It covers the whole array, including slots without a player.
    const QByteArray antes(reinterpret_cast<const char *>(resultados), sizeof resultados);
    const QByteArray puntos_antes(reinterpret_cast<const char *>(puntos_jugadores), sizeof puntos_jugadores);
    const QStringList mostrados = contadores_mostrados();
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    harness::edges().answers << MsgAnswer(respuesta);
    QTest::mouseClick(Form_Resultados->ui.Button_acero, Qt::LeftButton);

    const harness::Edges &e = harness::edges();
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.messages.at(0).text,
             QStringLiteral("¡¡ Atención !!\n\n¿Estas seguro que deseas borrar los resultados del jugador actual\n"
                            "y ponerlos a cero?\n\n"));
    QCOMPARE(e.messages.at(0).caption, titulo_programa);
    QCOMPARE(e.messages.at(0).icon, MsgIcon::Question);
    QCOMPARE(e.messages.at(0).buttons, MsgButtons::YesNo);
    QCOMPARE(e.messages.at(0).defaultAnswer, idYes);
    QVERIFY(e.sounds.isEmpty());
    // Zeroing touches the results, never the scores, whichever answer was given.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(puntos_jugadores), sizeof puntos_jugadores), puntos_antes);

    // No, or no selected player: records and labels are as before, and resultados_guardados keeps
    // its 1, so there is nothing new to save.
    if (respuesta == idNo || jugadores == 0) {
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(resultados), sizeof resultados), antes);
        QCOMPARE(contadores_mostrados(), mostrados);
        QCOMPARE(resultados_guardados, 1);
        return;
    }
    const TResultados_jugador &r = resultados[1];
    // The size bounds the read of this fixed-length field. Name and date survive the zeroing; the
    // counters alone are cleared.
    QCOMPARE(fromAnsi(r.nombre, sizeof r.nombre), QStringLiteral("Begoña"));
    QCOMPARE(r.fecha.agno, 2010);
    QCOMPARE(r.fecha.dia, 12);
    QCOMPARE(r.fecha.mes, 11);
    for (int k = 0; k < 5; ++k)
        QVERIFY(r.aciertos[k] == 0 && r.fallos[k] == 0);
    // Ana's last counter is still 5, so the neighbouring record was not reached.
    QCOMPARE(resultados[0].aciertos[4], 5);
    // 0 marks results not yet saved: zeroing is a change the user may want to write to disk.
    QCOMPARE(resultados_guardados, 0);
    QCOMPARE(contadores_mostrados(), QStringList(12, QStringLiteral("0")));
}

// mes_mostrado is the month stored in the first record, 0 for none, and tecla_mes the key sent to
// the month list, 0 for no key.
void TestResultados::fecha_en_todos_los_registros_data()
{
    QTest::addColumn<int>("mes_mostrado");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<int>("tecla_mes");
    QTest::addColumn<QString>("agno");
    QTest::addColumn<int>("dia_esperado");
    QTest::addColumn<int>("mes_esperado");
    QTest::addColumn<int>("agno_esperado");
    // From Mar the Up key gives Feb, month 2. An empty day becomes 15.
    QTest::newRow("día vacío, Feb") << 3 << "" << int(Qt::Key_Up) << "2005" << 15 << 2 << 2005;
    // With no month selected, month 0 is stamped. An empty year becomes 1999, while the single
    // digit 7 is taken as day 7.
    QTest::newRow("sin mes, año vacío") << 0 << "7" << 0 << "" << 7 << 0 << 1999;
    // Text that is no number counts like an empty field: day 15 and year 1999. End jumps to the
    // last month, 12.
    QTest::newRow("textos que no son números") << 3 << "x" << int(Qt::Key_End) << "abcd" << 15 << 12 << 1999;
    // Values that are numbers pass unchanged, even 31 February and year 0, so the defaults apply
    // to missing numbers and not to odd dates.
    QTest::newRow("lo escrito, sin más comprobación") << 3 << "31" << int(Qt::Key_Up) << "0" << 31 << 2 << 0;
}

// Stamped before the save dialog, and kept when it is cancelled.
void TestResultados::fecha_en_todos_los_registros()
{
    QFETCH(int, mes_mostrado);
    QFETCH(QString, dia);
    QFETCH(int, tecla_mes);
    QFETCH(QString, agno);
    QFETCH(int, dia_esperado);
    QFETCH(int, mes_esperado);
    QFETCH(int, agno_esperado);
    poner({ana, begona, carlos});
    // Set before Show() and in the first record, because that is the one the window opens on.
    resultados[0].fecha.mes = int8_t(mes_mostrado);
    Form_Resultados->Show();
    const Ui::TForm_Resultados &ui = Form_Resultados->ui;
    // Typed after Show(), which fills the fields from the record and would overwrite anything
    // entered earlier.
    escribir_en(ui.Edit_dia, dia);
    escribir_en(ui.Edit_agno, agno);
    if (tecla_mes)
        QTest::keyClick(ui.ComboBox_meses, Qt::Key(tecla_mes));
    const harness::ResultFlags antes = harness::resultFlags();
    // No file answer is queued, so the harness cancels the dialog; the records are examined after
    // an append that wrote nothing.
    Form_Resultados->Aadiralarchivo1->trigger();

    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    QCOMPARE(harness::edges().fileDialogs.at(0).title, QStringLiteral("Guardar archivo de Resultados"));
    QCOMPARE(harness::edges().fileDialogs.at(0).fileName, harness::folder() + QStringLiteral("/resultad/*.rmt"));
    // One date on screen goes into the records of all three players, although only the first is
    // displayed.
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(int(resultados[p].fecha.dia), dia_esperado);
        QCOMPARE(int(resultados[p].fecha.mes), mes_esperado);
        QCOMPARE(resultados[p].fecha.agno, agno_esperado);
    }
    QCOMPARE(resultados[3].fecha.agno, 0); // only the players'
    // A cancelled dialog must leave the saved state and the remembered file alone.
    QCOMPARE(harness::resultFlags(), antes);
    QVERIFY(!ui.Label_archivo->isVisible());
}

// "Guardar" needs a file from an earlier operation. With none it explains this and stops, without
// falling back to a file dialog.
void TestResultados::guardar_antes_de_ningun_archivo()
{
    poner({ana});
    Form_Resultados->Show();
    const harness::ResultFlags antes = harness::resultFlags();
    Form_Resultados->Guardar1->trigger();
    const harness::Edges &e = harness::edges();
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.messages.at(0).text,
             QStringLiteral("Opción no disponible.\n\nNo se ha leído ningún archivo\no\nla última operación de lectura "
                            "o grabación de resultados\nno se completó o falló.\n\nUsa la opción 'Guardar como...'."));
    QCOMPARE(e.messages.at(0).caption, titulo_programa);
    QCOMPARE(e.messages.at(0).icon, MsgIcon::Error);
    QCOMPARE(e.sounds, QStringList{QStringLiteral("beep")});
    QVERIFY(e.fileDialogs.isEmpty());
    QCOMPARE(harness::resultFlags(), antes);
}

// One story in four steps, each relying on the previous one: save as, save again, append to the
// same file, append to another. The remembered path must stay that of the file saved last.
void TestResultados::guardar_como_guardar_y_agnadir()
{
    poner({ana, begona, carlos});
    // Starts as unsaved, so that the flag can be seen to change when the file is written.
    resultados_guardados = 0;
    Form_Resultados->Show();
    QLabel *etiqueta = Form_Resultados->ui.Label_archivo;
    const QString res1 = ruta(QStringLiteral("RES1.RMT"));

    harness::edges().fileAnswers << res1;
    Form_Resultados->Guardarcomo1->trigger();
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    QCOMPARE(harness::edges().fileDialogs.at(0).fileName, harness::folder() + QStringLiteral("/resultad/*.rmt"));
    QCOMPARE(etiqueta->text(), QStringLiteral("Jugadores del archivo: 'RES1.RMT'"));
    QVERIFY(etiqueta->isVisible());
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, res1}));
    // Three players give four records of 72 bytes: one leading record, then one per player.
    QCOMPARE(harness::readFile(res1).size(), 72 * 4);
    QCOMPARE(QDir::currentPath(), harness::folder());

    // "Guardar" writes the same file again, without a dialog, leaving the label.
    resultados[0].aciertos[0] = 99;
    // Marked unsaved again, otherwise the check after "Guardar" would pass on the value left by
    // the first save.
    resultados_guardados = 0;
    Form_Resultados->Guardar1->trigger();
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    QVERIFY(harness::edges().messages.isEmpty());
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, res1}));
    // Skips the leading record (72) and 32 bytes of the first player's record to reach the first
    // counter. 99 is 0x63, stored low byte first. The explicit length 4 is needed because the
    // literal contains zero bytes.
    QCOMPARE(harness::readFile(res1).mid(72 + 32, 4), QByteArray("\x63\0\0\0", 4));
    QCOMPARE(etiqueta->text(), QStringLiteral("Jugadores del archivo: 'RES1.RMT'"));

    // Appending names its file in the label, but "Guardar" keeps the file saved last.
    resultados_guardados = 0;
    // The answers are consumed one per dialog, so a new one is queued for every command that opens
    // it.
    harness::edges().fileAnswers << res1;
    Form_Resultados->Aadiralarchivo1->trigger();
    QCOMPARE(etiqueta->text(), QStringLiteral("Del archivo : 'RES1.RMT'"));
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, res1}));
    // Appending adds the three players to the four records present, 4 + 3 = 7; no second leading
    // record is written.
    QCOMPARE(harness::readFile(res1).size(), 72 * 7);

    const QString otro = ruta(QStringLiteral("otro.rmt"));
    harness::edges().fileAnswers << otro;
    Form_Resultados->Aadiralarchivo1->trigger();
    QCOMPARE(etiqueta->text(), QStringLiteral("Del archivo : 'otro.rmt'"));
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, res1}));
    // Appending to a file that does not exist yet creates it with its leading record, hence 4 and
    // not 3.
    QCOMPARE(harness::readFile(otro).size(), 72 * 4);
    Form_Resultados->Guardar1->trigger();
    // "Guardar" rewrites RES1.RMT from the start: its 7 records become 4 again, and the players
    // appended earlier are gone.
    QCOMPARE(harness::readFile(res1).size(), 72 * 4);
}

// A file with foreign content must be refused without changing the label or the saved state.
void TestResultados::agnadir_fallido_no_toca_la_etiqueta()
{
    poner({ana});
    resultados_guardados = 0;
    Form_Resultados->Show();
    const QString ajeno = ruta(QStringLiteral("ajeno.rmt"));
    QFile f(ajeno);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Exactly one record long, so the length alone does not give it away; the content has to be
    // examined.
    f.write(QByteArray(72, 'x'));
    // Closed before the command runs, so that the bytes are on disk when the program reads them.
    f.close();
    harness::edges().fileAnswers << ajeno; // refused, then the dialog is cancelled
    Form_Resultados->Aadiralarchivo1->trigger();
    // The refusal opens the dialog a second time. The answer queue is empty by then, which ends
    // the command as a cancel.
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    QVERIFY(!Form_Resultados->ui.Label_archivo->isVisible());
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{0, 0, QString()}));
}

void TestResultados::menus_alineados_a_la_derecha_data()
{
    QTest::addColumn<bool>("imprimir");
    QTest::newRow("<< Guardar") << false;
    QTest::newRow("<< Imprimir") << true;
}

// The menu opens leftwards from the button's top left corner, and its items
// run their commands.
void TestResultados::menus_alineados_a_la_derecha()
{
    QFETCH(bool, imprimir);
    poner({ana});
    Form_Resultados->Show();
    QPushButton *boton = imprimir ? Form_Resultados->ui.Button_imprimir : Form_Resultados->ui.Button_guardar;
    QMenu *menu = imprimir ? &Form_Resultados->PopupMenu_imprimir : &Form_Resultados->PopupMenu_guardar;
    QTest::mouseClick(boton, Qt::LeftButton);
    // The menu may appear only after events are processed, so the test waits for it before
    // measuring.
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    const QPoint esquina = boton->mapToGlobal(QPoint(0, 0));
    // QRect::right() is left + width - 1, the last pixel inside. Adding 1 gives the edge that must
    // touch the button's left side.
    QCOMPARE(menu->geometry().right() + 1, esquina.x());
    QCOMPARE(menu->geometry().top(), esquina.y());

    QAction *primera = menu->actions().first();
    // Clicks the first entry at its place in the menu, so the test covers the connection from menu
    // to command, not just the action.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(primera).center());
    QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    if (imprimir) {
        QCOMPARE(harness::edges().printDialogs, 1); // cancelled
    } else {
        // No file has been saved in this test, so "Guardar" reports that it is not available; that
        // message proves the command ran.
        QCOMPARE(harness::edges().messages.size(), 1);
        QVERIFY(harness::edges().messages.at(0).text.startsWith(QStringLiteral("Opción no disponible.")));
    }
}

void TestResultados::f1_abre_tema_522()
{
    Form_Resultados->Show();
    // Key events and focus depend on the active window, which a test run does not set by itself.
    QApplication::setActiveWindow(Form_Resultados);
    Form_Resultados->ui.Edit_agno->setFocus();
    // An ordinary key first: it starts no help, but the help topic is already that of this window
    // before F1 is pressed.
    QTest::keyClick(Form_Resultados->ui.Edit_agno, Qt::Key_1);
    QCOMPARE(contexto_ayuda, 522);
    QVERIFY(harness::edges().launches.isEmpty());
    QTest::keyClick(Form_Resultados->ui.Edit_agno, Qt::Key_F1);
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xchm|-c|522|cifrolia.chm")});
}

// The main window's command: the open board closes and the window is shown
// modally, with the main animation stopped unless the closing board started
// it again; the animation runs once the window is closed.
void TestResultados::control_de_resultados_desde_el_menu_data()
{
    QTest::addColumn<bool>("con_tablero");
    QTest::newRow("sin tablero abierto") << false;
    QTest::newRow("con un tablero abierto") << true;
}

void TestResultados::control_de_resultados_desde_el_menu()
{
    QFETCH(bool, con_tablero);
    poner({ana, begona});
    if (con_tablero)
        Form_menu->m_2cifrasClick();
    // Turned on beforehand, otherwise a stopped animation inside the modal window would prove
    // nothing.
    Form_menu->ui.GIFImage1->setAnimate(true);
    // Initial values that fail the test if the callback never runs: modal_visto stays false, and
    // animada stays true, which is wrong for the row without a board.
    bool modal_visto = false, animada = true;
    // Registered before the command, because trigger() does not return until the modal window
    // closes, and it is this callback that closes it.
    harness::onNextModal([&](QWidget *modal) {
        // Evaluated while the window is open: the board is already hidden, no exercise is current,
        // and both players are listed.
        modal_visto = modal == Form_Resultados && tipo_cuenta == cuenta_ninguna && !Form_multip2->isVisible()
                   && Form_Resultados->ui.ComboBox_nombres->count() == 2;
        animada = Form_menu->ui.GIFImage1->animate();
        QTest::mouseClick(Form_Resultados->ui.Button_cerrar, Qt::LeftButton);
    });
    Form_menu->ui.Controlderesultados1->trigger();
    QVERIFY(modal_visto);
    QCOMPARE(animada, con_tablero);
    QVERIFY(!Form_Resultados->isVisible());
    QVERIFY(Form_menu->ui.GIFImage1->animate());
    // Leaves the main animation stopped for whatever runs next.
    Form_menu->ui.GIFImage1->setAnimate(false);
}

CIFROLIA_TEST_MAIN(TestResultados)
#include "test_resultados.moc"
