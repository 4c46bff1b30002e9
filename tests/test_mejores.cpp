// The ten best: the scores file read and written byte for byte, the current
// players merged into it, and the window shown by its menu command.

#include "support/harness.h"

#include "boards/multip2.h"
#include "platform/codepage.h"
#include "shell/comun.h"
#include "shell/menu.h"
#include "shell/puntos.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <sys/stat.h>

namespace {

// A name with its points. The same type describes the lines put into the scores file and the
// players of the current game, so a test can write both in the same way.
struct Linea
{
    QString nombre;
    int puntos;
};
using Lista = QList<Linea>;

QString ruta_puntos()
{
    return QDir(harness::folder()).absoluteFilePath(QStringLiteral("puntos.mtp"));
}

// One 24-byte record: the name in the OEM code page, NUL-padded, then the points.
QByteArray registro(const QString &nombre, int32_t puntos)
{
    // Zeroed first, so that the bytes after a short name are NUL in the record.
    char campo[20] = {};
    toAnsi(nombre, campo, sizeof campo);
    // The conversion takes two steps because the program's own strings are in the Windows code
    // page: ñ is first 0xF1 and then becomes 0xA4 here, in place.
    ansiToOem(campo, sizeof campo);
    QByteArray r(campo, sizeof campo);
    char le[4];
    // The byte order is fixed, whatever the machine: 9 points give 09 00 00 00.
    qToLittleEndian(puntos, le);
    return r + QByteArray(le, 4);
}

// The ten lines as the scores file holds them; missing lines are empty.
QByteArray fichero(const Lista &lineas)
{
    // The result is always 240 bytes, ten records of 24. Lines are written in the order given,
    // without sorting, and those past the tenth are left out.
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += i < lineas.size() ? registro(lineas[i].nombre, lineas[i].puntos) : registro(QString(), 0);
    return bytes;
}

void jugadores(const Lista &lista)
{
    // Fills players 1 to n from a list that starts at 0. The group's points in entry 0 are left
    // alone, so a test that needs them sets them itself.
    num_jugadores = lista.size();
    for (int p = 1; p <= lista.size(); ++p) {
        poner_nombre_jugador(p, lista[p - 1].nombre);
        puntos_jugadores[p].puntuacion = lista[p - 1].puntos;
    }
}

// Opens the ten best from the menu; once the blind has opened, accion runs
// (clicks, keys), then "Cerrar".
void ver_mejores(std::function<void()> accion = {})
{
    // Must be registered before the trigger, which does not return until the window is closed. For
    // the same reason the actions passed in may capture a test's local variables by reference.
    harness::onNextModal([accion](QWidget *modal) {
        struct Cerrar
        {
            // Runs at the end of the lambda and also when a check fails and returns early, so the
            // window is closed in both cases. If accion has closed it already, there is nothing to
            // click.
            ~Cerrar()
            {
                if (Form_puntos->isVisible())
                    QTest::mouseClick(Form_puntos->ui.Button_cerrar, Qt::LeftButton);
            }
        } cerrar;
        QCOMPARE(modal, static_cast<QWidget *>(Form_puntos));
        // Waits for the window to finish growing, so that accion clicks on buttons that are
        // already in view.
        QTRY_VERIFY(Form_puntos->height() >= persiana_puntos.alto);
        if (accion)
            accion();
    });
    Form_menu->ui.Los10mejoresjugadores1->trigger();
    QVERIFY(!Form_puntos->isVisible());
}

QStringList nombres_vistos()
{
    // Closing the window leaves its labels as they were, so the tests call this after ver_mejores
    // has returned.
    QStringList n;
    for (QLabel *l : Form_puntos->nombres)
        n << l->text();
    return n;
}

QStringList puntos_vistos()
{
    QStringList n;
    for (QLabel *l : Form_puntos->puntos)
        n << l->text();
    return n;
}

// The rows shown in red, bold and underlined (1-based).
QList<int> filas_nuevas()
{
    // A row is either fully marked or fully plain. One that mixes both styles ends the search with
    // -1 or -2, which are never row numbers, so the comparison in the test fails and shows which
    // kind of mix it was.
    QList<int> filas;
    for (int i = 0; i < 10; ++i) {
        const QLabel *nombre = Form_puntos->nombres[i];
        const QLabel *puntos = Form_puntos->puntos[i];
        const QColor color = nombre->palette().color(QPalette::WindowText);
        const bool roja = color == QColor(0xFF, 0, 0);
        if (roja) {
            filas << i + 1;
            // A red name must also be bold and underlined, with its points in red; otherwise the
            // answer is -1.
            if (!nombre->font().bold() || !nombre->font().underline()
                || puntos->palette().color(QPalette::WindowText) != QColor(0xFF, 0, 0))
                return {-1};
        } else if (color != QColor(0, 0, 0) || nombre->font().bold() || nombre->font().underline()
                   || puntos->palette().color(QPalette::WindowText) != QColor(0, 0, 0xFF)) {
            // A plain row has a black name, neither bold nor underlined, and blue points. Anything
            // else gives -2.
            return {-2};
        }
    }
    return filas;
}

} // namespace

