// The shared routines: scoring, reward steps, clock text and small helpers.

#include "support/harness.h"

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/help.h"
#include "shell/acierto.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <ctime>

// These Qt Test cases drive the shared routines through the program's own globals: a test sets the
// account type, current player or clock value, calls a routine, then reads back counters, labels,
// sounds or launches. Slots whose names end in _data supply rows to the slot of the same name,
// which fetches them by column. Qt Test runs initTestCase once and init before each test function
// and each row, so expected totals count from the state that reset leaves. Player points are
// indexed from 1, while results are indexed from 0.
class TestComun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init() { harness::reset(); }

    void anotar_data();
    void anotar();
    void contadores_se_paran_en_32700_data();
    void contadores_se_paran_en_32700();
    void puntos_en_rojo_y_azul();
    void jugador_fuera_de_rango_no_escribe();
    void jugador_tres_de_tres();
    void premio_cada_quinta_llamada();
    void mostrar_tiempo_data();
    void mostrar_tiempo();
    void separar_caracteres_data();
    void separar_caracteres();
    void nombre_de_archivo_data();
    void nombre_de_archivo();
    void existe_archivo();
    void ayuda_en_el_visor_instalado_data();
    void ayuda_en_el_visor_instalado();
    void nombres_acotados();
    void sumas_anchas();
    void esperar_cuenta_con_vuelta();
    void esperar_duerme();
};

void TestComun::anotar_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("categoria");
    QTest::newRow("tablas") << int(cuenta_tablas) << int(cat_tablas);
    QTest::newRow("1 cifra sin") << int(cuenta_1cifra_sin) << int(cat_1cifra);
    QTest::newRow("1 cifra con") << int(cuenta_1cifra_con) << int(cat_1cifra);
    QTest::newRow("1 cifra sin dif") << int(cuenta_1cifra_sin_dif) << int(cat_1cifra);
    QTest::newRow("1 cifra con dif") << int(cuenta_1cifra_con_dif) << int(cat_1cifra);
    QTest::newRow("2 cifras") << int(cuenta_2cifras) << int(cat_2cifras);
    QTest::newRow("3 cifras") << int(cuenta_3cifras) << int(cat_3_4cifras);
    QTest::newRow("4 cifras") << int(cuenta_4cifras) << int(cat_3_4cifras);
    QTest::newRow("mental 1") << int(cuenta_cmental1) << int(cat_cmental);
    QTest::newRow("mental 2") << int(cuenta_cmental2) << int(cat_cmental);
    // A category of -1 matches no index in the checking loop, so these last three rows expect
    // every counter to stay at zero while the points still change.
    QTest::newRow("ninguna") << int(cuenta_ninguna) << -1;
    QTest::newRow("fuera de la tabla") << 9 << -1;
    QTest::newRow("negativa") << -4 << -1;
}

void TestComun::anotar()
{
    QFETCH(int, tipo);
    QFETCH(int, categoria);
    tipo_cuenta = tipo;
    anotar_acierto();
    anotar_acierto();
    anotar_fallo();
    // Two hits at 2 points each and one miss at -1 give 3, whatever the account type.
    QCOMPARE(puntos_jugadores[1].puntuacion, 3);
    QCOMPARE(puntos_jugadores[0].puntuacion, 0);
    for (int c = 0; c < num_categorias; ++c) {
        QCOMPARE(resultados[0].aciertos[c], c == categoria ? 2 : 0);
        QCOMPARE(resultados[0].fallos[c], c == categoria ? 1 : 0);
    }
    // Scoring marks the results as unsaved, even for a type that has no category to count in.
    QCOMPARE(resultados_guardados, 0);
    QCOMPARE(Form_menu->ui.Label_puntos->text(), QStringLiteral("3"));
    QCOMPARE(Form_menu->ui.Label_pacertadas->text(), QString::number(categoria >= 0 ? 2 : 0));
    QCOMPARE(Form_menu->ui.Label_pfalladas->text(), QString::number(categoria >= 0 ? 1 : 0));
}

