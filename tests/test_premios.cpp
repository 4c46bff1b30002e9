// The reward window, the wrong-answer window and the funny face after a reward.

#include "support/harness.h"

#include "platform/clock.h"
#include "platform/screen.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

namespace {

// The expected places in efectos_data() are worked out from this size, so changing it means
// working out those rows again.
constexpr QSize pantalla_800(800, 600);
const QColor azul(0, 0, 255);
const QColor rojo(255, 0, 0);

// A face picture, blue with a red top-left pixel.
void escribir_cara(int numero, const QSize &tamagno)
{
    QDir().mkpath(QStringLiteral("caras"));
    QImage cara(tamagno, QImage::Format_RGB32);
    cara.fill(azul);
    cara.setPixelColor(0, 0, rojo);
    QVERIFY(cara.save(QString::asprintf("caras/cara%d.bmp", numero), "BMP"));
}

// The file exists under a face's name but cannot be read as a picture, which is a different case
// from a missing number.
void escribir_basura(int numero)
{
    QDir().mkpath(QStringLiteral("caras"));
    QFile f(QString::asprintf("caras/cara%d.bmp", numero));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("esto no es ninguna imagen");
}

bool casi_igual(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

QRect lados_cara()
{
    const Form *f = Form_muchos_aciertos;
    return QRect(f->Left(), f->Top(), f->width(), f->height());
}

// The faked clock, noting the face window's place and size at every step of
// an effect (esperar reads the clock after each step). An effect that never
// ends stops the test.
struct Pasos
{
    // Consecutive different rectangles, so its size is the number of steps that really moved or
    // resized the window.
    QList<QRect> vistos;
    uint32_t ticks = 0;
    int lecturas = 0;

    void instalar()
    {
        setTickSource([this] {
            // Counts readings, not milliseconds: with a faked clock an endless effect would never
            // run into a time limit.
            if (++lecturas > 100000)
                qFatal("an effect never ends");
            const QRect r = lados_cara();
            // Readings during a wait find the window unchanged and are dropped. A rectangle that
            // comes back later is noted again.
            if (vistos.isEmpty() || vistos.last() != r)
                vistos << r;
            // Each reading moves time on by 50, so the waits between steps pass without real
            // delay.
            return ticks += 50;
        });
    }
    // Hands over the list and leaves it empty, so opening and closing can be looked at apart. The
    // reading limit starts again as well, while ticks goes on so that time never runs backwards.
    QList<QRect> tomar()
    {
        lecturas = 0;
        return std::exchange(vistos, {});
    }
};

// Runs the action once the window is showing modally; after five
// seconds, closes the windows that are still open so that the test goes on
// and fails on `hecho`.
std::shared_ptr<bool> cuando_se_muestre(Form *ventana, std::function<void()> accion)
{
    auto hecho = std::make_shared<bool>(false);
    auto *timer = new QTimer;
    // Shared, like hecho, because the timer's function outlives this call. The copies it holds
    // also let callers ignore the returned pointer. The five seconds count from here, not from the
    // showing.
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (ventana->isShowingModal() && ventana->isVisible()) {
            // Stopped before the action runs: the action may turn an event loop of its own, and a
            // running timer would then enter it a second time.
            timer->stop();
            timer->deleteLater();
            *hecho = true;
            // hecho is already true at this point, so it says that the action began, not that its
            // checks passed.
            accion();
        } else if (reloj->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            // The face comes first in the list because it lies over the reward window, whose own
            // ShowModal() can end after it.
            for (Form *f : {static_cast<Form *>(Form_muchos_aciertos), static_cast<Form *>(Form_Acierto)})
                if (f->isVisible())
                    f->Close();
        }
    });
    timer->start(10);
    return hecho;
}

// A key as the user types it: to the focused control, or to the active window.
void tecla_del_usuario(Qt::Key key)
{
    QWidget *destino = QApplication::focusWidget();
    QTest::keyClick(destino ? destino : QApplication::activeWindow(), key);
}

// What one reward showed.
struct Premio
{
    // Set after the click on "Seguir" has returned, and taken back at the end if either window's
    // action never ran.
    bool seguir = false;       // the reward window was left through "Seguir"
    bool cara = false;         // the funny face was on screen
    int ancho = 0;             // width of the face shown
    int efecto = 0;            // effect it came with
    QRect abierta;             // the window once the face was up
    bool cerrado_solo = false; // the face window closed by itself
};

// a_mano runs the timer's handler directly, to save the delay; real lets the timer fire by itself.
enum class Tick { a_mano, real };

