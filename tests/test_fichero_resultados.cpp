// Results files: the byte layout, reading, appending, saving, their dialogs,
// the flags, failures that must leave good files alone, and hostile files.

#include "support/harness.h"

#include "platform/codepage.h"
#include "results/Resultados.h"
#include "results/fichero_resultados.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QRandomGenerator>
#include <QtEndian>
#include <array>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Contadores = std::array<int32_t, 5>;

// Numbers in the file are little-endian whatever the host uses: 1 becomes 01 00 00 00, and -7
// becomes F9 FF FF FF.
QByteArray le32(int32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A record laid out by hand: name field (26), year, day, month, hits, misses.
QByteArray registro(const QByteArray &nombre26, int32_t agno, int8_t dia, int8_t mes,
                    const Contadores &aciertos = {}, const Contadores &fallos = {})
{
    // A longer name is cut to 26 bytes and a shorter one filled with zeros. A name of exactly 26
    // bytes leaves no terminator, which nombre_sin_terminador() relies on.
    QByteArray b = nombre26.left(26);
    b.append(QByteArray(26 - b.size(), '\0'));
    b += le32(agno);
    // The day goes before the month, one byte each, at offsets 30 and 31. The hits therefore start
    // at offset 32 and the misses at 52.
    b += char(dia);
    b += char(mes);
    for (int32_t c : aciertos)
        b += le32(c);
    for (int32_t c : fallos)
        b += le32(c);
    // 26 + 4 + 1 + 1 + 20 + 20 = 72. The tests compute file sizes and offsets from this number.
    Q_ASSERT(b.size() == 72);
    return b;
}

// The header has the shape of a player record: its name field holds the 17 letters of the
// signature, then byte 17, which must be 0, then zeros. The parameters let a test spoil one part
// and keep the rest valid.
QByteArray cabecera(const QByteArray &firma = "ZUNK CIFROLIA RES", char byte17 = '\0', int32_t agno = 2003,
                    int8_t dia = 5, int8_t mes = 3)
{
    QByteArray nombre = firma.left(17);
    nombre.append(QByteArray(17 - nombre.size(), '\0'));
    nombre += byte17;
    return registro(nombre, agno, dia, mes);
}

// The header expected in files the program creates or saves over; files made by hand carry the
// fixed date of cabecera() instead, so the two can be told apart.
QByteArray cabecera_de_hoy()
{
    const QDate hoy = QDate::currentDate();
    return cabecera("ZUNK CIFROLIA RES", '\0', hoy.year(), int8_t(hoy.day()), int8_t(hoy.month()));
}

// The values depend on i so that a record read from the wrong place shows up. For i = 3: year
// 2003, day 4, month 4, hits 3, 4, 5, 6, 32700 and misses 0, 6, 7, 0, 1. The names begin with
// "Jugador", unlike the "Nuevo" of players set in memory.
QByteArray jugador(int i)
{
    return registro("Jugador " + QByteArray::number(i), 2000 + i, int8_t(i % 28 + 1), int8_t(i % 12 + 1),
                    {i, i + 1, i + 2, i + 3, 32700}, {0, i * 2, 7, 0, 1});
}

// The tail stands for an incomplete record at the end. fichero_de(3, 40) is 72 * 4 + 40 = 328
// bytes: a header, three records and 40 bytes that must not count as a fourth.
QByteArray fichero_de(int registros, int cola = 0)
{
    QByteArray b = cabecera();
    for (int i = 1; i <= registros; ++i)
        b += jugador(i);
    return b + QByteArray(cola, 'x');
}

QString ruta(const QString &nombre)
{
    return QDir(harness::folder()).absoluteFilePath(nombre);
}

// n players in memory, named and counted so that their records are known.
void poner_jugadores(int n)
{
    // Players are numbered from 1, but resultados starts at 0: player p is in resultados[p - 1]
    // and puntos_jugadores[p]. Player 2 gets the date 2 February 2024, hits 20 to 24 and misses 0
    // to 4.
    num_jugadores = n;
    for (int p = 1; p <= n; ++p) {
        poner_nombre_jugador(p, QStringLiteral("Nuevo %1").arg(p));
        TResultados_jugador &r = resultados[p - 1];
        r.fecha = TFecha{2024, int8_t(p), 2};
        for (int c = 0; c < 5; ++c) {
            r.aciertos[c] = p * 10 + c;
            r.fallos[c] = c;
        }
    }
}

// The file bytes that poner_jugadores(n) must lead to once saved or appended. The two functions
// repeat the same values and have to be changed together.
QByteArray registros_en_memoria(int n)
{
    QByteArray b;
    for (int p = 1; p <= n; ++p)
        b += registro("Nuevo " + QByteArray::number(p), 2024, int8_t(p), 2,
                      {p * 10, p * 10 + 1, p * 10 + 2, p * 10 + 3, p * 10 + 4}, {0, 1, 2, 3, 4});
    return b;
}

// A byte copy of both whole tables, unused entries included, taken before and after a refused or
// cancelled read to show that nothing in them moved.
QByteArray memoria()
{
    return QByteArray(reinterpret_cast<const char *>(resultados), sizeof resultados)
        + QByteArray(reinterpret_cast<const char *>(puntos_jugadores), sizeof puntos_jugadores);
}

// Expected for a wrong signature and also for a file too short to hold a header. The texts are
// written out here in full, so a change of wording in the program fails the tests.
const QString texto_ajeno =
    QStringLiteral("E R R O R\n\nEl fichero no es de Resultados\no no pertenece a esta serie.");
// Expected when the file cannot be opened at all, as with a missing name or a folder.
const QString texto_no_leido = QStringLiteral("E R R O R\n\nProblemas al abrir o leer archivo.");
const QString texto_largo = QStringLiteral("ATENCION\n\nEl fichero de Resultados ya es muy largo.\n"
                                           "Debe guardar en otro archivo, con otro nombre.");
// Expected when the target of a save cannot be opened or made; texto_no_guardado is for a write
// that started and then failed.
const QString texto_no_grabado = QStringLiteral("E R R O R\n\nProblemas para crear o grabar en archivo.");
// The append case of a missing file that cannot be created either.
const QString texto_no_creado =
    QStringLiteral("E R R O R\n\nEl fichero no existe.\nProblemas para crear archivo nuevo.");
const QString texto_no_guardado =
    QStringLiteral("Error.\n\nProblemas para guardar resultados.\n\nPrueba con otro archivo");

// One error box of ours, preceded by a beep, with nothing else asked.
void comprobar_error(const QString &texto)
{
    // The sizes are compared with 1, so the edges must be fresh: a test that provokes a second
    // message empties them first. A failed check returns from this helper alone, though the test
    // is still marked as failed.
    const harness::Edges &e = harness::edges();
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.messages.first().text, texto);
    QCOMPARE(e.messages.first().caption, QStringLiteral("La Cifrolia"));
    QCOMPARE(e.messages.first().icon, MsgIcon::Error);
    QVERIFY(!e.messages.first().plain);
    QCOMPARE(e.sounds, QStringList{QStringLiteral("beep")});
}