// Each row gives the counter before and after one more answer. 32699 may still rise by one, while
// larger values are brought down to the limit. The int32 maximum also shows that the limit must be
// applied without first adding one, which would overflow.
void TestComun::contadores_se_paran_en_32700_data()
{
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("despues");
    QTest::newRow("32699") << 32699 << 32700;
    QTest::newRow("32700") << 32700 << 32700;
    QTest::newRow("leido de archivo, mayor") << 40000 << 32700;
    QTest::newRow("leido de archivo, el mayor int32") << 2147483647 << 32700;
}

void TestComun::contadores_se_paran_en_32700()
{
    QFETCH(int, antes);
    QFETCH(int, despues);
    tipo_cuenta = cuenta_2cifras;
    resultados[0].aciertos[cat_2cifras] = antes;
    resultados[0].fallos[cat_2cifras] = antes;
    anotar_acierto();
    anotar_fallo();
    QCOMPARE(resultados[0].aciertos[cat_2cifras], despues);
    QCOMPARE(resultados[0].fallos[cat_2cifras], despues);
    // The limit holds the counters only: the hit and the miss still move the points by 2 - 1 = 1.
    QCOMPARE(puntos_jugadores[1].puntuacion, 1);
    QCOMPARE(resultados_guardados, 0);
}