// Shows the reward window as the reward routine does and leaves it as a user
// would: a click on "Seguir", then a key into the funny face once it is up.
Premio usar_premio(Tick tick = Tick::a_mano, std::function<void()> con_la_cara = [] { tecla_del_usuario(Qt::Key_A); })
{
    Premio p;
    // Stays null until the reward window has been seen, which is why it is tested before it is
    // followed at the end.
    std::shared_ptr<bool> en_la_cara;
    auto en_el_premio = cuando_se_muestre(Form_Acierto, [&] {
        // The watch for the face is set before the click, since the face shows modally and may do
        // so inside the click itself.
        en_la_cara = cuando_se_muestre(Form_muchos_aciertos, [&] {
            // Read before the tick, while it still holds the effect this face comes with; it moves
            // on to the next one later.
            const int efecto = efecto_cara;
            if (tick == Tick::real)
                (void)QTest::qWaitFor([] { return !Form_muchos_aciertos->Timer1.isActive(); }, 2000);
            else if (Form_muchos_aciertos->Timer1.isActive())
                Form_muchos_aciertos->Timer1Timer();
            // Gone after its own tick, with no key or click: the face closed itself. con_la_cara
            // is then not run, and cara stays false.
            if (!Form_muchos_aciertos->isVisible()) {
                p.cerrado_solo = true;
                return;
            }
            // Open but showing nothing, or not taking the keys: a user could
            // not leave it.
            if (lados_cara().isEmpty() || !QTest::qWaitForWindowActive(Form_muchos_aciertos)) {
                // Closing it here lets the test go on and fail on cara instead of hanging in the
                // modal loop.
                Form_muchos_aciertos->Close();
                return;
            }
            // cara_lista is 0 while a face is up and 1 otherwise, so it has to be read before
            // con_la_cara closes the window.
            p.cara = cara_lista == 0;
            p.ancho = ancho_cara;
            p.efecto = efecto;
            p.abierta = lados_cara();
            con_la_cara();
        });
        QTest::mouseClick(Form_Acierto->ui.TextAnimator1, Qt::LeftButton);
        p.seguir = true;
    });
    // Blocks until the reward window is left. Both actions run inside this call, which is why they
    // can refer to p and the other locals.
    Form_Acierto->ShowModal();
    if (!*en_el_premio || !en_la_cara || !*en_la_cara)
        p.seguir = false;
    return p;
}

} // namespace

class TestPremios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init();
    void cleanup();

    void premio_suma_20_a_cada_jugador();
    void premio_solo_sale_por_seguir();
    void seguir_dos_veces();
    void seguir_animado_con_la_mano();
    void panel_de_seguir();
    void caras_y_efectos_en_orden();
    void efectos_data();
    void efectos();
    void cara_embaldosada_y_doble_en_el_centro();
    void tecla_cierra_con_su_efecto();
    void clic_en_la_cara_cierra();
    void sin_archivo_vuelve_a_la_1();
    void cara_ilegible_no_congela();
    void cierre_antes_del_tick_data();
    void cierre_antes_del_tick();
    void aviso_de_fallo();
};

void TestPremios::init()
{
    // The face state lives in globals that one test leaves changed for the next. Each test
    // therefore starts with no files, face 1, effect 1 and no known face size.
    harness::reset();
    QDir(QStringLiteral("caras")).removeRecursively();
    cara_lista = 1;
    numero_cara = 1;
    efecto_cara = 1;
    ancho_cara = 0;
    alto_cara = 0;
    // Fixes the screen's size so that the effects' steps do not depend on the machine running the
    // tests.
    setScreenSizeOverride(pantalla_800);
}

void TestPremios::cleanup()
{
    harness::start(); // the harness's own clock again
    QDir(QStringLiteral("caras")).removeRecursively();
}

void TestPremios::premio_suma_20_a_cada_jugador()
{
    escribir_cara(1, QSize(100, 80));
    num_jugadores = 3;
    jugador_actual = 2;
    // Slots 0 and 4 lie just outside players 1 to 3. Their values must survive, which shows that
    // the loop over the players starts and ends in the right place.
    puntos_jugadores[0].puntuacion = 7;
    puntos_jugadores[1].puntuacion = 10;
    puntos_jugadores[2].puntuacion = -4;
    puntos_jugadores[3].puntuacion = 0;
    puntos_jugadores[4].puntuacion = 5; // not playing
    reloj_activo = 1;
    segundos_juego = 12;

    QVERIFY(usar_premio().seguir);
    QCOMPARE(puntos_jugadores[1].puntuacion, 30);
    QCOMPARE(puntos_jugadores[2].puntuacion, 16);
    QCOMPARE(puntos_jugadores[3].puntuacion, 20);
    QCOMPARE(puntos_jugadores[0].puntuacion, 7);
    QCOMPARE(puntos_jugadores[4].puntuacion, 5);
    // The label follows the current player, number 2: -4 + 20 = 16.
    QCOMPARE(Form_menu->ui.Label_puntos->text(), QStringLiteral("16"));
    // The game clock is stopped, but the seconds already counted are kept.
    QCOMPARE(reloj_activo, 0);
    QCOMPARE(segundos_juego, 12);
    QVERIFY(!Form_Acierto->isVisible());

    // A second reward adds to the new totals, as 30 becomes 50 for player 1.
    QVERIFY(usar_premio().seguir);
    QCOMPARE(puntos_jugadores[1].puntuacion, 50);
    QCOMPARE(puntos_jugadores[2].puntuacion, 36);
    QCOMPARE(puntos_jugadores[3].puntuacion, 40);
    QCOMPARE(puntos_jugadores[0].puntuacion, 7);
    QVERIFY(resultados_guardados == 1);
}