// This message differs from the error box in two ways: it is a plain one and no sound goes with
// it.
void comprobar_aviso_no_guardado()
{
    const harness::Edges &e = harness::edges();
    QCOMPARE(e.messages.size(), 1);
    QVERIFY(e.messages.first().plain);
    QCOMPARE(e.messages.first().text, texto_no_guardado);
    QVERIFY(e.sounds.isEmpty());
}

// Writes fail past a file size, as on a full disk, until the object goes.
class DiscoLleno
{
public:
    explicit DiscoLleno(rlim_t bytes)
    {
        // Passing the limit raises SIGXFSZ, which by default ends the process. Once ignored, the
        // write returns an error instead, as a full disk would make it do.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_antes);
        rlimit limite = m_antes;
        // Only the soft limit goes down. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // The tests keep the object in an inner block, so that the limit is lifted before they go on
    // to further writes.
    ~DiscoLleno() { setrlimit(RLIMIT_FSIZE, &m_antes); }

private:
    rlimit m_antes{};
};

// A device that fails to read after a number of bytes.
class DispositivoRoto : public QIODevice
{
public:
    DispositivoRoto(QByteArray datos, qint64 falla)
        : m_datos(std::move(datos))
        , m_falla(falla)
    {
        // Unbuffered keeps QIODevice from reading ahead, so the failure comes exactly at the byte
        // asked for and not earlier, while a buffer is being filled.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // With m_falla at 144 and reads of 72, two reads succeed and the third, at position 144,
        // returns -1. That is an error, where 0 would look like no more data.
        if (pos() >= m_falla)
            return -1;
        // Never hands over bytes beyond the failure point or the end of the data, even if more are
        // requested.
        const qint64 n = qMin(max, qMin(m_falla, qint64(m_datos.size())) - pos());
        std::memcpy(data, m_datos.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_datos;
    qint64 m_falla;
};

QStringList archivos_de(const QString &carpeta)
{
    // Hidden files are listed too, so that a temporary file left behind by a save would be
    // noticed.
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestFicheroResultados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init()
    {
        harness::reset();
        // The folder is made anew so that the directory listings and the "does not exist" cases do
        // not depend on which test ran before.
        QDir(ruta(QStringLiteral("f"))).removeRecursively();
        QVERIFY(QDir(harness::folder()).mkpath(QStringLiteral("f")));
    }
    // Runs after the test whatever its outcome: a wait cursor set during a file operation must
    // have been taken off again on failure paths too.
    void cleanup() { QVERIFY(QApplication::overrideCursor() == nullptr); }

    void cabecera_de_la_ejecucion();
    void leer_data();
    void leer();
    void cabecera_rechazada_data();
    void cabecera_rechazada();
    void nombres_en_el_codigo_oem();
    void nombre_sin_terminador();
    void lectura_que_falla_a_medias();
    void agnadir_data();
    void agnadir();
    void agnadir_rechazado_data();
    void agnadir_rechazado();
    void guardar_sobre_existente();
    void guardar_sin_jugadores();
    void guardar_tras_solo_agnadir();
    void carpeta_que_no_existe();
    void carpeta_sin_escritura();
    void no_fichero_en_carpeta_sin_escritura_data();
    void no_fichero_en_carpeta_sin_escritura();
    void disco_lleno_al_guardar();
    void disco_lleno_al_agnadir_data();
    void disco_lleno_al_agnadir();
    void dialogos();
    void dialogo_se_repite_con_el_ultimo_nombre();
    void borrar();
    void sin_reloj_de_arena_ante_los_mensajes();
    void menu_leer_data();
    void menu_leer();
    void menu_leer_cancelado_o_con_resultados_sin_guardar();
    void menu_leer_desde_la_raiz();
    void ficheros_hostiles();
    void agnadir_a_ficheros_hostiles();
};

void TestFicheroResultados::cabecera_de_la_ejecucion()
{
    preparar_cabecera_resultados();
    // The structure in memory is compared as 72 raw bytes, so this also fixes its field order and
    // the absence of padding.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&cabecera_resultados), 72), cabecera_de_hoy());
    const QDate hoy = QDate::currentDate();
    QCOMPARE(resultados[0].fecha.agno, hoy.year());
    QCOMPARE(int(resultados[0].fecha.dia), hoy.day());
    QCOMPARE(int(resultados[0].fecha.mes), hoy.month());
}

// Reading takes whole records only, up to 50, and is strict about the first 18 bytes of the header
// alone.
void TestFicheroResultados::leer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("leidos");
    QTest::newRow("solo cabecera") << cabecera() << 0;
    QTest::newRow("tres y una cola de 40") << fichero_de(3, 40) << 3;
    QTest::newRow("sesenta: se quedan 50") << fichero_de(60) << 50;
    // Year -7, day 99 and month 0 in the header are accepted, and so is "abc" at bytes 20 to 22,
    // because they lie after the signature and its zero.
    QTest::newRow("otra fecha y bytes tras la firma")
        << cabecera("ZUNK CIFROLIA RES", '\0', -7, 99, 0).replace(20, 3, "abc") + jugador(1) << 1;
}

void TestFicheroResultados::leer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, leidos);
    harness::writeFile(ruta("f/r.rmt"), bytes);
    poner_jugadores(3);
    // An old score, together with flags set opposite to what is expected, shows that the read
    // really resets them.
    puntos_jugadores[2].puntuacion = 40;
    resultados_guardados = 0;
    ultimo_fichero_valido = 1;
    harness::edges().fileAnswers << ruta("f/r.rmt");
    QCOMPARE(leer_resultados(Form_menu), leidos);
    QCOMPARE(num_jugadores, leidos);
    // The read leaves no current player; the menu action is what selects player 1, as menu_leer()
    // checks.
    QCOMPARE(jugador_actual, 0);
    QCOMPARE(ruta_resultados, ruta("f/r.rmt"));
    QVERIFY(harness::edges().messages.isEmpty());
    QCOMPARE(resultados_guardados, 1);
    QCOMPARE(ultimo_fichero_valido, 0);
    for (int i = 0; i < leidos; ++i) {
        // The raw comparison holds because these names are plain ASCII, which the change from OEM
        // to Windows code page leaves alone.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&resultados[i]), 72), jugador(i + 1));
        QCOMPARE(QByteArray(puntos_jugadores[i + 1].nombre), "Jugador " + QByteArray::number(i + 1));
        QCOMPARE(puntos_jugadores[i + 1].puntuacion, 0);
    }
    // What the file did not fill is cleared: names, counters and points.
    for (int i = leidos; i < max_jugadores; ++i) {
        QCOMPARE(resultados[i].nombre[0], '\0');
        QCOMPARE(suma_contadores(resultados[i].aciertos) + suma_contadores(resultados[i].fallos), 0);
        // Cleared entries carry today's date, not zeros.
        QCOMPARE(resultados[i].fecha.agno, QDate::currentDate().year());
        QCOMPARE(puntos_jugadores[i + 1].nombre[0], '\0');
        QCOMPARE(puntos_jugadores[i + 1].puntuacion, 0);
    }
    // Entry 0 of the points table belongs to the group, not to a player, so reading gives it its
    // default name.
    QCOMPARE(QByteArray(puntos_jugadores[0].nombre), QByteArray("Grupo sin nombre"));
    QVERIFY(!fichero_resultados.isOpen());
}