void TestComun::puntos_en_rojo_y_azul()
{
    QLabel *puntos = Form_menu->ui.Label_puntos;
    anotar_fallo();
    QCOMPARE(puntos->text(), QStringLiteral("-1"));
    QCOMPARE(puntos->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    // From -1 a hit adds 2, so the total goes straight to 1 and the colour must change with the
    // sign.
    anotar_acierto();
    QCOMPARE(puntos->text(), QStringLiteral("1"));
    QCOMPARE(puntos->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));

    // Passing the turn from negative points to positive ones shows blue.
    num_jugadores = 2;
    // Writing the points directly does not touch the label, so the display call below is needed
    // before the first colour can be checked.
    puntos_jugadores[1].puntuacion = -5;
    puntos_jugadores[2].puntuacion = 7;
    mostrar_jugador_actual();
    QCOMPARE(puntos->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    Form_menu->ui.Button_jugadorsiguiente->click();
    QCOMPARE(puntos->text(), QStringLiteral("7"));
    QCOMPARE(puntos->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
}

void TestComun::jugador_fuera_de_rango_no_escribe()
{
    tipo_cuenta = cuenta_tablas;
    // These are copies by value, taken before the calls. Element 0 is included because it is real
    // storage, where a write for player 0 would go unnoticed.
    const TPuntos_jugador puntos_antes[2] = {puntos_jugadores[0], puntos_jugadores[1]};
    for (int fuera : {0, -1, 2, 51, 1000}) {
        jugador_actual = fuera;
        anotar_acierto();
        anotar_fallo();
    }
    QCOMPARE(puntos_jugadores[0].puntuacion, puntos_antes[0].puntuacion);
    QCOMPARE(puntos_jugadores[1].puntuacion, puntos_antes[1].puntuacion);
    QCOMPARE(resultados[0].aciertos[cat_tablas], 0);
    // A rejected player must also leave the saved mark alone, since nothing has changed.
    QCOMPARE(resultados_guardados, 1);
}

// The upper bound is inclusive: player 3 of 3 still scores, into results element 2 and points
// element 3. The last two checks catch points or counts credited to the first player instead.
void TestComun::jugador_tres_de_tres()
{
    num_jugadores = 3;
    jugador_actual = 3;
    tipo_cuenta = cuenta_cmental1;
    anotar_acierto();
    QCOMPARE(resultados[2].aciertos[cat_cmental], 1);
    QCOMPARE(puntos_jugadores[3].puntuacion, 2);
    QCOMPARE(resultados[0].aciertos[cat_cmental], 0);
    QCOMPARE(puntos_jugadores[1].puntuacion, 0);
}

void TestComun::premio_cada_quinta_llamada()
{
    int ventanas = 0;
    std::function<void(QWidget *)> contestar = [&](QWidget *modal) {
        if (modal == Form_Acierto) {
            ++ventanas;
            Form_Acierto->Close();
        }
    };
    // The reply is registered only before calls 5 and 10, and before the call itself, because the
    // window must have opened and closed by the time the count is compared. The prize counter
    // therefore runs 1, 2, 3, 4, 0 and starts again.
    for (int llamada = 1; llamada <= 10; ++llamada) {
        if (llamada % 5 == 0)
            harness::onNextModal(contestar);
        premiar_acierto();
        QCOMPARE(ventanas, llamada / 5);
        QCOMPARE(aciertos_para_premio, llamada % 5);
        QVERIFY(Form_menu->ui.GIFImage2->animate());
        // Switched off so that the next pass proves the call starts the animation again.
        Form_menu->ui.GIFImage2->setAnimate(false);
    }
    QCOMPARE(harness::edges().sounds.count(QStringLiteral("acierto_cuenta")), 10);
}

void TestComun::mostrar_tiempo_data()
{
    QTest::addColumn<int>("segundos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("59") << 59 << QStringLiteral("  0 : 59");
    QTest::newRow("60") << 60 << QStringLiteral("  1 : 00");
    QTest::newRow("3599") << 3599 << QStringLiteral(" 59 : 59");
    // Minutes stop at 999 but seconds do not: 60000 s is 1000 minutes and 0 seconds, and 60061 s
    // is 1001 minutes and 1 second, shown as 999 : 01.
    QTest::newRow("1000 minutos") << 60000 << QStringLiteral("999 : 00");
    QTest::newRow("1000 minutos y 61 s") << 60061 << QStringLiteral("999 : 01");
}

// The leading :: in the call is essential: the member has the same name and hides the global
// routine, so without it the test would call itself without end.
void TestComun::mostrar_tiempo()
{
    QFETCH(int, segundos);
    QFETCH(QString, texto);
    segundos_juego = segundos;
    ::mostrar_tiempo();
    QCOMPARE(Form_menu->ui.Label_tiempo->text(), texto);
}

void TestComun::separar_caracteres_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("4367") << "4367" << " " << "4 3 6 7";
    QTest::newRow("vacio") << "" << " " << "";
    // Separators go only between characters, so a single character gets none.
    QTest::newRow("un caracter") << "9" << "  " << "9";
    QTest::newRow("separador largo") << "ab" << "--" << "a--b";
}

void TestComun::separar_caracteres()
{
    QFETCH(QString, texto);
    QFETCH(QString, separador);
    QFETCH(QString, esperado);
    // The old content shows that the result is replaced and not appended to. Both the returned
    // value and the output argument are checked.
    QString resultado = QStringLiteral("basura");
    QCOMPARE(::separar_caracteres(resultado, texto, separador), esperado);
    QCOMPARE(resultado, esperado);
}

void TestComun::nombre_de_archivo_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("con carpeta") << "/juegos/resultad/clase.rmt" << "clase.rmt";
    QTest::newRow("sin carpeta") << "clase.rmt" << "clase.rmt";
    QTest::newRow("relativa") << "resultad/RES1.RMT" << "RES1.RMT";
    QTest::newRow("sin extension") << "/a/b/lista" << "lista";
}

void TestComun::nombre_de_archivo()
{
    QFETCH(QString, ruta);
    QFETCH(QString, nombre);
    QCOMPARE(::nombre_de_archivo(ruta), nombre);
}

void TestComun::existe_archivo()
{
    QFile f(QStringLiteral("hay.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(::existe_archivo(QStringLiteral("hay.txt")), 1);
    QCOMPARE(::existe_archivo(QStringLiteral("no_hay.txt")), 0);
    // A directory exists under that name but is not a file, so the answer is 0.
    QDir().mkdir(QStringLiteral("carpeta"));
    QCOMPARE(::existe_archivo(QStringLiteral("carpeta")), 0);
}

void TestComun::ayuda_en_el_visor_instalado_data()
{
    // Only xchm can be sent to a topic; the others get the file alone.
    QTest::addColumn<QStringList>("instalados");
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QString>("lanzado");
    QTest::newRow("xchm") << QStringList{"xchm"} << "cifrolia.chm" << "xchm|-c|510|cifrolia.chm";
    QTest::newRow("xchm antes que kchmviewer")
        << QStringList{"kchmviewer", "xchm"} << "cifrolia.chm" << "xchm|-c|510|cifrolia.chm";
    QTest::newRow("kchmviewer") << QStringList{"kchmviewer"} << "cifrolia.chm" << "kchmviewer|cifrolia.chm";
    QTest::newRow("ninguno") << QStringList{} << "cifrolia.chm" << "xdg-open|cifrolia.chm";
    // A blank in the name stays within its one argument.
    QTest::newRow("nombre con blanco") << QStringList{"xchm"} << "mi ayuda.chm" << "xchm|-c|510|mi ayuda.chm";
}

void TestComun::ayuda_en_el_visor_instalado()
{
    QFETCH(QStringList, instalados);
    QFETCH(QString, archivo);
    QFETCH(QString, lanzado);
    harness::edges().programs = instalados;
    runHelpViewer(510, archivo);
    QCOMPARE(harness::edges().launches, QStringList{lanzado});
}

void TestComun::nombres_acotados()
{
    // A results name of 25 characters fits its field and is cut to 19 in the points.
    const QString largo = QStringLiteral("Mariñoñaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    poner_nombre_jugador(2, largo);
    // The limit is in characters of the single-byte code page. If each ñ took two bytes, fewer
    // than 25 characters would fit.
    QCOMPARE(fromAnsi(resultados[1].nombre, sizeof resultados[1].nombre), largo.left(25));
    QCOMPARE(fromAnsi(puntos_jugadores[2].nombre, sizeof puntos_jugadores[2].nombre), largo.left(19));
    // A field with no terminator is copied no further than itself.
    char sin_fin[26];
    std::memset(sin_fin, 'x', sizeof sin_fin);
    copiar_nombre(puntos_jugadores[3].nombre, sin_fin);
    QCOMPARE(qstrlen(puntos_jugadores[3].nombre), 19u);
    char corto[20];
    std::memset(corto, 'y', sizeof corto);
    // Here the source is the shorter bound: all 20 characters fit in the wider field, and a length
    // of exactly 20 shows that copying stopped at the end of the source and a terminator was
    // added.
    copiar_nombre(resultados[3].nombre, corto);
    QCOMPARE(qstrlen(resultados[3].nombre), 20u);
}

void TestComun::sumas_anchas()
{
    resultados[0].aciertos[0] = 2147483647;
    resultados[0].aciertos[1] = 2147483647;
    resultados[0].fallos[4] = -5;
    // Twice 2147483647 is 4294967294, which a 32-bit signed sum cannot hold, so the total must be
    // 64 bits wide up to the label. A negative counter keeps its sign.
    QCOMPARE(suma_contadores(resultados[0].aciertos), int64_t(4294967294));
    mostrar_jugador_actual();
    QCOMPARE(Form_menu->ui.Label_pacertadas->text(), QStringLiteral("4294967294"));
    QCOMPARE(Form_menu->ui.Label_pfalladas->text(), QStringLiteral("-5"));
}

void TestComun::esperar_cuenta_con_vuelta()
{
    // The tick count wraps at 2^32: a wait that spans the wrap still ends on time.
    uint32_t ahora = 0xFFFFFF00u;
    int lecturas = 0;
    // Every reading advances the clock by 10. The first gives the starting tick, and 30 more make
    // up the 300, hence 31 readings. The clock passes zero on the way, so elapsed time has to come
    // from unsigned subtraction, not from comparing with an end tick.
    setTickSource([&] { ++lecturas; return ahora += 10; });
    esperar(300);
    QCOMPARE(lecturas, 31);
    // The tick source refers to local variables that are gone once the test returns, so the
    // harness is started again.
    harness::start();
}

// The pause handles nothing, and it sleeps: the processor is not kept busy.
void TestComun::esperar_duerme()
{
    setTickSource({});
    // Returns the processor time of this thread alone, in milliseconds; time spent asleep does not
    // count.
    const auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
    };
    QElapsedTimer reloj;
    reloj.start();
    const double antes = cpu();
    esperar(300);
    const double gastado = cpu() - antes;
    QVERIFY(reloj.elapsed() >= 299); // whole milliseconds of the tick count
    // A loop that polled the clock without sleeping would use close to 300 ms, so a limit of 60
    // separates the two while leaving room for short wake-ups.
    QVERIFY2(gastado < 60, qPrintable(QStringLiteral("%1 ms of processor in a pause of 300 ms").arg(gastado)));
    harness::start();
}

// The .moc include that follows is needed because a Q_OBJECT class is declared in this source
// file; without it the class's meta-object code would be missing when linking.
CIFROLIA_TEST_MAIN(TestComun)
#include "test_comun.moc"