// Keys do nothing and the window waits; "Seguir" leads through the face.
void TestPremios::premio_solo_sale_por_seguir()
{
    escribir_cara(1, QSize(100, 80));
    // A failing QVERIFY inside a lambda leaves just the lambda. This flag, set after the checks,
    // shows that they were all passed.
    bool comprobado = false;
    auto hecho = cuando_se_muestre(Form_Acierto, [&] {
        // Set up first although the face comes last: the click at the end of this action needs the
        // watch to be in place.
        cuando_se_muestre(Form_muchos_aciertos, [] {
            QVERIFY(Form_Acierto->isVisible()); // beneath the face
            Form_muchos_aciertos->Timer1Timer();
            QVERIFY(QTest::qWaitForWindowActive(Form_muchos_aciertos));
            tecla_del_usuario(Qt::Key_Space);
        });
        const Ui::TForm_Acierto &ui = Form_Acierto->ui;
        QCOMPARE(Form_Acierto->windowTitle(), QStringLiteral("  Aviso de acierto."));
        QCOMPARE(ui.Label1->text(),
                 QStringLiteral("¡¡ Muy bien !!\n\nEstás jugando tan bien que has ganado 20 puntos más.\n\n"
                                "Pulsa  'Seguir'  para ver la cara graciosa que tienes"));
        QCOMPARE(ui.Button_nulo->text(), QStringLiteral("nulo"));
        QCOMPARE(ui.Button_nulo->y(), 500);
        // The button lies below the visible part of the window. It holds the focus out of sight,
        // so keys land on it and not on something that would react.
        QVERIFY(ui.Button_nulo->y() > Form_Acierto->clientHeight());
        QVERIFY(QTest::qWaitForWindowActive(Form_Acierto));
        QCOMPARE(QApplication::focusWidget(), ui.Button_nulo);
        QVERIFY(ui.GIFImage1->animate() && ui.GIFImage2->animate());
        // Space and the two Enter keys could press a button and Escape could close a dialog, so
        // these are the keys most likely to get through.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_5})
            tecla_del_usuario(key);
        // Gives anything the keys may have queued the time to happen before the windows are looked
        // at.
        QTest::qWait(50);
        QVERIFY(Form_Acierto->isVisible());
        QVERIFY(!Form_muchos_aciertos->isVisible());
        comprobado = true;
        QTest::mouseClick(ui.TextAnimator1, Qt::LeftButton);
    });
    Form_Acierto->ShowModal();
    QVERIFY(*hecho);
    QVERIFY(comprobado);
    QVERIFY(!Form_Acierto->isVisible());
    QVERIFY(!Form_muchos_aciertos->isVisible());
    QVERIFY(!Form_Acierto->ui.GIFImage1->animate());
    QVERIFY(!Form_Acierto->ui.GIFImage2->animate());
    QCOMPARE(numero_cara, 2);
}

// A second click on "Seguir" while the face is on its way changes nothing.
void TestPremios::seguir_dos_veces()
{
    escribir_cara(1, QSize(100, 80));
    int caras = 0;
    auto hecho = cuando_se_muestre(Form_Acierto, [&] {
        cuando_se_muestre(Form_muchos_aciertos, [&] {
            // The timer still running means the face has not been drawn yet, which is the moment
            // the second click is meant for.
            QVERIFY(Form_muchos_aciertos->Timer1.isActive());
            QTest::mouseClick(Form_Acierto->ui.TextAnimator1, Qt::LeftButton);
            ++caras;
            Form_muchos_aciertos->Timer1Timer();
            QVERIFY(QTest::qWaitForWindowActive(Form_muchos_aciertos));
            tecla_del_usuario(Qt::Key_A);
        });
        QTest::mouseClick(Form_Acierto->ui.TextAnimator1, Qt::LeftButton);
    });
    Form_Acierto->ShowModal();
    QVERIFY(*hecho);
    QCOMPARE(caras, 1);
    QVERIFY(!Form_Acierto->isVisible() && !Form_muchos_aciertos->isVisible());
    // The action runs at most once, so caras shows just that it ran. That the second click brought
    // no extra face shows here: both counters moved a single step, from 1 to 2.
    QCOMPARE(numero_cara, 2);
    QCOMPARE(efecto_cara, 2);
}