// Needed for lists of this type to be used as a data column and read back with QFETCH.
Q_DECLARE_METATYPE(Lista)

class TestMejores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init()
    {
        harness::reset();
        borrar_puntos();
        // The path may hold a file or, after no_se_puede_grabar, a folder. QFile::remove does not
        // delete a folder, so rmdir follows; whichever call does not apply simply fails.
        QFile::remove(ruta_puntos());
        QDir(harness::folder()).rmdir(QStringLiteral("puntos.mtp"));
    }

    void ventana();
    void mezcla_data();
    void mezcla();
    void guardar_cerrar_y_volver();
    void enie_en_oem();
    void archivo_corto_data();
    void archivo_corto();
    void no_se_puede_grabar();
    void grabar_en_carpeta_sin_escritura();
    void grabar_sobre_fifo_en_carpeta_sin_escritura();
    void comando_desde_la_carpeta_inicial();
    void f1_abre_tema_503();
};

void TestMejores::ventana()
{
    const Ui::TForm_puntos &ui = Form_puntos->ui;
    QCOMPARE(Form_puntos->windowTitle(), QStringLiteral("Control de puntuaciones"));
    QCOMPARE(ui.Label_titulo->text(), QStringLiteral("Los  10  mejores"));
    QCOMPARE(ui.Label_sombra->text(), ui.Label_titulo->text());
    // The navy heading over its white shadow, one pixel up and left of it.
    QCOMPARE(ui.Label_sombra->geometry(), ui.Label_titulo->geometry().translated(1, 1));
    QCOMPARE(ui.Label_titulo->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(ui.Label_sombra->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // Among sibling widgets the later one is drawn on top, so the shadow has to come first in the
    // list of children.
    QVERIFY(ui.centralwidget->children().indexOf(ui.Label_sombra)
            < ui.centralwidget->children().indexOf(ui.Label_titulo));
    QVERIFY(ui.Label_titulo->font().bold() && ui.Label_titulo->font().underline());
    QCOMPARE(ui.Label_nombres->text(), QStringLiteral("Nombres de jugadores/as: "));
    QCOMPARE(ui.Label_puntos->text(), QStringLiteral("Puntos: "));
    QCOMPARE(ui.Button_guardar->text(), QStringLiteral("&Guardar lista"));
    QCOMPARE(ui.Button_guardar->toolTip(), QStringLiteral("Guarda la lista actual para futuras ocasiones"));
    QCOMPARE(ui.Button_cerrar->text(), QStringLiteral("&Cerrar"));
    QCOMPARE(Form_puntos->Timer_persiana.interval(), 100);
    QVERIFY(Form_puntos->keyPreview());
    QVERIFY(!(Form_puntos->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(persiana_puntos.ancho, 552);
    QCOMPARE(persiana_puntos.alto, 372);
    QCOMPARE(directorio_puntos, QString());
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(Form_puntos->nombres[i]->objectName(), QStringLiteral("Label_j%1").arg(i + 1));
        QCOMPARE(Form_puntos->puntos[i]->objectName(), QStringLiteral("Label_p%1").arg(i + 1));
        // Rows are 25 pixels apart, which puts the tenth 225 below the first.
        QCOMPARE(Form_puntos->nombres[i]->y(), Form_puntos->nombres[0]->y() + 25 * i);
        QCOMPARE(Form_puntos->puntos[i]->y(), Form_puntos->nombres[i]->y());
        QVERIFY(Form_puntos->puntos[i]->font().bold());
        QVERIFY(Form_puntos->nombres[i]->alignment() & Qt::AlignRight);
        QVERIFY(Form_puntos->puntos[i]->alignment() & Qt::AlignRight);
    }
}

void TestMejores::mezcla_data()
{
    // The columns guardados, en_juego and grupo are the input: the file's lines, the players and
    // the group's points. The others are what the window must show, which rows are marked, and
    // whether the list can be saved.
    QTest::addColumn<bool>("con_fichero");
    QTest::addColumn<Lista>("guardados");
    QTest::addColumn<Lista>("en_juego");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<QStringList>("puntos");
    QTest::addColumn<QList<int>>("nuevas");
    QTest::addColumn<bool>("guardar");

    // Eight empty lines complete the two names of the first case to ten; the other cases trim or
    // extend them as needed.
    const QStringList vacios(8, QString());
    const QStringList ceros(8, QStringLiteral("0"));
    // Players with equal points keep their playing order, and a group with 0 points does not
    // displace an empty line.
    QTest::newRow("sin archivo, dos a 12, grupo a 0")
        << false << Lista{} << Lista{{"Ana", 12}, {"Bea", 12}} << 0
        << QStringList{"Ana", "Bea"} + vacios << QStringList{"12", "12"} + ceros << QList<int>{1, 2} << true;

    const Lista diez{{"L1", 50}, {"L2", 40}, {"L3", 40}, {"L4", 30}, {"L5", 20},
                     {"L6", 10}, {"L7", 5},  {"L8", 5},  {"L9", 5},  {"L10", 5}};
    // A newcomer goes below the lines with the same points: 40 lands under L2 and L3, in row 4.
    // The lines below move down one and L10 drops off.
    QTest::newRow("un 40 entra en la fila 4")
        << true << diez << Lista{{"Nuevo", 40}} << 0
        << QStringList{"L1", "L2", "L3", "Nuevo", "L4", "L5", "L6", "L7", "L8", "L9"}
        << QStringList{"50", "40", "40", "40", "30", "20", "10", "5", "5", "5"} << QList<int>{4} << true;

    // With a single player the group's 100 points are ignored, as the group enters only when there
    // are several players.
    QTest::newRow("un jugador: el grupo no se ofrece")
        << false << Lista{} << Lista{{"Solo", 3}} << 100
        << QStringList{"Solo"} + vacios + QStringList{QString()} << QStringList{"3"} + ceros + QStringList{"0"}
        << QList<int>{1} << true;

    // The players are given as 5 and 7 but listed as 7 and 5, below the group's 100. The three
    // names plus seven empty lines make ten.
    QTest::newRow("el grupo antes que los jugadores")
        << false << Lista{} << Lista{{"Uno", 5}, {"Dos", 7}} << 100
        << QStringList{"Grupo sin nombre", "Dos", "Uno"} + vacios.mid(1)
        << QStringList{"100", "7", "5"} + ceros.mid(1) << QList<int>{1, 2, 3} << true;

    // Empty lines count as 0 points, so -7 beats none of them. Nothing enters, and the save button
    // stays disabled.
    QTest::newRow("negativo no entra entre ceros")
        << false << Lista{} << Lista{{"Menos", -7}} << 0
        << QStringList(10, QString()) << QStringList(10, QStringLiteral("0")) << QList<int>{} << false;

    const Lista negativos{{"N1", 3}, {"N2", 2}, {"N3", 1}, {"N4", 0}, {"N5", -1},
                          {"N6", -2}, {"N7", -3}, {"N8", -4}, {"N9", -5}, {"N10", -10}};
    // In a full list a negative score can still enter: -7 beats the tenth line's -10 but not the
    // -5 above it, so it takes row 10.
    QTest::newRow("negativo que supera al décimo")
        << true << negativos << Lista{{"Menos", -7}} << 0
        << QStringList{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "Menos"}
        << QStringList{"3", "2", "1", "0", "-1", "-2", "-3", "-4", "-5", "-7"} << QList<int>{10} << true;

    // To enter, a score must be higher than the tenth. Here "Poco" only equals its 5 points and
    // stays out.
    QTest::newRow("nadie supera al décimo")
        << true << diez << Lista{{"Poco", 5}, {"Menos", 2}} << 0
        << QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"}
        << QStringList{"50", "40", "40", "30", "20", "10", "5", "5", "5", "5"} << QList<int>{} << false;
}

void TestMejores::mezcla()
{
    QFETCH(bool, con_fichero);
    QFETCH(Lista, guardados);
    QFETCH(Lista, en_juego);
    QFETCH(int, grupo);
    QFETCH(QStringList, nombres);
    QFETCH(QStringList, puntos);
    QFETCH(QList<int>, nuevas);
    QFETCH(bool, guardar);
    if (con_fichero)
        harness::writeFile(ruta_puntos(), fichero(guardados));
    jugadores(en_juego);
    puntos_jugadores[0].puntuacion = grupo;
    // Starts as the opposite of what is expected, so the test also fails if the action never ran.
    bool habilitado = !guardar;
    ver_mejores([&] { habilitado = Form_puntos->ui.Button_guardar->isEnabled(); });
    QCOMPARE(nombres_vistos(), nombres);
    QCOMPARE(puntos_vistos(), puntos);
    QCOMPARE(filas_nuevas(), nuevas);
    QCOMPARE(habilitado, guardar);
    // Showing alone writes nothing.
    QCOMPARE(QFile::exists(ruta_puntos()), con_fichero);
}

void TestMejores::guardar_cerrar_y_volver()
{
    jugadores({{"Ana", 12}, {"Bea", 12}});
    // Starts as true, so that only a real reading of the disabled button lets the check below
    // pass.
    bool tras_guardar = true;
    QList<int> marcas;
    ver_mejores([&] {
        QTest::mouseClick(Form_puntos->ui.Button_guardar, Qt::LeftButton);
        tras_guardar = Form_puntos->ui.Button_guardar->isEnabled();
        marcas = filas_nuevas(); // saving does not clear the marks
    });
    QVERIFY(!tras_guardar);
    // The extra parentheses keep the comma inside the braces from being taken as a separator
    // between macro arguments.
    QCOMPARE(marcas, (QList<int>{1, 2}));
    QCOMPARE(harness::readFile(ruta_puntos()), fichero({{"Ana", 12}, {"Bea", 12}}));
    QCOMPARE(harness::readFile(ruta_puntos()).size(), 240);
    QVERIFY(harness::edges().messages.isEmpty());

    // Shown again with the same points: the players enter again below their
    // saved copies, and the list can be saved again.
    bool habilitado = false;
    ver_mejores([&] { habilitado = Form_puntos->ui.Button_guardar->isEnabled(); });
    // The file already holds both at 12, and equal scores go below, so the current players take
    // rows 3 and 4.
    QCOMPARE(nombres_vistos().mid(0, 5), (QStringList{"Ana", "Bea", "Ana", "Bea", ""}));
    QCOMPARE(filas_nuevas(), (QList<int>{3, 4}));
    QVERIFY(habilitado);
    // Not saved: the file is as it was, and the next showing rebuilds from it.
    QCOMPARE(harness::readFile(ruta_puntos()), fichero({{"Ana", 12}, {"Bea", 12}}));
}

void TestMejores::enie_en_oem()
{
    harness::writeFile(ruta_puntos(), fichero({{"Iñigo", 30}}));
    // The byte at position 1 is the second letter of the first name. This confirms that the test
    // file itself is in the OEM code page before anything is read from it.
    QCOMPARE(harness::readFile(ruta_puntos()).mid(1, 1), QByteArray("\xA4")); // ñ in CP850
    jugadores({{"Begoña", 9}});
    ver_mejores([] { QTest::mouseClick(Form_puntos->ui.Button_guardar, Qt::LeftButton); });
    QCOMPARE(nombres_vistos().mid(0, 2), (QStringList{"Iñigo", "Begoña"}));
    const QByteArray bytes = harness::readFile(ruta_puntos());
    // The second record starts at byte 24: six bytes of name, 14 NULs to fill the field of 20,
    // then the points. The lengths are spelled out because a plain C string would end at its first
    // NUL.
    QCOMPARE(bytes.mid(24, 24), QByteArray("Bego\xA4" "a", 6) + QByteArray(14, '\0') + QByteArray("\x09\0\0\0", 4));
    // Saving must convert a copy. If the list in memory were converted too, its names would be
    // shown with wrong letters afterwards.
    QCOMPARE(fromAnsi(mejores[1].nombre, 20), QStringLiteral("Begoña")); // the list itself stays CP1252

    num_jugadores = 1;
    // With 0 points the player cannot beat an empty line, so what is shown now comes from the file
    // alone.
    puntos_jugadores[1].puntuacion = 0;
    ver_mejores();
    QCOMPARE(nombres_vistos().mid(0, 3), (QStringList{"Iñigo", "Begoña", ""}));
    QCOMPARE(puntos_vistos().mid(0, 2), (QStringList{"30", "9"}));
}

void TestMejores::archivo_corto_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<QStringList>("puntos");
    // Three whole records, 72 bytes, serve as the sound beginning for the cases cut short below.
    const QByteArray tres = registro("A", 3) + registro("B", 2) + registro("C", 1);
    const QStringList vacios(7, QString());
    const QStringList ceros(7, QStringLiteral("0"));
    QTest::newRow("vacío") << QByteArray() << QStringList(10, QString()) << QStringList(10, QStringLiteral("0"));
    QTest::newRow("tres enteros") << tres << QStringList{"A", "B", "C"} + vacios << QStringList{"3", "2", "1"} + ceros;
    // The record cut short is an empty line, like the ones after it.
    QTest::newRow("cuarto cortado en el nombre")
        << tres + QByteArray("Corto", 5) << QStringList{"A", "B", "C"} + vacios << QStringList{"3", "2", "1"} + ceros;
    // The name is complete, but only two of the four bytes of the points are there. The record is
    // dropped whole, so neither "D" nor a part of 77 is shown.
    QTest::newRow("cuarto cortado en los puntos")
        << tres + registro("D", 77).left(22) << QStringList{"A", "B", "C"} + vacios
        << QStringList{"3", "2", "1"} + ceros;
    // One byte less than a full file. Only the tenth record is affected, and since that was empty
    // the window looks the same.
    QTest::newRow("239 bytes") << fichero({{"A", 3}, {"B", 2}, {"C", 1}}).left(239)
                               << QStringList{"A", "B", "C"} + QStringList(7, QString())
                               << QStringList{"3", "2", "1"} + QStringList(7, QStringLiteral("0"));
    // An eleventh record is not read, even though its 99 points would put it at the top.
    QTest::newRow("más largo que diez")
        << fichero({{"A", 3}}) + registro("Once", 99) << QStringList{"A"} + QStringList(9, QString())
        << QStringList{"3"} + QStringList(9, QStringLiteral("0"));
    // A name that fills its field without an end is cut to 19 characters.
    QTest::newRow("nombre sin fin")
        << QByteArray(20, 'x') + registro("", 5).mid(20) << QStringList{QString(19, 'x')} + QStringList(9, QString())
        << QStringList{"5"} + QStringList(9, QStringLiteral("0"));
}

void TestMejores::archivo_corto()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, nombres);
    QFETCH(QStringList, puntos);
    // No players are given points here, so the list shown is the file's own.
    harness::writeFile(ruta_puntos(), bytes);
    ver_mejores();
    QCOMPARE(nombres_vistos(), nombres);
    QCOMPARE(puntos_vistos(), puntos);
    QVERIFY(harness::edges().messages.isEmpty());
    // Compared with the original bytes, so a short or overlong file is not tidied up to 240 bytes
    // just by being shown.
    QCOMPARE(harness::readFile(ruta_puntos()), bytes); // reading leaves the file alone
}