void TestFicheroResultados::cabecera_rechazada_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("texto");
    QTest::newRow("firma en minúsculas") << cabecera("zunk cifrolia res") + jugador(1) << texto_ajeno;
    QTest::newRow("una letra distinta") << cabecera("ZUNK CIFROLIA REZ") + jugador(1) << texto_ajeno;
    QTest::newRow("byte 17 no es 0") << cabecera("ZUNK CIFROLIA RES", 'X') + jugador(1) << texto_ajeno;
    QTest::newRow("más corto que una cabecera") << cabecera().left(71) << texto_ajeno;
    // The explicit length 18 takes in the zero that ends the literal: the signature is complete
    // and correct, but the other 54 bytes of the header are missing.
    QTest::newRow("solo la firma") << QByteArray("ZUNK CIFROLIA RES", 18) << texto_ajeno;
    QTest::newRow("vacío") << QByteArray() << texto_ajeno;
    // "-" and "/" are not file contents but marks: cabecera_rechazada() turns them into a missing
    // path and a folder.
    QTest::newRow("no existe") << QByteArray("-") << texto_no_leido;
    QTest::newRow("es una carpeta") << QByteArray("/") << texto_no_leido;
}

void TestFicheroResultados::cabecera_rechazada()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, texto);
    QString camino = ruta("f/r.rmt");
    if (bytes == "-")
        camino = ruta("f/no_existe.rmt");
    else if (bytes == "/")
        camino = ruta("f");
    else
        harness::writeFile(camino, bytes);
    poner_jugadores(2);
    resultados_guardados = 0;
    ultimo_fichero_valido = 1;
    ruta_resultados = QStringLiteral("inicio/*.rmt");
    // Taken after the setup, so it holds the two players that a refused file must not disturb.
    const QByteArray antes = memoria();
    harness::edges().fileAnswers << camino; // then cancel
    QCOMPARE(leer_resultados(Form_menu), 0);
    comprobar_error(texto);
    // The first dialog gives the bad file; the error leads to a second one, which is cancelled,
    // and only then does the function return 0.
    QCOMPARE(harness::edges().fileDialogs.size(), 2); // the dialog came again
    QCOMPARE(memoria(), antes);
    QCOMPARE(num_jugadores, 2);
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{0, 1, QString()}));
    // The rejected path does not stay in ruta_resultados: the start pattern from before the call
    // is back.
    QCOMPARE(ruta_resultados, QStringLiteral("inicio/*.rmt"));
    QVERIFY(!fichero_resultados.isOpen());
    if (!bytes.startsWith('-') && bytes != "/")
        QCOMPARE(harness::readFile(camino), bytes);
}

void TestFicheroResultados::nombres_en_el_codigo_oem()
{
    // Names are OEM in the file and Windows code page in memory. The expected literals are split
    // after \xA4 and \xF1 because a hex escape takes in the hex digits that follow, and the next
    // letter is an "a".
    const QString nombre = QStringLiteral("Íñigo Peña Müller");
    num_jugadores = 1;
    poner_nombre_jugador(1, nombre);
    resultados[0].fecha = TFecha{2024, 1, 2};
    QVERIFY(guardar_resultados(Form_Resultados, ruta("f/enie.rmt")));
    // CP850: Í D6, ñ A4, ü 81.
    const QByteArray oem("\xD6\xA4igo Pe\xA4" "a M\x81ller");
    QCOMPARE(harness::readFile(ruta("f/enie.rmt")), cabecera_de_hoy() + registro(oem, 2024, 1, 2));
    // Memory keeps the Windows code page.
    QCOMPARE(QByteArray(resultados[0].nombre), QByteArray("\xCD\xF1igo Pe\xF1" "a M\xFCller"));
    // Reading the file back must undo the conversion in both tables, so the name survives the
    // round trip.
    harness::edges().fileAnswers << ruta("f/enie.rmt");
    QCOMPARE(leer_resultados(Form_menu), 1);
    QCOMPARE(fromAnsi(resultados[0].nombre, sizeof resultados[0].nombre), nombre);
    QCOMPARE(fromAnsi(puntos_jugadores[1].nombre, sizeof puntos_jugadores[1].nombre), nombre);
}

void TestFicheroResultados::nombre_sin_terminador()
{
    // 26 letters and no terminator; then 25 letters and their terminator.
    harness::writeFile(ruta("f/n.rmt"), cabecera() + registro(QByteArray(26, 'A'), 2001, 1, 1)
                                  + registro(QByteArray(25, 'B'), 2002, 2, 2) + jugador(3));
    harness::edges().fileAnswers << ruta("f/n.rmt");
    // A full field of 26 letters keeps 25 and gets a terminator. The year 2001, which follows it
    // directly, must come through intact, and the next records must not shift.
    QCOMPARE(leer_resultados(Form_menu), 3);
    QCOMPARE(QByteArray(resultados[0].nombre), QByteArray(25, 'A'));
    QCOMPARE(resultados[0].fecha.agno, 2001);
    QCOMPARE(QByteArray(resultados[1].nombre), QByteArray(25, 'B'));
    // The points table holds 19 characters of them.
    QCOMPARE(QByteArray(puntos_jugadores[1].nombre), QByteArray(19, 'A'));
    QCOMPARE(QByteArray(puntos_jugadores[2].nombre), QByteArray(19, 'B'));
    QCOMPARE(QByteArray(puntos_jugadores[3].nombre), QByteArray("Jugador 3"));
}