void TestPremios::seguir_animado_con_la_mano()
{
    TextAnimator *seguir = Form_Acierto->ui.TextAnimator1;
    QCOMPARE(seguir->text(), QStringLiteral("Seguir"));
    // BitmapCursor is Qt's shape for a cursor made from a picture, not one of the system's.
    QVERIFY(seguir->cursor().shape() == Qt::BitmapCursor);
    QVERIFY(!seguir->isAnimating());
    escribir_cara(1, QSize(100, 80));
    const Premio p = usar_premio(Tick::a_mano, [seguir] {
        // Still waving beneath the face; the window stays open until it closes.
        QVERIFY(seguir->isAnimating());
        tecla_del_usuario(Qt::Key_A);
    });
    QVERIFY(p.seguir);
    QVERIFY(!seguir->isAnimating());

    auto hecho = cuando_se_muestre(Form_Acierto, [seguir] {
        QVERIFY(seguir->isAnimating());
        const int antes = seguir->frame();
        const QImage primero = seguir->grab().toImage();
        QTest::qWait(300);
        // Both are checked: the frame number could advance while the drawing stayed the same.
        QVERIFY(seguir->frame() > antes);
        QVERIFY(seguir->grab().toImage() != primero);
        // Leaves without a click on "Seguir", so no face follows and none has to be watched for.
        Form_Acierto->Close();
    });
    Form_Acierto->ShowModal();
    QVERIFY(*hecho);
}