void TestMejores::no_se_puede_grabar()
{
    // Where the file should go there is a folder: the save does nothing
    // visible and can be tried again.
    QVERIFY(QDir(harness::folder()).mkdir(QStringLiteral("puntos.mtp")));
    jugadores({{"Ana", 12}});
    bool habilitado = false;
    ver_mejores([&] {
        QTest::mouseClick(Form_puntos->ui.Button_guardar, Qt::LeftButton);
        // The button is disabled only after a save that worked, so finding it enabled shows that
        // the failure was noticed.
        habilitado = Form_puntos->ui.Button_guardar->isEnabled();
    });
    QVERIFY(habilitado);
    QVERIFY(harness::edges().messages.isEmpty());
    QVERIFY(QFileInfo(ruta_puntos()).isDir());
    // The failed save has not disturbed the list on screen.
    QCOMPARE(nombres_vistos().first(), QStringLiteral("Ana"));
}

void TestMejores::grabar_en_carpeta_sin_escritura()
{
    jugadores({{"Ana", 12}});
    bool habilitado = false;
    {
        // The lock lasts as long as this object. The inner block ends it, so that the next file
        // can be written into the folder.
        const harness::LockedFolder cerrada(harness::folder());
        // Where the folder cannot be locked the test has nothing to prove, so it is skipped with
        // the reason given.
        if (!cerrada.failure().isEmpty())
            QSKIP(qPrintable(cerrada.failure()));
        // No file there, and none can be made: nothing visible, and it can be tried again.
        ver_mejores([&] {
            QTest::mouseClick(Form_puntos->ui.Button_guardar, Qt::LeftButton);
            habilitado = Form_puntos->ui.Button_guardar->isEnabled();
        });
        QVERIFY(habilitado);
        QVERIFY(!QFileInfo::exists(ruta_puntos()));
    }
    harness::writeFile(ruta_puntos(), fichero({{"Vieja", 5}}));
    // Locked again only now that the file exists. A folder's permissions govern creating and
    // removing entries, not writing to a file already in it, so this save can succeed. Saving
    // through a new file and a rename would not.
    const harness::LockedFolder de_nuevo(harness::folder());
    QVERIFY2(de_nuevo.failure().isEmpty(), qPrintable(de_nuevo.failure()));
    // The file that is there is written over in place.
    ver_mejores([&] {
        QTest::mouseClick(Form_puntos->ui.Button_guardar, Qt::LeftButton);
        habilitado = Form_puntos->ui.Button_guardar->isEnabled();
    });
    QVERIFY(!habilitado);
    QVERIFY(harness::edges().messages.isEmpty());
    // The saved line has been merged with the player, 12 points above 5.
    QCOMPARE(harness::readFile(ruta_puntos()), fichero({{"Ana", 12}, {"Vieja", 5}}));
}