// A read error must not pass for the end of the file, or a damaged file would be taken as a
// shorter good one.
void TestFicheroResultados::lectura_que_falla_a_medias()
{
    TResultados_jugador leidos[max_jugadores];
    // mid(72) drops the header, since the function reads from the first record on. Two records
    // arrive before the error, yet the result is -1 and not 2.
    DispositivoRoto roto(fichero_de(5).mid(72), 72 * 2);
    QCOMPARE(leer_registros_resultados(roto, leidos), -1);
    DispositivoRoto entero(fichero_de(5).mid(72), 72 * 5);
    QCOMPARE(leer_registros_resultados(entero, leidos), -1); // fails at the end too, not a clean end
    QBuffer sano;
    // By contrast, a clean end after 30 spare bytes is no error: the five whole records count.
    sano.setData(fichero_de(5, 30).mid(72));
    sano.open(QIODevice::ReadOnly);
    QCOMPARE(leer_registros_resultados(sano, leidos), 5);
}

// The new records start where the last whole record ends, so a partial tail is written over. An
// empty "antes" means that there is no file, not an empty one.
void TestFicheroResultados::agnadir_data()
{
    QTest::addColumn<QByteArray>("antes");
    QTest::addColumn<int>("jugadores");
    QTest::addColumn<QByteArray>("despues");
    QTest::newRow("4 a un fichero de 45") << fichero_de(45) << 4 << fichero_de(45) + registros_en_memoria(4);
    // The tail begins at 72 * 4 = 288, and the first new record goes there. The file ends up with
    // 72 * 6 = 432 bytes and no trace of the tail.
    QTest::newRow("2 sobre una cola de 40") << fichero_de(3, 40) << 2 << fichero_de(3) + registros_en_memoria(2);
    // With no players nothing is written, so even the tail stays.
    QTest::newRow("ninguno no escribe") << fichero_de(3, 40) << 0 << fichero_de(3, 40);
    QTest::newRow("solo cabecera") << cabecera() << 1 << cabecera() + registros_en_memoria(1);
    // A file that does not exist is created with today's header; existing files keep the header
    // they had.
    QTest::newRow("fichero nuevo") << QByteArray() << 3 << cabecera_de_hoy() + registros_en_memoria(3);
    QTest::newRow("nuevo sin jugadores") << QByteArray() << 0 << cabecera_de_hoy();
}

void TestFicheroResultados::agnadir()
{
    QFETCH(QByteArray, antes);
    QFETCH(int, jugadores);
    QFETCH(QByteArray, despues);
    preparar_cabecera_resultados();
    const QString camino = ruta("f/a.rmt");
    if (!antes.isEmpty())
        harness::writeFile(camino, antes);
    poner_jugadores(jugadores);
    resultados_guardados = 0;
    // A name from an earlier save, there to show that appending does not change it.
    ultimo_fichero_resultados = QStringLiteral("otro.rmt");
    ruta_resultados = camino;
    QCOMPARE(agnadir_resultados(Form_Resultados), 1);
    QCOMPARE(harness::readFile(camino), despues);
    QVERIFY(harness::edges().messages.isEmpty());
    // Appending counts as saving and marks the file as valid, but the last saved name remains the
    // old one.
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, QStringLiteral("otro.rmt")}));
}

void TestFicheroResultados::agnadir_rechazado_data()
{
    QTest::addColumn<QByteArray>("antes");
    QTest::addColumn<int>("jugadores");
    QTest::addColumn<QString>("texto");
    // The total must stay below 50: 45 + 4 = 49 is accepted above, while 45 + 5 = 50 is refused.
    QTest::newRow("5 a un fichero de 45") << fichero_de(45) << 5 << texto_largo;
    // The 10 spare bytes do not count; 49 + 1 = 50 is already too many.
    QTest::newRow("1 a uno de 49") << fichero_de(49, 10) << 1 << texto_largo;
    QTest::newRow("firma ajena") << cabecera("ZUNK CIFROLIA RXS") + jugador(1) << 1 << texto_ajeno;
    QTest::newRow("más corto que una cabecera") << QByteArray("ZUNK CIFROLIA RES", 18) << 1 << texto_ajeno;
}

void TestFicheroResultados::agnadir_rechazado()
{
    QFETCH(QByteArray, antes);
    QFETCH(int, jugadores);
    QFETCH(QString, texto);
    const QString camino = ruta("f/a.rmt");
    harness::writeFile(camino, antes);
    poner_jugadores(jugadores);
    resultados_guardados = 0;
    ruta_resultados = QStringLiteral("inicio/*.rmt");
    harness::edges().fileAnswers << camino; // then cancel
    // Returns 0 because the second dialog, offered after the error, is cancelled.
    QCOMPARE(agnadir_resultados_dialogo(Form_Resultados), 0);
    comprobar_error(texto);
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    // A refused append leaves the file exactly as it was, including a tail.
    QCOMPARE(harness::readFile(camino), antes);
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{0, 0, QString()}));
}

void TestFicheroResultados::guardar_sobre_existente()
{
    preparar_cabecera_resultados();
    const QString camino = ruta("f/g.rmt");
    // The old file is longer, 72 * 8 + 5 = 581 bytes against the new 288, so remains of it would
    // show at the end.
    harness::writeFile(camino, fichero_de(7, 5));
    poner_jugadores(3);
    resultados_guardados = 0;
    ruta_resultados = QStringLiteral("inicio/*.rmt");
    harness::edges().fileAnswers << camino;
    QCOMPARE(guardar_resultados_dialogo(Form_Resultados), 1);
    QVERIFY(harness::edges().messages.isEmpty()); // no question
    QCOMPARE(harness::readFile(camino), cabecera_de_hoy() + registros_en_memoria(3));
    QCOMPARE(ruta_resultados, camino);
    // Saving, unlike appending, also records the path as the last file, which is the one that the
    // next save without a dialog uses.
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, camino}));
    // Nothing else is left in the folder, not even hidden.
    QCOMPARE(archivos_de(ruta("f")), QStringList{QStringLiteral("g.rmt")});
    // "Guardar" writes it again without a dialog.
    resultados[0].aciertos[0] = 999;
    resultados_guardados = 0;
    QCOMPARE(guardar_resultados(Form_Resultados, ultimo_fichero_resultados), 1);
    // 72 skips the header and 32 the name and date of the first record, which leads to its first
    // hit counter.
    QCOMPARE(harness::readFile(camino).mid(72 + 32, 4), le32(999));
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
}

void TestFicheroResultados::guardar_sin_jugadores()
{
    preparar_cabecera_resultados();
    num_jugadores = 0;
    QCOMPARE(guardar_resultados(Form_Resultados, ruta("f/vacio.rmt")), 1);
    // With no players the file is still made and holds just the header.
    QCOMPARE(harness::readFile(ruta("f/vacio.rmt")), cabecera_de_hoy());
}