// The two-colour gradient under "Seguir", framed by a raised bevel.
void TestPremios::panel_de_seguir()
{
    const Ui::TForm_Acierto &ui = Form_Acierto->ui;
    const QImage fondo = ui.Background1->grab().toImage();
    // First and last rows are compared with a small tolerance because a gradient's outer rows may
    // miss the exact end colours by a shade.
    QVERIFY(casi_igual(fondo.pixelColor(0, 0), ui.Background1->beginColor()));
    QVERIFY(casi_igual(fondo.pixelColor(0, fondo.height() - 1), ui.Background1->endColor()));
    // A panel of one flat colour would fail here, as the middle must already differ from the end.
    QVERIFY(!casi_igual(fondo.pixelColor(0, fondo.height() / 2), ui.Background1->endColor()));
    const QImage bisel = ui.ClrBevel1->grab().toImage();
    // A raised edge is light at the top left and dark at the bottom right.
    QCOMPARE(bisel.pixelColor(0, 0), ui.ClrBevel1->highlightColor());
    QCOMPARE(bisel.pixelColor(bisel.width() - 1, bisel.height() - 1), ui.ClrBevel1->shadowColor());
    QVERIFY(ui.ClrBevel1->raised());
    // The bevel's inside, one line width in from each side, must be exactly the gradient's place,
    // with no gap or overlap.
    const QRect dentro = ui.ClrBevel1->geometry().adjusted(ui.ClrBevel1->lineWidth(), ui.ClrBevel1->lineWidth(),
                                                           -ui.ClrBevel1->lineWidth(), -ui.ClrBevel1->lineWidth());
    QCOMPARE(ui.Background1->geometry(), dentro);
    // The text's centre is in the gradient panel's coordinates, while geometry() is in its
    // parent's, so the point is mapped before the two are compared.
    QVERIFY(ui.Background1->geometry().contains(ui.Background1->mapTo(ui.centralwidget, ui.TextAnimator1->geometry().center())));
    // The bevel lets the click through to "Seguir".
    QVERIFY(ui.ClrBevel1->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestPremios::caras_y_efectos_en_orden()
{
    escribir_cara(1, QSize(100, 80));
    escribir_cara(2, QSize(120, 90));
    escribir_cara(3, QSize(140, 100));
    QList<int> anchos;
    QList<int> efectos;
    // Three faces and eight effects turn at different lengths. Nine rewards go round the faces
    // three times and take the effects past 8 back to 1.
    for (int i = 0; i < 9; ++i) {
        const Premio p = usar_premio();
        QVERIFY(p.seguir && p.cara);
        anchos << p.ancho;
        efectos << p.efecto;
    }
    QCOMPARE(anchos, (QList<int>{100, 120, 140, 100, 120, 140, 100, 120, 140}));
    QCOMPARE(efectos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    QCOMPARE(efecto_cara, 2);
    // The ninth reward showed face 3 and moved the number on to 4. No such file exists, but the
    // return to 1 happens at the next reward, not here.
    QCOMPARE(numero_cara, 4);
    QCOMPARE(cara_lista, 1);
}

// Steps of each effect on an 800 x 600 screen: the window's place and size
// after the first and the last step, opening and closing.
void TestPremios::efectos_data()
{
    QTest::addColumn<int>("efecto");
    QTest::addColumn<QSize>("cara");
    QTest::addColumn<int>("pasos");
    QTest::addColumn<QRect>("primero");
    QTest::addColumn<QRect>("abierta");
    QTest::addColumn<int>("pasos_cierre");
    QTest::addColumn<QRect>("cerrada");
    // The window is one face larger than the screen each way: 800 + 100 by 600 + 80 gives 900 x
    // 680. Each step is one face long.
    const QSize c(100, 80);
    // The top goes from 600 down by 80 a step: 520 first, and 600 - 8 * 80 = -40 last. Closing
    // takes the same eight steps back to 600.
    QTest::newRow("1 sube") << 1 << c << 8 << QRect(0, 520, 900, 680) << QRect(0, -40, 900, 680) << 8 << QRect(0, 600, 900, 680);
    QTest::newRow("2 desde la derecha") << 2 << c << 8 << QRect(700, 0, 900, 680) << QRect(0, 0, 900, 680) << 8 << QRect(800, 0, 900, 680);
    QTest::newRow("3 como el 1") << 3 << c << 8 << QRect(0, 520, 900, 680) << QRect(0, -40, 900, 680) << 8 << QRect(0, 600, 900, 680);
    // Here the place stays fixed and the height grows, 8 * 80 = 640, then shrinks to 0.
    QTest::newRow("4 baja la persiana") << 4 << c << 8 << QRect(0, 0, 900, 80) << QRect(0, 0, 900, 640) << 8 << QRect(0, 0, 900, 0);
    QTest::newRow("5 esquina derecha") << 5 << c << 8 << QRect(700, 0, 100, 80) << QRect(0, 0, 800, 640) << 8 << QRect(800, 0, 800, 0);
    QTest::newRow("6 crece y sube") << 6 << c << 8 << QRect(0, 520, 100, 680) << QRect(0, -40, 800, 680) << 8 << QRect(0, 600, 0, 680);
    QTest::newRow("7 diagonal") << 7 << c << 8 << QRect(700, 520, 900, 680) << QRect(0, -40, 900, 680) << 8 << QRect(800, 600, 900, 680);
    QTest::newRow("8 esquina izquierda") << 8 << c << 8 << QRect(0, 0, 100, 80) << QRect(0, 0, 800, 640) << 8 << QRect(0, 0, 0, 0);
    // A tall face: the top stops at 0 while the width goes on; the height
    // is whatever the steps give.
    const QSize alta(100, 200);
    QTest::newRow("5 cara alta") << 5 << alta << 8 << QRect(700, 0, 100, 200) << QRect(0, 0, 800, 1600) << 8 << QRect(800, 0, 800, 0);
    // The top gets to 0 after three steps of 200, while the width needs eight steps of 100 to
    // reach 800. Closing goes on for eight steps as well, so the top ends at 8 * 200 = 1600.
    QTest::newRow("6 cara alta") << 6 << alta << 8 << QRect(0, 400, 100, 800) << QRect(0, 0, 800, 800) << 8 << QRect(0, 1600, 0, 800);
    QTest::newRow("7 cara alta") << 7 << alta << 8 << QRect(700, 400, 900, 800) << QRect(0, 0, 900, 800) << 8 << QRect(800, 1600, 900, 800);
    // A large face: few steps, ending past the marks.
    const QSize grande(300, 200);
    // 800 - 3 * 300 = -100: the third step is the first to reach the left edge and overshoots it.
    // Three steps back give 800 again.
    QTest::newRow("2 cara grande") << 2 << grande << 3 << QRect(500, 0, 1100, 800) << QRect(-100, 0, 1100, 800) << 3 << QRect(800, 0, 1100, 800);
    QTest::newRow("4 cara grande") << 4 << grande << 3 << QRect(0, 0, 1100, 200) << QRect(0, 0, 1100, 600) << 3 << QRect(0, 0, 1100, 0);
    QTest::newRow("8 cara grande") << 8 << grande << 3 << QRect(0, 0, 300, 200) << QRect(0, 0, 900, 600) << 3 << QRect(0, 0, 0, 0);
}

void TestPremios::efectos()
{
    QFETCH(int, efecto);
    QFETCH(QSize, cara);
    QFETCH(int, pasos);
    QFETCH(QRect, primero);
    QFETCH(QRect, abierta);
    QFETCH(int, pasos_cierre);
    QFETCH(QRect, cerrada);
    escribir_cara(1, cara);
    efecto_cara = efecto;
    Pasos registro;
    // Installed before the window shows, so that the first opening step is already in the list.
    registro.instalar();
    QList<QRect> apertura;
    QList<QRect> cierre;
    const Premio p = usar_premio(Tick::a_mano, [&] {
        // Emptied before the key is sent, so that what follows holds closing steps only. The
        // closing effect runs inside the key click, and its steps are there as soon as it returns.
        apertura = registro.tomar();
        tecla_del_usuario(Qt::Key_Escape);
        cierre = registro.tomar();
    });
    QVERIFY(p.seguir && p.cara);
    QCOMPARE(apertura.size(), pasos);
    QCOMPARE(apertura.first(), primero);
    QCOMPARE(apertura.last(), abierta);
    // Read from the window itself after the effect, so it confirms that nothing moved after the
    // last noted step.
    QCOMPARE(p.abierta, abierta);
    QCOMPARE(cierre.size(), pasos_cierre);
    QCOMPARE(cierre.last(), cerrada);
    // Effects 1 to 7 lead to the next one and 8 leads back to 1: 8 % 8 + 1 = 1.
    QCOMPARE(efecto_cara, efecto % 8 + 1);
    // The first row is followed step by step; the others are checked by their count and their
    // ends.
    if (efecto == 1 && cara == QSize(100, 80)) {
        QList<int> tops;
        for (const QRect &r : apertura)
            tops << r.top();
        QCOMPARE(tops, (QList<int>{520, 440, 360, 280, 200, 120, 40, -40}));
    }
}

void TestPremios::cara_embaldosada_y_doble_en_el_centro()
{
    escribir_cara(1, QSize(100, 80));
    // Uses the real timer, so this test also shows that the face arrives without help.
    const Premio p = usar_premio(Tick::real, [] {
        const Ui::TForm_muchos_aciertos &ui = Form_muchos_aciertos->ui;
        // The doubled face, 200 x 160, with 8 on each side makes 216 x 176. Centred on the screen,
        // (800 - 216) / 2 = 292 and (600 - 176) / 2 = 212.
        QCOMPARE(ui.Panel_central->geometry(), QRect(292, 212, 216, 176));
        QCOMPARE(ui.Image_central->geometry(), QRect(8, 8, 200, 160));
        QCOMPARE(ui.Image_fondopantalla->geometry(), QRect(0, 0, 900, 680));
        QVERIFY(ui.Panel_central->isVisible() && !ui.Image_fondopantalla_tmp->isVisible());
        QCOMPARE(ui.Image_fondopantalla->toolTip(), QStringLiteral("Pulsa para borrar y volver"));
        QCOMPARE(ui.Image_central->toolTip(), QStringLiteral("Pulsa para borrar y volver"));
        const QImage fondo = ui.Image_fondopantalla->picture().toImage();
        QVERIFY(fondo.size().width() >= 900 && fondo.size().height() >= 680);
        // Tiles start at (1, 1) and repeat every 100 across and 80 down: 801 is eight tiles to the
        // right, and (401, 641) is four across and eight down.
        for (const QPoint esquina : {QPoint(1, 1), QPoint(101, 1), QPoint(801, 1), QPoint(1, 81), QPoint(401, 641)})
            QCOMPARE(fondo.pixelColor(esquina), rojo);
        QCOMPARE(fondo.pixelColor(2, 1), azul);
        // The tiling begins one pixel in, so the very corner must not hold a face's red pixel.
        QVERIFY(fondo.pixelColor(0, 0) != rojo);
        const QImage centro = ui.Image_central->grab().toImage();
        QCOMPARE(centro.size(), QSize(200, 160));
        QCOMPARE(centro.pixelColor(0, 0), rojo);
        // Doubling turns the single red pixel into a 2 x 2 square, so (1, 1) is still red. (3, 3)
        // comes from the face's pixel (1, 1), which is blue.
        QCOMPARE(centro.pixelColor(1, 1), rojo);
        QCOMPARE(centro.pixelColor(3, 3), azul);
        QCOMPARE(Form_muchos_aciertos->windowTitle(), QStringLiteral("Acierto"));
        QVERIFY(Form_muchos_aciertos->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!Form_muchos_aciertos->isMaximized() && !Form_muchos_aciertos->isMinimized());
        tecla_del_usuario(Qt::Key_A);
    });
    QVERIFY(p.seguir && p.cara);
}

void TestPremios::tecla_cierra_con_su_efecto()
{
    escribir_cara(1, QSize(100, 80));
    efecto_cara = 4;
    Pasos registro;
    registro.instalar();
    bool visible_tras_la_tecla = true;
    const Premio p = usar_premio(Tick::a_mano, [&] {
        // Throws away the opening steps so that the list read later holds the closing alone.
        registro.tomar();
        QCOMPARE(cara_lista, 0);
        tecla_del_usuario(Qt::Key_F1);
        // Noted straight after the key, to show that the whole closing effect is over when the key
        // click returns.
        visible_tras_la_tecla = Form_muchos_aciertos->isVisible();
    });
    QVERIFY(p.seguir && p.cara);
    QVERIFY(!visible_tras_la_tecla);
    const QList<QRect> cierre = registro.tomar();
    QCOMPARE(cierre.size(), 8);
    // Effect 4 opened to a height of 640. The first closing step takes off one face, 80, and the
    // eighth leaves 0.
    QCOMPARE(cierre.first().height(), 560);
    QCOMPARE(cierre.last().height(), 0);
    QCOMPARE(efecto_cara, 5);
    QCOMPARE(cara_lista, 1);
    QVERIFY(harness::edges().launches.isEmpty()); // F1 only closes it
}

void TestPremios::clic_en_la_cara_cierra()
{
    escribir_cara(1, QSize(100, 80));
    for (const char *donde : {"Image_fondopantalla", "Image_central"}) {
        const Premio p = usar_premio(Tick::a_mano, [donde] {
            auto *imagen = Form_muchos_aciertos->findChild<PictureBox *>(QLatin1String(donde));
            QVERIFY(imagen);
            // The enlarged face is 200 x 160, so (100, 80) is its middle. The other point lies
            // near the background's corner.
            const QPoint punto = imagen == Form_muchos_aciertos->ui.Image_central ? QPoint(100, 80) : QPoint(20, 20);
            QTest::mouseClick(imagen, Qt::LeftButton, {}, punto);
        });
        QVERIFY2(p.seguir && p.cara, donde);
        QVERIFY(!Form_muchos_aciertos->isVisible());
    }
    // One effect was used per click, so two rounds take it from 1 to 3.
    QCOMPARE(efecto_cara, 3);
}

void TestPremios::sin_archivo_vuelve_a_la_1()
{
    escribir_cara(1, QSize(100, 80));
    escribir_cara(2, QSize(120, 90));
    // There is no face 3, so the search falls back to 1, shows it and leaves the number at 2.
    numero_cara = 3;
    Premio p = usar_premio();
    QVERIFY(p.seguir && p.cara);
    QCOMPARE(p.ancho, 100);
    QCOMPARE(numero_cara, 2);
    p = usar_premio();
    QCOMPARE(p.ancho, 120);
    // The numbering stops at the first gap.
    escribir_cara(4, QSize(140, 100));
    // The number is now 3, which has no file. Face 4 exists but is not looked for, and face 1, 100
    // wide, comes again.
    p = usar_premio();
    QCOMPARE(p.ancho, 100);
}

// A face that is no picture closes the window by itself, whether a face was
// seen before or not; the next reward with a good face shows it.
void TestPremios::cara_ilegible_no_congela()
{
    Pasos registro;
    registro.instalar();
    escribir_basura(1);
    Premio p = usar_premio();
    QVERIFY(p.seguir);
    QVERIFY(p.cerrado_solo);
    QVERIFY(!Form_muchos_aciertos->isVisible() && !Form_Acierto->isVisible());
    QCOMPARE(cara_lista, 1);
    // Face and effect move on even when the picture could not be read, so a bad file is not tried
    // again at once.
    QCOMPARE(numero_cara, 2);
    QCOMPARE(efecto_cara, 2);
    // No face has been loaded yet, so there is still no size for a closing effect to step by.
    QCOMPARE(ancho_cara, 0);

    // The number stands at 2, which has no file, so face 1 is read again and now holds a real
    // picture.
    escribir_cara(1, QSize(100, 80));
    p = usar_premio();
    QVERIFY(p.seguir && p.cara);
    QCOMPARE(p.ancho, 100);
    QCOMPARE(p.efecto, 2);

    // Now the last face's size is known: the closing effect runs from the
    // empty window and ends.
    escribir_basura(1);
    numero_cara = 1;
    // Drops the steps of the good face, so that the count below belongs to the bad one.
    registro.tomar();
    p = usar_premio();
    QVERIFY(p.seguir && p.cerrado_solo);
    // The steps come from the size of the last good face, 100 x 80, which takes eight of them on
    // this screen.
    QCOMPARE(registro.tomar().size(), 8);
    QCOMPARE(cara_lista, 1);
    QCOMPARE(efecto_cara, 4);

    // A new size under the same number: the width must come from the file just read and not from
    // the face remembered before it.
    escribir_cara(1, QSize(120, 90));
    p = usar_premio();
    QVERIFY(p.seguir && p.cara);
    QCOMPARE(p.ancho, 120);
}

// Closed before its tick: at once, without an effect, and no face comes
// afterwards.
void TestPremios::cierre_antes_del_tick_data()
{
    QTest::addColumn<bool>("cara_vista");
    QTest::newRow("ninguna cara cargada") << false;
    QTest::newRow("tras una cara") << true;
}

void TestPremios::cierre_antes_del_tick()
{
    QFETCH(bool, cara_vista);
    escribir_cara(1, QSize(100, 80));
    if (cara_vista)
        QVERIFY(usar_premio().cara);
    // Noted after the optional first face, so both rows compare with their own starting point.
    const int numero = numero_cara;
    const int efecto = efecto_cara;
    Pasos registro;
    // Installed after the first face as well, so lecturas counts just the showing that is closed
    // early.
    registro.instalar();
    bool temprano = false;
    auto hecho = cuando_se_muestre(Form_Acierto, [&] {
        cuando_se_muestre(Form_muchos_aciertos, [&] {
            temprano = Form_muchos_aciertos->Timer1.isActive();
            // Before its tick the window is open but has no size, so nothing can be seen of it.
            QCOMPARE(Form_muchos_aciertos->width(), 0);
            QCOMPARE(Form_muchos_aciertos->height(), 0);
            Form_muchos_aciertos->Close();
        });
        QTest::mouseClick(Form_Acierto->ui.TextAnimator1, Qt::LeftButton);
    });
    Form_Acierto->ShowModal();
    QVERIFY(*hecho);
    QVERIFY(temprano);
    QVERIFY(!Form_muchos_aciertos->Timer1.isActive());
    // An effect reads the clock after each step. Not one reading means that no step was taken.
    QCOMPARE(registro.lecturas, 0);
    // Real time, to let a tick that was not cancelled arrive and show itself.
    QTest::qWait(700);
    QVERIFY(!Form_muchos_aciertos->isVisible());
    // No face was loaded, so the same one is due next; the effect has moved on all the same.
    QCOMPARE(numero_cara, numero);
    QCOMPARE(efecto_cara, efecto % 8 + 1);
    QCOMPARE(cara_lista, 1);
    // The next reward shows the next face again.
    QVERIFY(usar_premio().cara);
}

void TestPremios::aviso_de_fallo()
{
    const Ui::TForm_aviso_error &ui = Form_aviso_error->ui;
    QCOMPARE(Form_aviso_error->windowTitle(), QStringLiteral("  Aviso de fallo"));
    QCOMPARE(ui.Label1->text(), QStringLiteral("El número que has pulsado NO es correcto."));
    QCOMPARE(ui.Label2->text(), QStringLiteral("Vuelve a calcularlo."));
    QCOMPARE(ui.Button_seguir->text(), QStringLiteral("&Seguir"));
    QVERIFY(!ui.GIFImage1->animate());
    QVERIFY(ui.GIFImage1->loop());

    // A caller's own texts for one showing stay as given.
    ui.Label1->setText(QStringLiteral("Has fallado más de tres."));
    int cuadros = 0;
    QString texto;
    auto hecho = cuando_se_muestre(Form_aviso_error, [&] {
        texto = ui.Label1->text();
        QVERIFY(ui.GIFImage1->animate());
        const int primero = ui.GIFImage1->currentFrame();
        (void)QTest::qWaitFor([&] { return ui.GIFImage1->currentFrame() != primero; }, 2000);
        // The animation may wrap to an earlier frame and make this negative, so the check is for a
        // difference from 0, not for more.
        cuadros = ui.GIFImage1->currentFrame() - primero;
        tecla_del_usuario(Qt::Key_7);
        // A digit key must not close the window; the button does.
        QVERIFY(Form_aviso_error->isVisible());
        QTest::mouseClick(ui.Button_seguir, Qt::LeftButton);
    });
    Form_aviso_error->ShowModal();
    QVERIFY(*hecho);
    QCOMPARE(texto, QStringLiteral("Has fallado más de tres."));
    QVERIFY(cuadros != 0);
    QVERIFY(!Form_aviso_error->isVisible());
    QVERIFY(!ui.GIFImage1->animate());
    // After closing, the picture must stand still. The flag alone would not show that the frames
    // have stopped.
    const int parado = ui.GIFImage1->currentFrame();
    QTest::qWait(300);
    QCOMPARE(ui.GIFImage1->currentFrame(), parado);
    // The form is shared and keeps its texts, so the standard one is put back.
    ui.Label1->setText(QStringLiteral("El número que has pulsado NO es correcto."));
}

CIFROLIA_TEST_MAIN(TestPremios)
#include "test_premios.moc"