void TestMejores::grabar_sobre_fifo_en_carpeta_sin_escritura()
{
    // A pipe in the scores file's place is neither read nor written: either
    // would wait for the other end. The save fails as where no file can be made.
    QCOMPARE(mkfifo(QFile::encodeName(ruta_puntos()).constData(), 0600), 0);
    jugadores({{"Ana", 12}});
    const harness::LockedFolder cerrada(harness::folder());
    if (!cerrada.failure().isEmpty())
        QSKIP(qPrintable(cerrada.failure()));
    bool habilitado = false;
    QStringList vistos;
    {
        const harness::Deadline plazo(10000, QStringLiteral("the ten best over a pipe"));
        ver_mejores([&] {
            vistos = nombres_vistos();
            QTest::mouseClick(Form_puntos->ui.Button_guardar, Qt::LeftButton);
            habilitado = Form_puntos->ui.Button_guardar->isEnabled();
        });
    }
    QCOMPARE(vistos, QStringList{"Ana"} + QStringList(9, QString()));
    QVERIFY(habilitado);
    QVERIFY(harness::edges().messages.isEmpty());
}

void TestMejores::comando_desde_la_carpeta_inicial()
{
    // The two folders get files with different names in them, so the first line shown tells which
    // one was read.
    harness::writeFile(ruta_puntos(), fichero({{"Inicial", 70}}));
    QTemporaryDir otra;
    harness::writeFile(QDir(otra.path()).absoluteFilePath(QStringLiteral("puntos.mtp")), fichero({{"Otra", 80}}));
    // A board is opened first, to check that looking at the scores does not close it.
    Form_menu->ui.m_2cifras->trigger();
    QVERIFY(Form_multip2->isVisible());
    // Moves away from the starting folder, as other parts of a program may do. The menu command
    // has to go back there before it reads the file.
    QDir::setCurrent(otra.path());
    QString carpeta;
    ver_mejores([&] { carpeta = QDir::currentPath(); });
    // The folder is compared in canonical form, since a temporary path may go through symbolic
    // links that the current path shows resolved.
    QCOMPARE(carpeta, QDir(harness::folder()).canonicalPath());
    QCOMPARE(nombres_vistos().first(), QStringLiteral("Inicial"));
    // The open board stays open behind it.
    QVERIFY(Form_multip2->isVisible());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_2cifras));
    // Closes the board so that the next test starts without one.
    cerrar_cuenta_actual();
}

void TestMejores::f1_abre_tema_503()
{
    ver_mejores([] {
        QApplication::setActiveWindow(Form_puntos);
        Form_puntos->ui.Button_cerrar->setFocus();
        // An ordinary key must not open the help, so the list of launches is still empty after it.
        QTest::keyClick(Form_puntos->ui.Button_cerrar, Qt::Key_A);
        QCOMPARE(contexto_ayuda, 503);
        QVERIFY(harness::edges().launches.isEmpty());
        // F1 is pressed together with Shift here, which must open the help as well. The window is
        // closed afterwards by ver_mejores.
        QTest::keyClick(Form_puntos->ui.Button_cerrar, Qt::Key_F1, Qt::ShiftModifier);
    });
    QCOMPARE(harness::edges().launches, QStringList{QStringLiteral("xchm|-c|503|cifrolia.chm")});
}

CIFROLIA_TEST_MAIN(TestMejores)
#include "test_mejores.moc"