void TestFicheroResultados::guardar_tras_solo_agnadir()
{
    poner_jugadores(2);
    ruta_resultados = ruta("f/a.rmt");
    QCOMPARE(agnadir_resultados(Form_Resultados), 1);
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, QString()}));
    resultados_guardados = 0;
    // Appending left no last file name, so this save gets an empty one: it must fail with an
    // error, leave the results marked as unsaved and create no file.
    QCOMPARE(guardar_resultados(Form_Resultados, ultimo_fichero_resultados), 0);
    comprobar_error(texto_no_grabado);
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{0, 1, QString()}));
    QCOMPARE(archivos_de(ruta("f")), QStringList{QStringLiteral("a.rmt")});
}

void TestFicheroResultados::carpeta_que_no_existe()
{
    poner_jugadores(2);
    QCOMPARE(guardar_resultados(Form_Resultados, ruta("f/no/hay.rmt")), 0);
    comprobar_error(texto_no_grabado);
    // Empties the record so that the next comprobar_error() again finds exactly one message.
    harness::edges() = harness::Edges{};
    ruta_resultados = ruta("f/no/hay.rmt");
    QCOMPARE(agnadir_resultados(Form_Resultados), 0);
    comprobar_error(texto_no_creado);
    // Both calls failed, so the flags are as they were at the start of the test.
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 0, QString()}));
    // The missing folder is not created along the way.
    QVERIFY(!QFileInfo::exists(ruta("f/no")));
}

// Where no file can be made beside it, a file that is there is written over
// in place; a failure still shows, and a new file cannot be made.
void TestFicheroResultados::carpeta_sin_escritura()
{
    preparar_cabecera_resultados();
    const QString camino = ruta("f/w.rmt");
    harness::writeFile(camino, fichero_de(7, 5));
    const harness::LockedFolder cerrada(ruta("f"));
    // Where the folder cannot be locked the test would prove nothing, so it is skipped with the
    // harness's reason.
    if (!cerrada.failure().isEmpty())
        QSKIP(qPrintable(cerrada.failure()));
    poner_jugadores(3);
    resultados_guardados = 0;
    ruta_resultados = QStringLiteral("inicio/*.rmt");
    // The first answer is a new file, which cannot be created here and gives an error; the second
    // exists and can be written in place.
    harness::edges().fileAnswers << ruta("f/nuevo.rmt") << camino;
    QCOMPARE(guardar_resultados_dialogo(Form_Resultados), 1);
    comprobar_error(texto_no_grabado);
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    QCOMPARE(harness::readFile(camino), cabecera_de_hoy() + registros_en_memoria(3));
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 1, camino}));

    // "Guardar" writes it again; a write that fails part-way is no success.
    harness::edges() = harness::Edges{};
    // Ten players need 72 * 11 = 792 bytes, more than the 500 that DiscoLleno lets through below.
    poner_jugadores(10);
    resultados_guardados = 0;
    {
        DiscoLleno lleno(500);
        QCOMPARE(guardar_resultados(Form_Resultados, ultimo_fichero_resultados), 0);
    }
    comprobar_aviso_no_guardado();
    // Only the saved flag tells of the failure: the path is kept, so the same save can be tried
    // again.
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{0, 1, camino}));
    // With the limit gone, the repeated save completes the file that the failed write left
    // unfinished.
    QCOMPARE(guardar_resultados(Form_Resultados, ultimo_fichero_resultados), 1);
    QCOMPARE(harness::readFile(camino), cabecera_de_hoy() + registros_en_memoria(10));
    QCOMPARE(archivos_de(ruta("f")), QStringList{QStringLiteral("w.rmt")});
}

void TestFicheroResultados::no_fichero_en_carpeta_sin_escritura_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("guardar como, tubería") << "Guardarcomo1" << texto_no_grabado << "fifo.rmt";
    QTest::newRow("añadir, tubería") << "Aadiralarchivo1" << texto_no_creado << "fifo.rmt";
    QTest::newRow("guardar como, enlace al dispositivo nulo") << "Guardarcomo1" << texto_no_grabado << "nulo.rmt";
}

// Only a regular file is a results file: a pipe written in place would wait
// for a reader, and the null device would keep nothing; nor is a file put in
// the place of a device that a link names.
void TestFicheroResultados::no_fichero_en_carpeta_sin_escritura()
{
    QFETCH(QString, orden);
    QFETCH(QString, texto);
    QFETCH(QString, nombre);
    const QString camino = ruta("f/" + nombre);
    const bool tuberia = nombre == QLatin1String("fifo.rmt");
    QString sin_dispositivo;
    const QString nulo = tuberia ? QString() : harness::nullDevice(sin_dispositivo);
    if (!tuberia && nulo.isEmpty())
        QSKIP(qPrintable(sin_dispositivo));
    if (tuberia)
        QCOMPARE(mkfifo(QFile::encodeName(camino).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(nulo, camino));
    const auto en_carpeta = [] {
        return QDir(ruta("f")).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList antes_en_carpeta = en_carpeta();
    const harness::LockedFolder cerrada(ruta("f"));
    if (!cerrada.failure().isEmpty())
        QSKIP(qPrintable(cerrada.failure()));
    preparar_cabecera_resultados();
    poner_jugadores(3);
    resultados_guardados = 0;
    const harness::ResultFlags antes = harness::resultFlags();
    const QString etiqueta = Form_Resultados->ui.Label_archivo->text();
    QAction *accion = Form_Resultados->PopupMenu_guardar.findChild<QAction *>(orden);
    QVERIFY(accion);
    harness::edges().fileAnswers << camino; // then cancel
    {
        const harness::Deadline plazo(10000, orden + QStringLiteral(" onto ") + camino);
        accion->trigger();
    }
    comprobar_error(texto);
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    QCOMPARE(harness::resultFlags(), antes);
    QCOMPARE(Form_Resultados->ui.Label_archivo->text(), etiqueta);
    QCOMPARE(en_carpeta(), antes_en_carpeta);
    if (!tuberia) // still the device, not a file put in its place
        QVERIFY(QFileInfo::exists(nulo) && !QFileInfo(nulo).isFile());
}

void TestFicheroResultados::disco_lleno_al_guardar()
{
    const QString camino = ruta("f/g.rmt");
    // The old file is 288 bytes and the new one would be 792, so the write breaks off at 500. The
    // folder is writable here, unlike in carpeta_sin_escritura(), and the old file must come
    // through whole.
    const QByteArray bueno = fichero_de(3);
    harness::writeFile(camino, bueno);
    poner_jugadores(10);
    resultados_guardados = 0;
    ultimo_fichero_valido = 1;
    ultimo_fichero_resultados = camino;
    {
        DiscoLleno lleno(500);
        QCOMPARE(guardar_resultados(Form_Resultados, camino), 0);
    }
    comprobar_aviso_no_guardado();
    QCOMPARE(harness::readFile(camino), bueno);
    // The half-written data must not stay behind under another name either.
    QCOMPARE(archivos_de(ruta("f")), QStringList{QStringLiteral("g.rmt")});
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{0, 1, camino}));
}

// Limits are placed by file offset. The existing file has 72 * 46 = 3312 bytes of header and
// records, then a tail of 40, and new records begin at 3312.
void TestFicheroResultados::disco_lleno_al_agnadir_data()
{
    QTest::addColumn<QByteArray>("antes");
    QTest::addColumn<int>("limite");
    // The limit is 3394: the first new record ends at 3384 and fits, the second is cut after 10
    // bytes. What was already written has to be undone.
    QTest::newRow("a mitad de los registros") << fichero_de(45, 40) << 72 * 47 + 10;
    QTest::newRow("sin sitio para ninguno") << fichero_de(45, 40) << 72 * 46;
    QTest::newRow("fichero nuevo, ni la cabecera") << QByteArray() << 40;
    // The header takes 72 of the 100 bytes and the first record is cut after 28, so a file with a
    // valid header exists for a moment and must be removed.
    QTest::newRow("fichero nuevo, solo la cabecera") << QByteArray() << 100;
}

void TestFicheroResultados::disco_lleno_al_agnadir()
{
    QFETCH(QByteArray, antes);
    QFETCH(int, limite);
    const QString camino = ruta("f/a.rmt");
    if (!antes.isEmpty())
        harness::writeFile(camino, antes);
    poner_jugadores(4);
    resultados_guardados = 0;
    ruta_resultados = camino;
    {
        DiscoLleno lleno{rlim_t(limite)};
        QCOMPARE(agnadir_resultados(Form_Resultados), 0);
    }
    comprobar_aviso_no_guardado();
    // A file that was there stays and a new one disappears.
    QCOMPARE(QFileInfo::exists(camino), !antes.isEmpty());
    // The 40 bytes of tail must be back as well, although the new records were written over them.
    // For a removed file both sides are empty.
    QCOMPARE(harness::readFile(camino), antes);
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{0, 0, QString()}));
}

// No answers are queued, so the three dialogs are cancelled and just their requests are examined.
void TestFicheroResultados::dialogos()
{
    poner_jugadores(1);
    desde_carpeta_resultados([] { return leer_resultados(Form_menu); });
    desde_carpeta_resultados([] { return agnadir_resultados_dialogo(Form_Resultados); });
    desde_carpeta_resultados([] { return guardar_resultados_dialogo(Form_Resultados); });
    const QList<FileDialogRequest> &d = harness::edges().fileDialogs;
    QCOMPARE(d.size(), 3);
    const QString inicio = harness::folder() + QStringLiteral("/resultad/*.rmt");
    const QString filtro = QStringLiteral("Resultados multiplicar (*.rmt)|*.rmt|Todos los archivos (*.*)|*.*");
    const QStringList filtros{QStringLiteral("Resultados multiplicar (*.rmt)"), QStringLiteral("Todos los archivos (*)")};
    QStringList titulos;
    for (const FileDialogRequest &r : d) {
        titulos << r.title;
        QCOMPARE(r.fileName, inicio);
        QCOMPARE(r.filter, filtro);
        QCOMPARE(r.nameFilters, filtros);
        QCOMPARE(r.defaultExt, QStringLiteral("rmt"));
        QVERIFY(r.pathMustExist);
        QVERIFY(!r.overwritePrompt);
        // Opening demands an existing file; the two saving dialogs accept a new name.
        QCOMPARE(r.fileMustExist, !r.save);
    }
    QCOMPARE(titulos, (QStringList{QStringLiteral("Abrir archivo de Resultados"),
                                   QStringLiteral("Guardar archivo de Resultados"),
                                   QStringLiteral("Guardar archivo de Resultados")}));
    QVERIFY(!d[0].save && d[1].save && d[2].save);
    // desde_carpeta_resultados() must leave the working folder where it was, also after a cancel.
    QCOMPARE(QDir::currentPath(), harness::folder());
    QCOMPARE(num_jugadores, 1); // all cancelled: nothing changed
}

// After an error the dialog comes back starting from the name just refused, not from the first
// pattern.
void TestFicheroResultados::dialogo_se_repite_con_el_ultimo_nombre()
{
    harness::writeFile(ruta("f/malo.rmt"), QByteArray("no es de resultados"));
    harness::writeFile(ruta("f/lleno.rmt"), fichero_de(49));
    harness::writeFile(ruta("f/bueno.rmt"), fichero_de(2));
    harness::edges().fileAnswers << ruta("f/malo.rmt") << ruta("f/bueno.rmt");
    ruta_resultados = QStringLiteral("inicio/*.rmt");
    QCOMPARE(leer_resultados(Form_menu), 2);
    QCOMPARE(harness::edges().fileDialogs.size(), 2);
    QCOMPARE(harness::edges().fileDialogs[1].fileName, ruta("f/malo.rmt"));
    QCOMPARE(ruta_resultados, ruta("f/bueno.rmt"));

    harness::edges() = harness::Edges{};
    harness::edges().fileAnswers << ruta("f/lleno.rmt") << ruta("f/nuevo.rmt");
    // The two players read from bueno.rmt are still in memory: 49 + 2 goes over the limit of
    // lleno.rmt, so the second answer is used.
    QCOMPARE(agnadir_resultados_dialogo(Form_Resultados), 1);
    QCOMPARE(harness::edges().fileDialogs[1].fileName, ruta("f/lleno.rmt"));
    QCOMPARE(ruta_resultados, ruta("f/nuevo.rmt"));
    // One header and two records.
    QCOMPARE(harness::readFile(ruta("f/nuevo.rmt")).size(), 72 * 3);
    QCOMPARE(harness::readFile(ruta("f/lleno.rmt")), fichero_de(49));
}

void TestFicheroResultados::borrar()
{
    poner_jugadores(3);
    puntos_jugadores[2].puntuacion = 17;
    Form_Resultados->ui.Label_archivo->setText(QStringLiteral("Del archivo : 'x.rmt'"));
    Form_Resultados->ui.Label_archivo->show();
    resultados_guardados = 0;

    // The argument counts from 0, so 1 clears the counters of "Nuevo 2", whose points are in
    // puntos_jugadores[2]. The name, date, points and other players stay.
    borrar_resultados_jugador(1);
    QCOMPARE(suma_contadores(resultados[1].aciertos) + suma_contadores(resultados[1].fallos), 0);
    QCOMPARE(QByteArray(resultados[1].nombre), QByteArray("Nuevo 2"));
    QCOMPARE(resultados[1].fecha.agno, 2024);
    QCOMPARE(resultados[0].aciertos[0], 10);
    QCOMPARE(puntos_jugadores[2].puntuacion, 17);
    QCOMPARE(resultados_guardados, 0);
    // Tried with the flag at 0 and then at 1, to show that clearing a player marks the results as
    // unsaved.
    resultados_guardados = 1;
    borrar_resultados_jugador(1);
    QCOMPARE(resultados_guardados, 0);

    ultimo_fichero_valido = 1;
    ultimo_fichero_resultados = QStringLiteral("x.rmt");
    borrar_resultados();
    const QDate hoy = QDate::currentDate();
    for (const TResultados_jugador &r : resultados) {
        QCOMPARE(r.nombre[0], '\0');
        QCOMPARE(r.fecha.agno, hoy.year());
        QCOMPARE(int(r.fecha.dia), hoy.day());
        QCOMPARE(int(r.fecha.mes), hoy.month());
        QCOMPARE(suma_contadores(r.aciertos) + suma_contadores(r.fallos), 0);
    }
    QCOMPARE(num_jugadores, 0);
    QCOMPARE(jugador_actual, 0);
    // With nothing left to save the results count as saved. The last name is kept but is no longer
    // valid.
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, 0, QStringLiteral("x.rmt")}));
    QCOMPARE(Form_Resultados->ui.Label_archivo->text(), QString());
    // The label is emptied, not hidden.
    QVERIFY(Form_Resultados->ui.Label_archivo->isVisibleTo(Form_Resultados));
}

void TestFicheroResultados::sin_reloj_de_arena_ante_los_mensajes()
{
    QList<bool> reloj;
    // Replaces the harness's answers to note whether a wait cursor is set at the moment a message
    // appears. The lambda refers to a local list, so it must be replaced before the test ends.
    setMessageResponder([&](const MessageRequest &) {
        reloj << (QApplication::overrideCursor() != nullptr);
        return idOk;
    });
    harness::writeFile(ruta("f/malo.rmt"), QByteArray("x"));
    comprobar_fichero_resultados(Form_menu, ruta("f/malo.rmt"));
    ruta_resultados = ruta("f/malo.rmt");
    agnadir_resultados(Form_Resultados);
    // An empty path is enough to make the save fail and show its message, the third in the list.
    guardar_resultados(Form_Resultados, QString());
    harness::start(); // the harness's answers again
    QCOMPARE(reloj, (QList<bool>{false, false, false}));
}

void TestFicheroResultados::menu_leer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("jugadores");
    QTest::addColumn<bool>("botones");
    QTest::addColumn<QString>("primero");
    QTest::newRow("tres jugadores") << fichero_de(3) << 3 << true << QStringLiteral("Jugador 1");
    QTest::newRow("uno") << fichero_de(1) << 1 << false << QStringLiteral("Jugador 1");
    // 71 bytes are one short of a record, so no player is read, and the menu sets up a single
    // player called "Sin nombre".
    QTest::newRow("sin registros") << cabecera() + QByteArray(71, 'x') << 1 << false << QStringLiteral("Sin nombre");
}

void TestFicheroResultados::menu_leer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, jugadores);
    QFETCH(bool, botones);
    QFETCH(QString, primero);
    QVERIFY(QDir(harness::folder()).mkpath(QStringLiteral("resultad")));
    const QString camino = harness::folder() + QStringLiteral("/resultad/clase.rmt");
    harness::writeFile(camino, bytes);
    poner_jugadores(5);
    puntos_jugadores[1].puntuacion = 30;
    // The buttons start in the opposite state, so the check fails if the action does not touch
    // them. They are enabled with three players and disabled with one.
    Form_menu->ui.Button_jugadorsiguiente->setEnabled(!botones);
    Form_menu->ui.Button_jugadoranterior->setEnabled(!botones);
    Form_Resultados->ui.ComboBox_nombres->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // The second entry is selected so that a successful read can be seen to go back to the first.
    Form_Resultados->ui.ComboBox_nombres->setCurrentIndex(1);
    ultimo_fichero_valido = 1;
    harness::edges().fileAnswers << camino;
    Form_menu->ui.Leerjugadoresdearchivo1->trigger();
    QCOMPARE(harness::edges().fileDialogs.first().fileName, harness::folder() + QStringLiteral("/resultad/*.rmt"));
    QCOMPARE(num_jugadores, jugadores);
    QCOMPARE(jugador_actual, 1);
    QCOMPARE(Form_menu->ui.Label_nombrejugador->text(), primero);
    QCOMPARE(Form_menu->ui.Label_puntos->text(), QStringLiteral("0"));
    QCOMPARE(Form_menu->ui.Button_jugadorsiguiente->isEnabled(), botones);
    QCOMPARE(Form_menu->ui.Button_jugadoranterior->isEnabled(), botones);
    const bool leido = primero != QStringLiteral("Sin nombre");
    // A file with no players leaves no valid file and no name to save to, even though it was ours
    // and gave no error.
    QCOMPARE(harness::resultFlags(), (harness::ResultFlags{1, leido ? 1 : 0, leido ? camino : QString()}));
    QCOMPARE(Form_Resultados->ui.Label_archivo->text(), leido ? QStringLiteral("Del archivo : 'clase.rmt'") : QString());
    QCOMPARE(Form_Resultados->ui.Label_archivo->isVisibleTo(Form_Resultados), leido);
    QCOMPARE(Form_Resultados->ui.ComboBox_nombres->currentIndex(), leido ? 0 : 1);
    QVERIFY(harness::edges().messages.isEmpty());
    // The windows live on between tests, so the entries are removed by hand.
    Form_Resultados->ui.ComboBox_nombres->clear();
    QDir(harness::folder() + QStringLiteral("/resultad")).removeRecursively();
}

void TestFicheroResultados::menu_leer_cancelado_o_con_resultados_sin_guardar()
{
    poner_jugadores(3);
    jugador_actual = 2;
    ultimo_fichero_valido = 1;
    const QByteArray antes = memoria();
    Form_menu->ui.Leerjugadoresdearchivo1->trigger(); // the dialog is cancelled
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
    QCOMPARE(memoria(), antes);
    QCOMPARE(num_jugadores, 3);
    QCOMPARE(jugador_actual, 2);
    // Cancelling the dialog keeps the players but still drops the valid mark of the last file.
    QCOMPARE(ultimo_fichero_valido, 0);

    // Unsaved results: Yes goes back before any dialog.
    harness::edges() = harness::Edges{};
    resultados_guardados = 0;
    ultimo_fichero_valido = 1;
    harness::edges().answers << idYes;
    Form_menu->ui.Leerjugadoresdearchivo1->trigger();
    QCOMPARE(harness::edges().messages.size(), 1);
    QCOMPARE(harness::edges().messages.first().icon, MsgIcon::Question);
    QVERIFY(harness::edges().messages.first().text.endsWith(
        QStringLiteral("¿Desea volver para guardarlos, antes de abrir otro?")));
    QVERIFY(harness::edges().fileDialogs.isEmpty());
    // Going back to save happens before that mark is touched, in contrast to the cancelled dialog
    // above.
    QCOMPARE(ultimo_fichero_valido, 1);
    // No: the dialog comes.
    Form_menu->ui.Leerjugadoresdearchivo1->trigger();
    QCOMPARE(harness::edges().fileDialogs.size(), 1);
}

void TestFicheroResultados::menu_leer_desde_la_raiz()
{
    const QString inicial = directorio_inicial;
    // The root already ends in a slash; joining the folder to it must not give "//resultad".
    directorio_inicial = QStringLiteral("/");
    Form_menu->ui.Leerjugadoresdearchivo1->trigger();
    // Restored before the checks, because a failed one leaves the test at once and later tests
    // would start from the root.
    directorio_inicial = inicial;
    QCOMPARE(harness::edges().fileDialogs.first().fileName, QStringLiteral("/resultad/*.rmt"));
    QCOMPARE(QDir::currentPath(), QStringLiteral("/"));
    QDir::setCurrent(harness::folder());
}

// Random and truncated files: the reader never reads past its buffers (the
// sanitizer build watches), takes whole records only and keeps every name
// ended within its field.
void TestFicheroResultados::ficheros_hostiles()
{
    // A fixed seed repeats the same files in each run, so a failure can be reproduced.
    QRandomGenerator azar(20240607);
    QList<QByteArray> casos;
    const QByteArray modelo = cabecera() + registro(QByteArray(26, '\xA4'), 1, 2, 3) + fichero_de(3).mid(72);
    // The model has 72 * 5 = 360 bytes, so its cuts from 0 to 360 give 361 cases and pass through
    // each field and record border.
    for (int corte = 0; corte <= modelo.size(); ++corte)
        casos << modelo.left(corte);
    for (int i = 0; i < 600; ++i) {
        // Sizes reach 4319 bytes, which is 58 whole records after the header, enough to go over
        // the limit of 50.
        QByteArray b(int(azar.bounded(72 * 60)), '\0');
        for (char &c : b)
            c = char(azar.bounded(256));
        // Two of three files get a valid signature; purely random ones would practically all stop
        // at the header.
        if (i % 3 != 0 && b.size() >= 18)
            b.replace(0, 18, QByteArray("ZUNK CIFROLIA RES", 18));
        casos << b;
    }
    const QString camino = ruta("f/h.rmt");
    for (const QByteArray &b : std::as_const(casos)) {
        harness::writeFile(camino, b);
        // The reset comes before the copy of memory, so that the players of the previous case are
        // not part of the comparison.
        harness::reset();
        const QByteArray antes = memoria();
        harness::edges().fileAnswers << camino;
        const int n = leer_resultados(Form_menu);
        const bool nuestro = b.size() >= 72 && b.startsWith(QByteArray("ZUNK CIFROLIA RES", 18));
        // For 4319 bytes, (4319 - 72) / 72 = 58, limited to 50; for 143 bytes it is 0, which is
        // accepted without a message.
        QCOMPARE(n, nuestro ? int(qMin<qsizetype>((b.size() - 72) / 72, 50)) : 0);
        QCOMPARE(harness::edges().messages.size(), nuestro ? 0 : 1);
        if (!nuestro) {
            QCOMPARE(memoria(), antes);
            continue;
        }
        QCOMPARE(num_jugadores, n);
        for (int i = 0; i < n; ++i) {
            QByteArray oem = b.mid(72 + 72 * i, 26);
            // The expected name ends at its first zero, or after 25 bytes if there is none before
            // that.
            oem.truncate(qMin<qsizetype>(oem.indexOf('\0') < 0 ? 25 : oem.indexOf('\0'), 25));
            // Memory holds the Windows code page, so the name is converted back in place before it
            // is compared with the file's bytes.
            ansiToOem(resultados[i].nombre, sizeof resultados[i].nombre);
            QCOMPARE(QByteArray(resultados[i].nombre), oem);
            // The 46 bytes after the name, date and counters, are taken as they come, without
            // checking that they make sense.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(&resultados[i]) + 26, 46), b.mid(72 + 72 * i + 26, 46));
            QVERIFY(std::memchr(puntos_jugadores[i + 1].nombre, '\0', 20));
        }
    }
    // 361 cuts and 600 random files make 961; the check guards against a loop that silently stops
    // producing cases.
    QVERIFY(casos.size() > 800);
}

void TestFicheroResultados::agnadir_a_ficheros_hostiles()
{
    QRandomGenerator azar(77);
    const QString camino = ruta("f/h.rmt");
    for (int i = 0; i < 300; ++i) {
        // Up to 3743 bytes, or 50 whole records, so that the files fall on both sides of the
        // limit.
        QByteArray b(int(azar.bounded(72 * 52)), '\0');
        for (char &c : b)
            c = char(azar.bounded(256));
        if (i % 4 != 0 && b.size() >= 18)
            b.replace(0, 18, QByteArray("ZUNK CIFROLIA RES", 18));
        harness::writeFile(camino, b);
        harness::reset();
        const int jugadores = int(azar.bounded(6));
        poner_jugadores(jugadores);
        ruta_resultados = camino;
        const bool nuestro = b.size() >= 72 && b.startsWith(QByteArray("ZUNK CIFROLIA RES", 18));
        const qsizetype registros = nuestro ? (b.size() - 72) / 72 : 0;
        // The sum must stay below 50: 48 + 1 fits and 48 + 2 does not. A file that already has 50
        // is refused even with no players to add.
        const bool cabe = registros + jugadores < 50;
        QCOMPARE(agnadir_resultados(Form_Resultados), nuestro && cabe ? 1 : 0);
        const QByteArray despues = harness::readFile(camino);
        // A refused file must be identical byte by byte, and so must an accepted one when there
        // are no players. Otherwise the tail gives way to the new records.
        if (!nuestro || !cabe)
            QCOMPARE(despues, b);
        else if (jugadores == 0)
            QCOMPARE(despues, b);
        else
            QCOMPARE(despues, b.left(72 + 72 * registros) + registros_en_memoria(jugadores));
    }
}

CIFROLIA_TEST_MAIN(TestFicheroResultados)
#include "test_fichero_resultados.moc"
