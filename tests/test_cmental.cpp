// The two mental-arithmetic boards, played as a child would: digits typed
// into the answer box, a click on "Comprobación", the draws scripted.

#include "support/harness.h"

#include "boards/cmental1.h"
#include "boards/cmental2.h"
#include "platform/animatedpicture.h"
#include "platform/buttons.h"
#include "platform/rng.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTimer>

namespace {

// Picks the board from the name in the data rows; any name other than "cmental1" yields the
// combined board. The cast gives both arms of the conditional the common base type, since pointers
// to two sibling classes have none of their own.
TableroMental *tablero(const QString &nombre)
{
    return nombre == QLatin1String("cmental1") ? static_cast<TableroMental *>(Form_cmental1) : Form_cmental2;
}

// Finds the label by object name anywhere below the given widget, so the same call works whether
// the label sits on the window or inside one of the panels. A misspelt name stops at the assertion
// in builds that keep assertions.
QString texto(QWidget *t, const char *etiqueta)
{
    auto *l = t->findChild<QLabel *>(QString::fromLatin1(etiqueta));
    Q_ASSERT(l);
    return l->text();
}

// Keeps the order of the names it is given, so a result can be compared with a plain list and
// picked apart by index.
QStringList textos(QWidget *t, const QList<const char *> &etiquetas)
{
    QStringList s;
    for (const char *e : etiquetas)
        s << texto(t, e);
    return s;
}

// The labels of (a x b) + c, in the order a, b, c, result. Tests index into this order, so entry 3
// must remain the result.
const QList<const char *> forma1{"Label_producto1", "Label_producto2", "Label_sumando", "Label_resultado1"};
// The labels of (c + d) x a, in the order c, d, a, result. With a, b, c, d = 7, 9, 5, 4 form 1
// reads 7, 9, 5, 68 and form 2 reads 5, 4, 7, 63.
const QList<const char *> forma2{"Label_sumando1", "Label_sumando2", "Label_producto", "Label_resultado2"};
// The labels of a x b: the two factors, then the result at index 2.
const QList<const char *> simple{"Label_producto1", "Label_producto2", "Label_resultado"};

// Looks the menu item up by object name, which lets the data tables name items as plain strings.
QAction *accion(QWidget *t, const QString &nombre)
{
    auto *a = t->findChild<QAction *>(nombre);
    Q_ASSERT(a);
    return a;
}

// The "Comprobación" button of a form: form 2 of the combined board has
// Color95Button1, form 1 Color95Button2.
ColorButton *boton(TableroMental *t, int forma)
{
    // The simple board has one button, so the form number is ignored for it.
    if (t == Form_cmental1)
        return Form_cmental1->ui.Color95Button1;
    return forma == 0 ? Form_cmental2->ui.Color95Button2 : Form_cmental2->ui.Color95Button1;
}

// Opens a board through its main menu item, as a player would. Opening draws an exercise at once,
// so scripted draws have to be in place before this call. The window is then made the active one
// because the tests go on to check which widget holds the focus.
void abrir(TableroMental *t)
{
    (t == Form_cmental1 ? Form_menu->ui.m_cmental1 : Form_menu->ui.m_cmental2)->trigger();
    QApplication::setActiveWindow(t);
}

// Sends one key click per character, so the text passes through the box's own key handling, unlike
// setText. The digits join whatever the box already holds; clear it first when it is not empty.
void escribir(QWidget *caja, const QString &digitos)
{
    for (QChar c : digitos)
        QTest::keyClick(caja, c.toLatin1());
}

// The click is handled before this returns. A wrong answer opens a modal window inside the click,
// so the reply to that window must be registered beforehand.
void comprobar(TableroMental *t, int forma = 0)
{
    QTest::mouseClick(boton(t, forma), Qt::LeftButton);
}

// Registers the closing of the error window in advance. It has to be called before the click that
// judges a wrong answer, and covers one window.
void responder_aviso_de_fallo()
{
    harness::onNextModal([](QWidget *) { Form_aviso_error->Close(); });
}

// Counts exact matches of one sound name among the sounds the harness has recorded, which tells
// how often the sound was asked for.
int veces(const char *sonido)
{
    return int(harness::edges().sounds.count(QString::fromLatin1(sonido)));
}

// Captions in order, "-" for a separator and "*" before a checked item.
QStringList elementos(QMenu *menu)
{
    // The captions keep their "&" shortcut marks, so a comparison also checks the keyboard
    // letters, and the "*" lets the same comparison check which item is selected.
    QStringList s;
    for (QAction *a : menu->actions())
        s << (a->isSeparator() ? QStringLiteral("-") : (a->isChecked() ? QStringLiteral("*") : QString()) + a->text());
    return s;
}

// The menu's own status tip comes first, then one per item with separators left out. The nine
// entries of a product range menu, two of them separators, thus give 1 + 7 = 8 tips.
QStringList pistas(QMenu *menu)
{
    QStringList s{menu->statusTip()};
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator())
            s << a->statusTip();
    }
    return s;
}

// The checked items of the menu that holds the item.
QStringList marcados_junto_a(QAction *item)
{
    // An action may be attached to several kinds of object, so the cast keeps just the menus.
    // Comparing the outcome with a list of one name proves both that the item is checked and that
    // its neighbours are not.
    QStringList s;
    for (QObject *o : item->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(o)) {
            for (QAction *a : menu->actions()) {
                if (a->isChecked())
                    s << a->objectName();
            }
        }
    }
    return s;
}

// Shared by both product menus of the simple board and the product menu of the combined one. The
// "*" on 10 is the state init sets up. The first two entries are the maximum item and its
// separator, which the addends menu lacks.
const QStringList rangos_productos{"Hasta el número má&ximo", "-", "*Hasta &10", "Hasta &20", "Hasta &30",
                                   "Hasta &40", "Hasta &50", "-", "Hasta  &90"};

// Builds the list that pistas should return for a range menu: the menu's tip, the maximum item's
// tip if the menu has that item, then one tip per fixed range in menu order.
QStringList pistas_de_rango(const QString &menu, bool con_maximo)
{
    QStringList s{menu};
    if (con_maximo)
        s << QStringLiteral("Valor elegido al azar, desde '0' hasta el número máximo establecido en la configuración");
    // The order follows the captions in rangos_productos, with 90 last; a new range has to be
    // added in both places.
    for (int v : {10, 20, 30, 40, 50, 90})
        s << QStringLiteral("Valor elegido al azar, desde '0' hasta '%1'").arg(v);
    return s;
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each test from the slot of the
// same name ending in _data. The boards and the scores are globals that outlive a test, so init
// and cleanup, which run around every data row, must leave a known state.
class TestCmental : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The watch started here collects modal windows that no test
    // answered, and cleanup reads that collection after every row.
    void initTestCase();
    void init();
    void cleanup();

    void disposicion_simple();
    void disposicion_combinado();
    void boton_con_degradado_y_dibujo();
    void incognitas_simple_data();
    void incognitas_simple();
    void incognitas_combinado_data();
    void incognitas_combinado();
    void respuesta_mala_data();
    void respuesta_mala();
    void caja_vacia_data();
    void caja_vacia();
    void texto_que_no_es_numero_e_intro();
    void premio_cada_dos_aciertos();
    void quinto_premio_antes_del_turno();
    void menus_de_rango_data();
    void menus_de_rango();
    void maximo_copiado_al_elegirlo();
    void cambio_de_forma();
    void totales_compartidos();
    void cerrar_y_reabrir_data();
    void cerrar_y_reabrir();
    void sorteos_reales_data();
    void sorteos_reales();

};

void TestCmental::initTestCase()
{
    harness::start();
    harness::watchUnansweredModals();
}

// The boards as at start: ranges, unknown, form, toggles and totals.
void TestCmental::init()
{
    harness::reset();
    // With two players a passed turn shows as player 2, and a second pass comes back to player 1.
    num_jugadores = 2;
    poner_nombre_jugador(2, QStringLiteral("Ana"));
    cmental_aciertos = cmental_fallos = 0;
    // At 0 the first right answer only flips the toggle to 1, and the second calls the reward and
    // flips it back.
    cmental1_sonido_alterno = cmental2_sonido_alterno = 0;
    // A range of 10 means draws with a limit of 11, so the number 11 in the expected draw limits
    // below stems from here.
    cmental1_max_producto1 = cmental1_max_producto2 = cmental2_max_productos = cmental2_max_sumandos = 10;
    // Object names of the items checked at start, for both boards in one list; every other action
    // is unchecked. These must agree with the ranges of 10 and the visible panel set here.
    const QStringList iniciales{"Hasta101", "Hasta102", "Enelresultado", "m_Enelresultado", "m_opcion1"};
    for (TableroMental *t : {static_cast<TableroMental *>(Form_cmental1), static_cast<TableroMental *>(Form_cmental2)}) {
        for (QAction *a : t->findChildren<QAction *>())
            a->setChecked(iniciales.contains(a->objectName()));
    }
    Form_cmental2->ui.Panel1->show();
    Form_cmental2->ui.Panel2->hide();
    // A reward starts this animation, and a test checks that it is still idle before the first
    // one.
    Form_menu->ui.GIFImage2->setAnimate(false);
}

// Restores what a test may have changed. It belongs here and not at the end of each test, because
// a failed check returns from the test at once while cleanup still runs.
void TestCmental::cleanup()
{
    cerrar_cuenta_actual();
    // Tests that chose the manual change of turn leave this at 0; triggering the automatic item
    // brings back the mode the other tests count on.
    if (cambio_turno_auto == 0)
        Form_menu->ui.Cambiodeturnojugadoresautomtico1->trigger();
    // A modal window nobody expected fails the row here, with the windows listed in the message.
    // This is what lets tests of silent behaviour do without a check of their own for stray
    // windows.
    const QStringList inesperadas = harness::takeUnansweredModals();
    QVERIFY2(inesperadas.isEmpty(), qPrintable(inesperadas.join(QLatin1Char(' '))));
}

// Pins sizes, fonts, colours, captions and menus of the simple board while it has not been opened,
// so no exercise plays a part.
void TestCmental::disposicion_simple()
{
    TForm_cmental1 *t = Form_cmental1;
    const Ui::TForm_cmental1 &ui = t->ui;
    QCOMPARE(QSize(t->clientWidth(), t->clientHeight()), QSize(505, 247));
    QCOMPARE(t->centralWidget()->palette().color(QPalette::Window), QColor(176, 176, 255));
    QCOMPARE(t->toolTip(), QStringLiteral("Escribir el valor correcto y pulsar el botón 'Comprobación'"));
    QCOMPARE(ui.Label_producto1->geometry(), QRect(143, 25, 95, 41));
    QCOMPARE(ui.Label_producto2->geometry(), QRect(270, 26, 95, 41));
    QCOMPARE(ui.Label_resultado->geometry(), QRect(400, 24, 95, 41));
    QCOMPARE(ui.Label_resultado->font().pixelSize(), 32);
    QCOMPARE(ui.Label4->text(), QStringLiteral("x"));
    QCOMPARE(ui.Label3->text(), QStringLiteral("="));
    QCOMPARE(ui.Memo_res->size(), QSize(95, 41));
    // Just the height on the window is fixed here. The box moves sideways with the unknown, which
    // incognitas_simple checks.
    QCOMPARE(ui.Memo_res->y(), 22);
    // Four characters hold the largest result, 90 x 90 = 8100.
    QCOMPARE(ui.Memo_res->maxLength(), 4);
    QCOMPARE(ui.Memo_res->font().pixelSize(), 29);
    QCOMPARE(ui.Memo_res->toolTip(),
             QStringLiteral("Haz clic, si no está el cursor. Aqui escribe el número correcto que falta."));
    QCOMPARE(ui.Color95Button1->geometry(), QRect(225, 85, 186, 56));
    QCOMPARE(ui.Color95Button1->text(), QStringLiteral("Comprobación"));
    QCOMPARE(ui.Color95Button1->font().pixelSize(), 13);
    QCOMPARE(ui.Color95Button1->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
    QCOMPARE(ui.Color95Button1->color(), QColor(168, 168, 255));
    QVERIFY(ui.Color95Button1->gradient());
    QVERIFY(!ui.Color95Button1->icon().isNull());
    QCOMPARE(ui.GIFImage1->geometry(), QRect(5, 20, 151, 226));
    QVERIFY(ui.GIFImage1->stretch());
    QVERIFY(!ui.GIFImage1->loop());
    QCOMPARE(ui.GIFImage1->speed(), 50);
    // More than one frame shows that the picture was loaded and really is an animation.
    QVERIFY(ui.GIFImage1->frameCount() > 1);
    QCOMPARE(ui.GroupBox1->geometry(), QRect(194, 172, 116, 60));
    QCOMPARE(ui.GroupBox2->geometry(), QRect(354, 172, 116, 60));

    QCOMPARE(ui.M_producto1->title(), QStringLiteral("Producto &1"));
    QCOMPARE(ui.M_producto2->title(), QStringLiteral("Producto &2"));
    QCOMPARE(ui.M_Incognita->title(), QStringLiteral("&Incógnita"));
    // One list serves both menus, so the two factors must offer the same ranges in the same order.
    QCOMPARE(elementos(ui.M_producto1), rangos_productos);
    QCOMPARE(elementos(ui.M_producto2), rangos_productos);
    QCOMPARE(elementos(ui.M_Incognita), (QStringList{"En el producto &1", "En el producto &2", "*En el &resultado"}));
    QCOMPARE(pistas(ui.M_producto1), pistas_de_rango(QStringLiteral("Configurar valores del producto 1"), true));
    QCOMPARE(pistas(ui.M_producto2), pistas_de_rango(QStringLiteral("Configurar valores del producto 2"), true));
    QCOMPARE(pistas(ui.M_Incognita),
             (QStringList{"Establecer el elemento a calcular, o lugar de la incógnita",
                          "Establecer el producto 1 como valor a calcular",
                          "Establecer el producto 2 como valor a calcular",
                          "Establecer el resultado como valor a calcular"}));
    QCOMPARE(ui.MainMenu1->actions().size(), 3);
}

// Pins the layout of the combined board. Each form has a panel with its own box, labels and
// button, and the positions of those children are relative to the panel.
void TestCmental::disposicion_combinado()
{
    TForm_cmental2 *t = Form_cmental2;
    const Ui::TForm_cmental2 &ui = t->ui;
    QCOMPARE(QSize(t->clientWidth(), t->clientHeight()), QSize(505, 251));
    QCOMPARE(t->centralWidget()->palette().color(QPalette::Window), QColor(170, 170, 255));
    QCOMPARE(ui.Panel1->geometry(), QRect(145, 12, 350, 152));
    // Both panels start at the same point, so that switching the form swaps one for the other in
    // place, even though this one is 6 pixels wider.
    QCOMPARE(ui.Panel2->geometry(), QRect(145, 12, 356, 152));
    // The window is not open yet, so isVisible would be false for both panels. isHidden tells
    // which one was hidden explicitly.
    QVERIFY(!ui.Panel1->isHidden());
    QVERIFY(ui.Panel2->isHidden());
    QCOMPARE(ui.Memo_res1->parentWidget(), ui.Panel1);
    QCOMPARE(ui.Memo_res2->parentWidget(), ui.Panel2);
    QCOMPARE(ui.Memo_res1->y(), 12);
    QCOMPARE(ui.Memo_res2->y(), 14);
    QCOMPARE(ui.Memo_res1->height(), 35);
    QCOMPARE(ui.Memo_res2->height(), 35);
    QCOMPARE(ui.Memo_res2->font().pixelSize(), 21);
    QCOMPARE(ui.Label_resultado1->geometry(), QRect(246, 15, 85, 33));
    QCOMPARE(ui.Label_resultado2->geometry(), QRect(245, 17, 85, 33));
    QCOMPARE(ui.Label_sumando->font().pixelSize(), 24);
    // The fixed signs in reading order, which with the numbers between them spell (a x b) + c =.
    QCOMPARE(QStringList({ui.Label1->text(), ui.Label4->text(), ui.Label2->text(), ui.Label5->text(), ui.Label3->text()}),
             (QStringList{"(", "x", ")", "+", "="}));
    // The same for form 2: (c + d) x a =.
    QCOMPARE(QStringList({ui.Label11->text(), ui.Label7->text(), ui.Label12->text(), ui.Label13->text(), ui.Label9->text()}),
             (QStringList{"(", "+", ")", "x", "="}));
    QCOMPARE(ui.Label9->font().pixelSize(), 37);
    QCOMPARE(ui.Color95Button2->parentWidget(), ui.Panel1);
    QCOMPARE(ui.Color95Button2->geometry(), QRect(90, 75, 186, 56));
    QCOMPARE(ui.Color95Button1->parentWidget(), ui.Panel2);
    QCOMPARE(ui.Color95Button1->geometry(), QRect(90, 80, 186, 56));
    QCOMPARE(ui.Color95Button1->text(), QStringLiteral("Comprobación"));
    QVERIFY(!ui.Color95Button2->icon().isNull());
    QCOMPARE(ui.GIFImage1->geometry(), QRect(15, 35, 106, 196));
    QVERIFY(!ui.GIFImage1->loop());
    QVERIFY(ui.GIFImage1->frameCount() > 1);
    QCOMPARE(ui.GroupBox1->geometry(), QRect(190, 180, 116, 60));

    // Drops the maximum item and the separator after it, as the addends menu offers fixed ranges
    // alone.
    QStringList sumandos = rangos_productos.mid(2);
    QCOMPARE(elementos(ui.M_productos), rangos_productos);
    QCOMPARE(elementos(ui.M_sumandos), sumandos);
    QCOMPARE(elementos(ui.M_Incognita),
             (QStringList{"&Dentro del paréntesis", "&Fuera del paréntesis", "*En el &resultado"}));
    // The captions are worked examples of the two forms: 6 x 9 = 54 and 54 + 6 = 60, then 10 x 5 =
    // 50.
    QCOMPARE(elementos(ui.Opciones1), (QStringList{"*(6 x 9) + 6 = 60", "(6 + 4) x 5 = 50"}));
    QCOMPARE(QStringList({ui.M_productos->title(), ui.M_sumandos->title(), ui.M_Incognita->title(), ui.Opciones1->title()}),
             (QStringList{"&Productos", "&Sumandos", "&Incógnita", "&Opciones"}));
    QCOMPARE(pistas(ui.M_productos),
             pistas_de_rango(QStringLiteral("Configurar valores de los números que se multiplican"), true));
    QCOMPARE(pistas(ui.M_sumandos), pistas_de_rango(QStringLiteral("Configurar valores de los números que se suman"), false));
    QCOMPARE(pistas(ui.M_Incognita),
             (QStringList{"Establecer el elemento a calcular, o lugar de la incógnita",
                          "Establecer el valor a calcular en un elemento dentro del paréntesis",
                          "Establecer el valor a calcular en un elemento fuera del paréntesis",
                          "Establecer el valor a calcular en el resultado"}));
    QCOMPARE(pistas(ui.Opciones1), (QStringList{"Opciones de cálculo combinado", "Opción  1  de cálculo combinado",
                                                "Opción  2  de cálculo combinado"}));
}

// The button's face shades down from its colour; the check mark stands
// left of the yellow caption.
void TestCmental::boton_con_degradado_y_dibujo()
{
    ColorButton *b = Form_cmental1->ui.Color95Button1;
    // Grabbing renders the button into a picture without the window being shown.
    const QImage cara = b->grab().toImage();
    QCOMPARE(cara.size(), QSize(186, 56));
    // Two samples from one column, 2 pixels below the top and 2 above the bottom row of the 56,
    // which keeps clear of the outermost rows.
    const QColor arriba = cara.pixelColor(100, 2);
    const QColor abajo = cara.pixelColor(100, 53);
    // The top should be near the button's colour (168, 168, 255). The margin of 6 leaves room for
    // the shading that has already set in by the third row.
    QVERIFY2(qAbs(arriba.blue() - 255) <= 6 && qAbs(arriba.red() - 168) <= 6, qPrintable(arriba.name()));
    // The bottom has to be clearly darker: the blue channel falls from about 255 to below 180.
    QVERIFY2(abajo.blue() < 180, qPrintable(abajo.name()));
    int verdes = 0;
    int amarillos_antes_del_dibujo = 0;
    int amarillos = 0;
    for (int y = 0; y < cara.height(); ++y) {
        for (int x = 0; x < cara.width(); ++x) {
            const QColor c = cara.pixelColor(x, y);
            // Loose thresholds, so that the softened edges of the drawing and the letters do not
            // decide the outcome.
            const bool verde = c.green() > 90 && c.red() < 80 && c.blue() < 80;
            const bool amarillo = c.red() > 200 && c.green() > 200 && c.blue() < 80;
            // A bool adds 0 or 1. Green pixels count when they lie in the left 45 columns, where
            // the check mark is expected.
            verdes += verde && x < 45;
            amarillos += amarillo;
            amarillos_antes_del_dibujo += amarillo && x < 40;
        }
    }
    QVERIFY(verdes > 20);
    QVERIFY(amarillos > 40);
    // No yellow in the first 40 columns means that the caption starts to the right of the drawing
    // and does not run over it.
    QCOMPARE(amarillos_antes_del_dibujo, 0);
}

// Each row scripts one exercise and names the unknown. The column izquierda is the left edge the
// box should take, equal to that of the label it stands in for: 143, 270 or 400.
void TestCmental::incognitas_simple_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("sorteos"); // a, b
    QTest::addColumn<QStringList>("numeros");
    QTest::addColumn<int>("izquierda");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<bool>("turno_auto");
    QTest::newRow("producto 1") << "Enelproducto1" << QList<int>{7, 8} << QStringList{"7", "8", "56"} << 143 << "7" << true;
    QTest::newRow("producto 2") << "Enelproducto2" << QList<int>{3, 9} << QStringList{"3", "9", "27"} << 270 << "9" << true;
    QTest::newRow("resultado") << "Enelresultado" << QList<int>{10, 10} << QStringList{"10", "10", "100"} << 400 << "100" << true;
    // A drawn 0 is turned into 1, so the draws 0 and 0 give 1 x 1 = 1.
    QTest::newRow("los ceros dan 1") << "Enelresultado" << QList<int>{0, 0} << QStringList{"1", "1", "1"} << 400 << "1" << true;
    // The answer is compared as a number, so "012" counts as 12.
    QTest::newRow("ceros a la izquierda") << "Enelresultado" << QList<int>{3, 4} << QStringList{"3", "4", "12"} << 400 << "012" << true;
    // The one row with the manual change of turn: the answer scores the same, but player 1 stays
    // on.
    QTest::newRow("cambio de turno manual") << "Enelproducto1" << QList<int>{5, 6} << QStringList{"5", "6", "30"} << 143 << "5" << false;
}

// Plays one exercise to a right answer and then checks score, turn, sound, the next exercise and
// the clock. Three exercises of two draws each are consumed, in the order scripted.
void TestCmental::incognitas_simple()
{
    QFETCH(QString, item);
    QFETCH(QList<int>, sorteos);
    QFETCH(QStringList, numeros);
    QFETCH(int, izquierda);
    QFETCH(QString, teclas);
    QFETCH(bool, turno_auto);
    TForm_cmental1 *t = Form_cmental1;
    AnswerBox *caja = t->ui.Memo_res;
    if (!turno_auto)
        Form_menu->ui.Cambiodeturnojugadoresmanual1->trigger();
    // Opening draws one exercise, the unknown's item another, the right answer a third.
    harness::edges().draws = QList<int>{1, 1} + sorteos + QList<int>{2, 3};
    abrir(t);
    accion(t, item)->trigger();
    QCOMPARE(marcados_junto_a(accion(t, item)), QStringList{item});
    QCOMPARE(textos(t, simple), numeros);
    // The box covers the label of the unknown. The labels still hold all three numbers, which is
    // why they could be read in full above.
    QCOMPARE(caja->pos(), QPoint(izquierda, 22));
    QCOMPARE(caja->size(), QSize(95, 41));
    QCOMPARE(caja->text(), QString());
    QCOMPARE(t->focusWidget(), caja);
    QCOMPARE(tipo_cuenta, int32_t(cuenta_cmental1));

    escribir(caja, teclas);
    QCOMPARE(caja->text(), teclas);
    QCOMPARE(cmental_aciertos, 0); // typing judges nothing and plays no key sound
    QVERIFY(harness::edges().sounds.isEmpty());
    // Any value other than 0 will do; it makes the later check for 0 prove that the clock was
    // restarted.
    segundos_juego = 33;
    comprobar(t);

    QCOMPARE(cmental_aciertos, 1);
    QCOMPARE(t->ui.Label_aciertos->text(), QStringLiteral("1"));
    // A right answer is worth 2 points. puntos_jugadores counts players from 1, whereas resultados
    // counts them from 0, so both of these lines refer to player 1.
    QCOMPARE(puntos_jugadores[1].puntuacion, 2);
    QCOMPARE(resultados[0].aciertos[cat_cmental], 1);
    QCOMPARE(jugador_actual, turno_auto ? 2 : 1);
    // The first right answer calls no reward.
    QCOMPARE(veces("acierto_cuenta"), 0);
    QCOMPARE(cmental1_sonido_alterno, uint8_t(1));
    // A new exercise with the same unknown, the clock from zero.
    QCOMPARE(harness::edges().drawLimits, QList<int>(6, 11));
    QCOMPARE(textos(t, simple), (QStringList{"2", "3", "6"}));
    QCOMPARE(caja->x(), izquierda);
    QCOMPARE(caja->text(), QString());
    QCOMPARE(t->focusWidget(), caja);
    QCOMPARE(segundos_juego, 0);
    QCOMPARE(reloj_activo, 1);
}

// Each row scripts a, b, c, d and gives the labels expected on both forms, since one set of draws
// fills both: (a x b) + c and (c + d) x a.
void TestCmental::incognitas_combinado_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("sorteos"); // a, b, c, d
    QTest::addColumn<QStringList>("numeros1");
    QTest::addColumn<QStringList>("numeros2");
    QTest::addColumn<int>("izquierda");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("longitud");
    QTest::addColumn<QString>("teclas");
    // 7 x 9 + 5 = 68 on form 1 and (5 + 4) x 7 = 63 on form 2.
    const QList<int> s{7, 9, 5, 4};
    const QStringList f1{"7", "9", "5", "68"};
    const QStringList f2{"5", "4", "7", "63"};
    // The last four values are the box's left edge, its width, its maximum length and the keys
    // typed. A single term has at most two digits, hence the narrow box of length 2.
    QTest::newRow("forma 1, dentro: b") << 0 << "m_dentroparentesis" << s << f1 << f2 << 83 << 49 << 2 << "9";
    QTest::newRow("forma 1, fuera: c") << 0 << "m_fueraparentesis" << s << f1 << f2 << 167 << 49 << 2 << "5";
    QTest::newRow("forma 1, resultado") << 0 << "m_Enelresultado" << s << f1 << f2 << 243 << 88 << 4 << "68";
    QTest::newRow("forma 2, dentro: d") << 1 << "m_dentroparentesis" << s << f1 << f2 << 83 << 49 << 2 << "4";
    QTest::newRow("forma 2, fuera: a") << 1 << "m_fueraparentesis" << s << f1 << f2 << 167 << 49 << 2 << "7";
    // Form 2 needs five characters for its result, as (90 + 90) x 90 = 16200, while form 1 ends at
    // 90 x 90 + 90 = 8190 and manages with four.
    QTest::newRow("forma 2, resultado") << 1 << "m_Enelresultado" << s << f1 << f2 << 242 << 88 << 5 << "63";
    // Both forms share a and c.
    QTest::newRow("forma 1, (6 x 9) + 6") << 0 << "m_Enelresultado" << QList<int>{6, 9, 6, 4}
                                          << QStringList{"6", "9", "6", "60"} << QStringList{"6", "4", "6", "60"}
                                          << 243 << 88 << 4 << "60";
    // Four zeros become four ones, so both forms come to 2: 1 x 1 + 1 and (1 + 1) x 1. The typed
    // "02" again has a leading zero.
    QTest::newRow("forma 2, ceros") << 1 << "m_Enelresultado" << QList<int>{0, 0, 0, 0}
                                    << QStringList{"1", "1", "1", "2"} << QStringList{"1", "1", "1", "2"}
                                    << 242 << 88 << 5 << "02";
}

// Plays one exercise on the chosen form and checks that the other form was kept in step with it.
void TestCmental::incognitas_combinado()
{
    QFETCH(int, forma);
    QFETCH(QString, item);
    QFETCH(QList<int>, sorteos);
    QFETCH(QStringList, numeros1);
    QFETCH(QStringList, numeros2);
    QFETCH(int, izquierda);
    QFETCH(int, ancho);
    QFETCH(int, longitud);
    QFETCH(QString, teclas);
    TForm_cmental2 *t = Form_cmental2;
    // Four draws for opening, four for the unknown's item and four after the right answer.
    // Choosing the form takes none, so the row's numbers land on the exercise that is examined.
    harness::edges().draws = QList<int>{1, 1, 1, 1} + sorteos + QList<int>{2, 3, 4, 5};
    abrir(t);
    accion(t, forma == 0 ? QStringLiteral("m_opcion1") : QStringLiteral("m_opcion2"))->trigger();
    accion(t, item)->trigger();
    QCOMPARE(marcados_junto_a(accion(t, item)), QStringList{item});
    QCOMPARE(textos(t, forma1), numeros1);
    QCOMPARE(textos(t, forma2), numeros2);
    AnswerBox *caja = t->caja(forma);
    QCOMPARE(t->ui.Panel1->isVisible(), forma == 0);
    QCOMPARE(t->ui.Panel2->isVisible(), forma == 1);
    QCOMPARE(caja->x(), izquierda);
    QCOMPARE(caja->width(), ancho);
    QCOMPARE(caja->height(), 35);
    QCOMPARE(caja->maxLength(), longitud);
    QCOMPARE(t->focusWidget(), caja);
    // The hidden form's box follows the same unknown.
    const int oculto = item == QLatin1String("m_dentroparentesis") ? 1 : item == QLatin1String("m_fueraparentesis") ? 2 : 3;
    // The box of the other panel must already have the right size, as switching the form later
    // does not start a new exercise.
    QCOMPARE(t->caja(1 - forma)->width(), ancho);
    // oculto is the index of the unknown in the label lists. Index 1 is b on form 1 and d on form
    // 2, index 2 is c and a, and index 3 the result. With 7, 9, 5, 4 and the unknown inside the
    // brackets, the solutions are 9 and 4.
    QCOMPARE(QString::number(cmental2_solucion1), numeros1[oculto]);
    QCOMPARE(QString::number(cmental2_solucion2), numeros2[oculto]);

    escribir(caja, teclas);
    QCOMPARE(cmental_aciertos, 0);
    comprobar(t, forma);
    QCOMPARE(cmental_aciertos, 1);
    QCOMPARE(t->ui.Label_aciertos->text(), QStringLiteral("1"));
    QCOMPARE(puntos_jugadores[1].puntuacion, 2);
    QCOMPARE(resultados[0].aciertos[cat_cmental], 1);
    QCOMPARE(jugador_actual, 2);
    QCOMPARE(veces("acierto_cuenta"), 0);
    QCOMPARE(tipo_cuenta, int32_t(cuenta_cmental2));
    // A new exercise for both forms: (2 x 3) + 4 = 10 and (4 + 5) x 2 = 18.
    QCOMPARE(harness::edges().drawLimits, QList<int>(12, 11));
    QCOMPARE(textos(t, forma1), (QStringList{"2", "3", "4", "10"}));
    QCOMPARE(textos(t, forma2), (QStringList{"4", "5", "2", "18"}));
    QCOMPARE(caja->text(), QString());
    QCOMPARE(t->focusWidget(), caja);
}

void TestCmental::respuesta_mala_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("mal");
    QTest::addColumn<QString>("bien");
    // cmental1: 4 x 5 = 20; cmental2: (4 x 5) + 6 = 26, (6 + 7) x 4 = 52.
    QTest::newRow("simple") << "cmental1" << 0 << "21" << "20";
    // The wrong answer of each form is the right one of the other. A check against the solution of
    // the hidden form would therefore accept it and fail the test.
    QTest::newRow("combinado, forma 1") << "cmental2" << 0 << "52" << "26";
    QTest::newRow("combinado, forma 2") << "cmental2" << 1 << "26" << "52";
}

// Gives the same wrong answer twice and then the right one, checking that a miss costs a point and
// changes nothing else about the exercise.
void TestCmental::respuesta_mala()
{
    QFETCH(QString, nombre);
    QFETCH(int, forma);
    QFETCH(QString, mal);
    QFETCH(QString, bien);
    TableroMental *t = tablero(nombre);
    // The combined board uses all four numbers for one exercise. The simple one takes 4 and 5 on
    // opening and has 6 and 7 left for the exercise after the right answer.
    harness::edges().draws = {4, 5, 6, 7};
    abrir(t);
    if (forma == 1)
        Form_cmental2->ui.m_opcion2->trigger();
    const QList<const char *> etiquetas = t == Form_cmental1 ? simple : forma1 + forma2;
    const QStringList numeros = textos(t, etiquetas);
    AnswerBox *caja = t->caja(forma);
    // What the hidden form's box holds stays there.
    AnswerBox *otra = t == Form_cmental2 ? t->caja(1 - forma) : nullptr;
    if (otra)
        otra->setText(QStringLiteral("3"));
    // An arbitrary time that must survive both misses, since a wrong answer does not restart the
    // clock.
    segundos_juego = 17;
    // The number of draws so far. It is compared after each miss to prove that no new exercise was
    // drawn.
    const int sorteos = int(harness::edges().drawLimits.size());

    // The second round shows that misses add up and that the first one left the board ready for
    // another try.
    for (int intento = 1; intento <= 2; ++intento) {
        escribir(caja, mal);
        bool aviso = false;
        // Runs while the click below is still being handled, so the local variables it captures by
        // reference are alive. The checks inside see the state during the error window.
        harness::onNextModal([&](QWidget *modal) {
            aviso = modal == Form_aviso_error;
            // The error sound comes first, the counts after the window.
            QCOMPARE(veces("fallo_numero"), intento);
            QCOMPARE(cmental_fallos, intento - 1);
            Form_aviso_error->Close();
        });
        comprobar(t, forma);
        // Without this the checks inside the window could be skipped unnoticed if the window did
        // not open.
        QVERIFY(aviso);
        QCOMPARE(cmental_fallos, intento);
        QCOMPARE(t->findChild<QLabel *>(QStringLiteral("Label_fallos"))->text(), QString::number(intento));
        // Each miss takes one point, and the score may fall below zero.
        QCOMPARE(puntos_jugadores[1].puntuacion, -intento);
        QCOMPARE(resultados[0].fallos[cat_cmental], intento);
        // The same exercise, turn and clock; the box cleared and focused.
        QCOMPARE(caja->text(), QString());
        QCOMPARE(t->focusWidget(), caja);
        QCOMPARE(textos(t, etiquetas), numeros);
        QCOMPARE(int(harness::edges().drawLimits.size()), sorteos);
        QCOMPARE(jugador_actual, 1);
        QCOMPARE(segundos_juego, 17);
        if (otra)
            QCOMPARE(otra->text(), QStringLiteral("3"));
    }
    QCOMPARE(cmental_aciertos, 0);
    escribir(caja, bien);
    comprobar(t, forma);
    QCOMPARE(cmental_aciertos, 1);
    // Two misses and one hit cancel out: -2 + 2 = 0. The turn passes with the right answer, not
    // before.
    QCOMPARE(puntos_jugadores[1].puntuacion, -2 + 2);
    QCOMPARE(jugador_actual, 2);
    // Wrong answers leave the reward toggle alone.
    QCOMPARE(veces("acierto_cuenta"), 0);
}

void TestCmental::caja_vacia_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("forma");
    QTest::newRow("simple") << "cmental1" << 0;
    QTest::newRow("combinado, forma 1") << "cmental2" << 0;
    QTest::newRow("combinado, forma 2") << "cmental2" << 1;
}

// Checking an empty box is not a mistake: no sound, no score, no draw, and the clock and the turn
// go on as they were.
void TestCmental::caja_vacia()
{
    QFETCH(QString, nombre);
    QFETCH(int, forma);
    TableroMental *t = tablero(nombre);
    abrir(t);
    if (forma == 1)
        Form_cmental2->ui.m_opcion2->trigger();
    const int sorteos = int(harness::edges().drawLimits.size());
    segundos_juego = 9;
    // Takes the focus away from the box first, so that finding it there afterwards shows that the
    // click put it back.
    boton(t, forma)->setFocus();
    comprobar(t, forma);
    QCOMPARE(t->focusWidget(), t->caja(forma));
    QVERIFY(harness::edges().sounds.isEmpty());
    QCOMPARE(cmental_aciertos + cmental_fallos, 0);
    QCOMPARE(puntos_jugadores[1].puntuacion, 0);
    QCOMPARE(int(harness::edges().drawLimits.size()), sorteos);
    QCOMPARE(segundos_juego, 9);
    QCOMPARE(jugador_actual, 1);
}

// Letters, accented characters and Enter never reach the box, Enter judges
// nothing; a pasted text that is no number is judged, and is wrong.
void TestCmental::texto_que_no_es_numero_e_intro()
{
    // The exercise is 3 x 4, so the right answer is 12, which matters for the pasted text further
    // down.
    harness::edges().draws = {3, 4};
    abrir(Form_cmental1);
    AnswerBox *caja = Form_cmental1->ui.Memo_res;
    escribir(caja, QStringLiteral("1a"));
    // The accented letter is sent as a key event carrying text, because keyClick takes a plain
    // character or a key code.
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    QTest::keyClick(caja, Qt::Key_Minus);
    QTest::keyClick(caja, '2');
    QCOMPARE(caja->text(), QStringLiteral("12"));
    // Return is the key of the main keyboard and Enter that of the keypad; they have separate
    // codes, so both are tried.
    QTest::keyClick(caja, Qt::Key_Return);
    QTest::keyClick(caja, Qt::Key_Enter);
    QCOMPARE(caja->text(), QStringLiteral("12"));
    QCOMPARE(cmental_aciertos + cmental_fallos, 0);
    QVERIFY(harness::edges().sounds.isEmpty());
    // Five characters do not fit.
    escribir(caja, QStringLiteral("345"));
    // The box holds "12" and takes 3 and 4 before its limit of four characters is reached; the 5
    // is dropped.
    QCOMPARE(caja->text(), QStringLiteral("1234"));

    caja->clear();
    // Pasting does not go through the key filter, so a blank can get into the box. "1 2" would be
    // right if the blank were ignored, so this also shows that it is not.
    QGuiApplication::clipboard()->setText(QStringLiteral("1 2"));
    caja->paste();
    QCOMPARE(caja->text(), QStringLiteral("1 2"));
    responder_aviso_de_fallo();
    comprobar(Form_cmental1);
    QCOMPARE(cmental_fallos, 1);
    QCOMPARE(caja->text(), QString());
    // The miss kept the exercise, so 12 is still the right answer and the cleared box can be
    // filled again.
    escribir(caja, QStringLiteral("12"));
    comprobar(Form_cmental1);
    QCOMPARE(cmental_aciertos, 1);
}

// Every second right answer on a board calls the reward routine, on a toggle
// of its own that wrong answers, closing and the other board leave alone.
void TestCmental::premio_cada_dos_aciertos()
{
    // With the manual change of turn player 1 stays on, and all points of the test gather in one
    // score.
    Form_menu->ui.Cambiodeturnojugadoresmanual1->trigger();
    // Reads the solution from the board's global, so the test works with whatever is drawn. It
    // plays form 1 on the combined board, matching box 0 and the default button.
    auto acertar = [](TableroMental *t) {
        const int32_t solucion = t == Form_cmental1 ? cmental1_solucion : cmental2_solucion1;
        escribir(t->caja(0), QString::number(solucion));
        comprobar(t);
    };
    abrir(Form_cmental1);
    acertar(Form_cmental1);
    QCOMPARE(veces("acierto_cuenta"), 0);
    QCOMPARE(aciertos_para_premio, 0);
    QVERIFY(!Form_menu->ui.GIFImage2->animate());
    // Zero is wrong for any exercise, as no term is below 1. This miss falls between the first and
    // the second right answer, where a toggle moved by misses would show.
    escribir(Form_cmental1->ui.Memo_res, QStringLiteral("0"));
    responder_aviso_de_fallo();
    comprobar(Form_cmental1);
    acertar(Form_cmental1);
    QCOMPARE(veces("acierto_cuenta"), 1);
    QCOMPARE(aciertos_para_premio, 1);
    QVERIFY(Form_menu->ui.GIFImage2->animate());
    // The third right answer sets the toggle to 1 without a reward, and it is left that way while
    // the other board is played.
    acertar(Form_cmental1);
    QCOMPARE(veces("acierto_cuenta"), 1);
    QCOMPARE(cmental1_sonido_alterno, uint8_t(1));

    // The combined board's first right answer calls no reward.
    abrir(Form_cmental2);
    acertar(Form_cmental2);
    QCOMPARE(veces("acierto_cuenta"), 1);
    acertar(Form_cmental2);
    QCOMPARE(veces("acierto_cuenta"), 2);
    QCOMPARE(cmental2_sonido_alterno, uint8_t(0));
    // Back on the simple board its toggle is where it was.
    abrir(Form_cmental1);
    // The fourth right answer on this board finds the toggle still at 1 and calls the reward at
    // once. A toggle shared between the boards would stand at 0 by now.
    acertar(Form_cmental1);
    QCOMPARE(veces("acierto_cuenta"), 3);
    QCOMPARE(aciertos_para_premio, 3);
    // Four right answers on the simple board and two on the combined one. At 2 points each less 1
    // for the miss, that is 11 points, so these three rewards added none.
    QCOMPARE(cmental_aciertos, 6);
    QCOMPARE(puntos_jugadores[1].puntuacion, 6 * 2 - 1);
    QCOMPARE(jugador_actual, 1);
}

// The reward comes first: the window shows before the hit is counted, the
// turn passes and the next exercise starts its clock.
void TestCmental::quinto_premio_antes_del_turno()
{
    // Four rewards are already counted and the board's toggle stands at 1, so the next right
    // answer calls the fifth, the one that opens the reward window.
    aciertos_para_premio = 4;
    cmental2_sonido_alterno = 1;
    harness::edges().draws = {2, 3, 4, 5};
    abrir(Form_cmental2);
    // The draws 2, 3, 4, 5 give 2 x 3 + 4 = 10 on form 1.
    escribir(Form_cmental2->ui.Memo_res1, QStringLiteral("10"));
    int premios = 0;
    // The checks run while the window is up, within the click. This is how the order is tested: no
    // hit counted, the same player on turn and the clock stopped.
    harness::onNextModal([&](QWidget *modal) {
        premios += modal == Form_Acierto;
        QCOMPARE(cmental_aciertos, 0);
        QCOMPARE(jugador_actual, 1);
        QCOMPARE(reloj_activo, 0);
        Form_Acierto->Close();
    });
    comprobar(Form_cmental2);
    QCOMPARE(premios, 1);
    // The fifth reward sets the count back to 0, so the next window is five rewards away.
    QCOMPARE(aciertos_para_premio, 0);
    QCOMPARE(cmental_aciertos, 1);
    // 20 points for the fifth reward and the usual 2 for the right answer, both for player 1, as
    // the turn passes afterwards.
    QCOMPARE(puntos_jugadores[1].puntuacion, 20 + 2);
    QCOMPARE(jugador_actual, 2);
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(segundos_juego, 0);
    QCOMPARE(cmental2_sonido_alterno, uint8_t(0));
}

// tabla is the highest table in force when the item is chosen, which matters to the maximum items
// alone. A limit is the range plus 1, and a range that was not touched keeps its 11.
void TestCmental::menus_de_rango_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("tabla");
    QTest::addColumn<QList<int>>("limites"); // the n of each draw, and so the ranges
    QTest::newRow("producto 1 hasta 20") << "cmental1" << "Hasta201" << 9 << QList<int>{21, 11};
    QTest::newRow("producto 1 hasta 90") << "cmental1" << "Hasta901" << 9 << QList<int>{91, 11};
    QTest::newRow("producto 1 hasta el máximo 3") << "cmental1" << "Hastaelnmeromximo91" << 3 << QList<int>{4, 11};
    QTest::newRow("producto 2 hasta 50") << "cmental1" << "Hasta502" << 9 << QList<int>{11, 51};
    QTest::newRow("producto 2 hasta el máximo 7") << "cmental1" << "Hastaelnmeromximo92" << 7 << QList<int>{11, 8};
    // Choosing the range that is already set still draws a new exercise and leaves the item
    // checked.
    QTest::newRow("producto 2 hasta 10 otra vez") << "cmental1" << "Hasta102" << 9 << QList<int>{11, 11};
    // On the combined board the product range governs a and b, the first two draws, and the addend
    // range c and d, the last two.
    QTest::newRow("productos hasta 30") << "cmental2" << "Hasta301" << 9 << QList<int>{31, 31, 11, 11};
    QTest::newRow("productos hasta el máximo 5") << "cmental2" << "Hastaelnmeromximo1" << 5 << QList<int>{6, 6, 11, 11};
    QTest::newRow("sumandos hasta 40") << "cmental2" << "Hasta402" << 9 << QList<int>{11, 11, 41, 41};
    QTest::newRow("sumandos hasta 90") << "cmental2" << "Hasta902" << 9 << QList<int>{11, 11, 91, 91};
}

// A range item mid-exercise: checked alone in its menu, the range set, a new
// exercise drawn unscored with the clock from zero.
void TestCmental::menus_de_rango()
{
    QFETCH(QString, nombre);
    QFETCH(QString, item);
    QFETCH(int, tabla);
    QFETCH(QList<int>, limites);
    TableroMental *t = tablero(nombre);
    // Set before the item is triggered, since the item reads it at that moment.
    tabla_max = tabla;
    abrir(t);
    // Leaves a half-typed answer, so that the empty box further down shows that the new exercise
    // cleared it.
    escribir(t->caja(0), QStringLiteral("5"));
    segundos_juego = 30;
    // Discards the limits recorded while opening, so that the comparison sees the draws caused by
    // the item and no others.
    harness::edges().drawLimits.clear();
    harness::edges().draws = QList<int>(limites.size(), 1);
    accion(t, item)->trigger();
    QCOMPARE(marcados_junto_a(accion(t, item)), QStringList{item});
    QCOMPARE(harness::edges().drawLimits, limites);
    // The ranges laid out in the order of the draws, each of the combined board's twice, so that
    // index k refers to the same term in both lists.
    const QList<int32_t> rangos = t == Form_cmental1
                                      ? QList<int32_t>{cmental1_max_producto1, cmental1_max_producto2}
                                      : QList<int32_t>{cmental2_max_productos, cmental2_max_productos,
                                                       cmental2_max_sumandos, cmental2_max_sumandos};
    for (int k = 0; k < limites.size(); ++k)
        QCOMPARE(rangos[k] + 1, limites[k]);
    QCOMPARE(t->caja(0)->text(), QString());
    QCOMPARE(t->focusWidget(), t->caja(0));
    QCOMPARE(segundos_juego, 0);
    QCOMPARE(reloj_activo, 1);
    QCOMPARE(cmental_aciertos + cmental_fallos, 0);
    QCOMPARE(puntos_jugadores[1].puntuacion, 0);
    QVERIFY(harness::edges().sounds.isEmpty());
}

// "Hasta el número máximo" takes the highest table as it is when chosen.
void TestCmental::maximo_copiado_al_elegirlo()
{
    tabla_max = 3;
    abrir(Form_cmental1);
    Form_cmental1->ui.Hastaelnmeromximo91->trigger();
    // Raises the highest table after the choice. The board must go on with its copy of 3 until the
    // item is chosen again.
    tabla_max = 9;
    harness::edges().drawLimits.clear();
    cerrar_cuenta_actual();
    abrir(Form_cmental1);
    QCOMPARE(cmental1_max_producto1, 3);
    // A copied maximum of 3 gives the limit 4. The second factor still has the range from init.
    QCOMPARE(harness::edges().drawLimits, (QList<int>{4, 11}));
    QVERIFY(Form_cmental1->ui.Hastaelnmeromximo91->isChecked());
    // Choosing the checked item again copies the new value, 9, and must not switch the mark off.
    Form_cmental1->ui.Hastaelnmeromximo91->trigger();
    QCOMPARE(cmental1_max_producto1, 9);
    QVERIFY(Form_cmental1->ui.Hastaelnmeromximo91->isChecked());
    // The combined board's addends have no such item.
    QVERIFY(!Form_cmental2->findChild<QAction *>(QStringLiteral("Hastaelnmeromximo2")));
}

// The form items show the other form of the same exercise: nothing drawn,
// counted or restarted, and each box keeps what it holds.
void TestCmental::cambio_de_forma()
{
    TForm_cmental2 *t = Form_cmental2;
    // 6 x 9 + 6 = 60 and (6 + 4) x 6 = 60, so both forms have the same result here.
    harness::edges().draws = {6, 9, 6, 4};
    abrir(t);
    // An unfinished answer that has to be found again after switching to the other form and back.
    escribir(t->ui.Memo_res1, QStringLiteral("7"));
    segundos_juego = 21;
    const int sorteos = int(harness::edges().drawLimits.size());
    t->ui.m_opcion2->trigger();
    // The window is open now, so isVisible can be used for the panel that should show.
    QVERIFY(t->ui.Panel1->isHidden());
    QVERIFY(t->ui.Panel2->isVisible());
    QCOMPARE(t->ui.Panel2->pos(), t->ui.Panel1->pos());
    QCOMPARE(marcados_junto_a(t->ui.m_opcion2), QStringList{"m_opcion2"});
    QCOMPARE(t->focusWidget(), t->ui.Memo_res2);
    QCOMPARE(textos(t, forma2), (QStringList{"6", "4", "6", "60"}));
    QCOMPARE(int(harness::edges().drawLimits.size()), sorteos);
    QCOMPARE(segundos_juego, 21);
    escribir(t->ui.Memo_res2, QStringLiteral("5"));
    t->ui.m_opcion1->trigger();
    QVERIFY(t->ui.Panel1->isVisible());
    QVERIFY(t->ui.Panel2->isHidden());
    QCOMPARE(marcados_junto_a(t->ui.m_opcion1), QStringList{"m_opcion1"});
    QCOMPARE(t->ui.Memo_res1->text(), QStringLiteral("7"));
    QCOMPARE(textos(t, forma1), (QStringList{"6", "9", "6", "60"}));
    QCOMPARE(t->focusWidget(), t->ui.Memo_res1);
    // The same item again keeps it shown.
    t->ui.m_opcion1->trigger();
    QVERIFY(t->ui.m_opcion1->isChecked());
    QVERIFY(t->ui.Panel1->isVisible());
    QVERIFY(harness::edges().sounds.isEmpty());
    QCOMPARE(cmental_aciertos + cmental_fallos, 0);
    QCOMPARE(segundos_juego, 21);
    // A right answer on form 2 replaces form 1's exercise too.
    t->ui.m_opcion2->trigger();
    // Scripted here for the exercise that follows the right answer; the switches before it drew
    // nothing.
    harness::edges().draws = {2, 3, 4, 5};
    // The box still holds the 5 typed earlier, and without this the answer would read "560".
    t->ui.Memo_res2->clear();
    escribir(t->ui.Memo_res2, QStringLiteral("60"));
    comprobar(t, 1);
    QCOMPARE(cmental_aciertos, 1);
    QCOMPARE(textos(t, forma1), (QStringList{"2", "3", "4", "10"}));
    // The 7 kept through the switches belonged to the old exercise, so it goes when a new one is
    // drawn.
    QCOMPARE(t->ui.Memo_res1->text(), QString());
}

// Plays on both boards in turn to show that the totals on the labels are common to them, while the
// category results are kept per player.
void TestCmental::totales_compartidos()
{
    // 2 x 2 = 4 for the exercise answered here, and the other two numbers for the one that follows
    // it.
    harness::edges().draws = {2, 2, 2, 2};
    abrir(Form_cmental1);
    escribir(Form_cmental1->ui.Memo_res, QStringLiteral("4"));
    comprobar(Form_cmental1);
    // The combined board gets 2 x 3 + 4 = 10, which makes 11 a miss and 10 a hit.
    harness::edges().draws = {2, 3, 4, 5};
    abrir(Form_cmental2);
    QCOMPARE(Form_cmental2->ui.Label_aciertos->text(), QStringLiteral("1"));
    QCOMPARE(Form_cmental2->ui.Label_fallos->text(), QStringLiteral("0"));
    escribir(Form_cmental2->ui.Memo_res1, QStringLiteral("11"));
    responder_aviso_de_fallo();
    comprobar(Form_cmental2);
    escribir(Form_cmental2->ui.Memo_res1, QStringLiteral("10"));
    comprobar(Form_cmental2);
    QCOMPARE(Form_cmental2->ui.Label_aciertos->text(), QStringLiteral("2"));
    // Opening a board again has to refresh its labels, as the other board has changed the totals
    // meanwhile.
    abrir(Form_cmental1);
    QCOMPARE(Form_cmental1->ui.Label_aciertos->text(), QStringLiteral("2"));
    QCOMPARE(Form_cmental1->ui.Label_fallos->text(), QStringLiteral("1"));
    // Both score in the mental-arithmetic category of the player on turn.
    QCOMPARE(resultados[0].aciertos[cat_cmental], 1);
    QCOMPARE(resultados[0].fallos[cat_cmental], 0);
    QCOMPARE(resultados[1].aciertos[cat_cmental], 1);
    QCOMPARE(resultados[1].fallos[cat_cmental], 1);
    QCOMPARE(jugador_actual, 1);
}

void TestCmental::cerrar_y_reabrir_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("rango");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("limites");
    QTest::addColumn<int>("izquierda");
    // Each row changes one range and the unknown, so that a reopened board that fell back to the
    // initial settings would differ in its limits and in the position of the box.
    QTest::newRow("simple") << "cmental1" << "Hasta302" << "Enelproducto2" << QList<int>{11, 31} << 270;
    QTest::newRow("combinado") << "cmental2" << "Hasta502" << "m_fueraparentesis" << QList<int>{11, 11, 51, 51} << 167;
}

// Closing drops the exercise and stops the animation and the clock; the
// next showing draws anew with the settings, toggle and totals kept, where
// the window was left.
void TestCmental::cerrar_y_reabrir()
{
    QFETCH(QString, nombre);
    QFETCH(QString, rango);
    QFETCH(QString, item);
    QFETCH(QList<int>, limites);
    QFETCH(int, izquierda);
    TableroMental *t = tablero(nombre);
    // Both boards give their picture the same object name, so one lookup by name serves the two.
    auto *animacion = t->findChild<AnimatedPicture *>(QStringLiteral("GIFImage1"));
    QVERIFY(!animacion->animate());
    // Started so that the test can watch the menu's picture stop while a board is open and resume
    // when it closes.
    Form_menu->ui.GIFImage1->setAnimate(true);
    abrir(t);
    QVERIFY(animacion->animate());
    QVERIFY(!Form_menu->ui.GIFImage1->animate());
    accion(t, rango)->trigger();
    accion(t, item)->trigger();
    escribir(t->caja(0), QString::number(t == Form_cmental1 ? cmental1_solucion : cmental2_solucion1));
    comprobar(t);
    QCOMPARE(cmental_aciertos, 1);
    // Typed into the next exercise, so that the empty box after reopening is not empty by chance.
    escribir(t->caja(0), QStringLiteral("9"));

    // close returns false because the board refuses the close event and hides itself instead; the
    // window lives on and can be shown again.
    QVERIFY(!t->close()); // the close box only hides
    QVERIFY(!t->isVisible());
    QVERIFY(!animacion->animate());
    QCOMPARE(tipo_cuenta, int32_t(cuenta_ninguna));
    QCOMPARE(reloj_activo, 0);
    QVERIFY(Form_menu->ui.GIFImage1->animate());
    // Moved while hidden, so opening must neither centre the window nor put it back where it was.
    t->move(310, 220);
    harness::edges().drawLimits.clear();
    abrir(t);
    QCOMPARE(t->pos(), QPoint(310, 220));
    QVERIFY(animacion->animate());
    QCOMPARE(harness::edges().drawLimits, limites);
    QVERIFY(accion(t, rango)->isChecked());
    QVERIFY(accion(t, item)->isChecked());
    QCOMPARE(t->caja(0)->x(), izquierda);
    QCOMPARE(t->caja(0)->text(), QString());
    QCOMPARE(t->findChild<QLabel *>(QStringLiteral("Label_aciertos"))->text(), QStringLiteral("1"));
    QCOMPARE(reloj_activo, 1);
    // One right answer was given on one board, so one toggle is 1 and the other 0, whichever board
    // the row uses.
    QCOMPARE(cmental1_sonido_alterno + cmental2_sonido_alterno, 1);
    QCOMPARE(puntos_jugadores[1].puntuacion, 2);
    Form_menu->ui.GIFImage1->setAnimate(false);
}

// Each row lists the items to choose and the largest value expected for each term, in the order a,
// b and, on the combined board, c, d. An empty list keeps the ranges of 10.
void TestCmental::sorteos_reales_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("tabla");
    QTest::addColumn<QList<int>>("maximos"); // of a, b (c, d)
    QTest::newRow("simple, hasta 10") << "cmental1" << QStringList{} << 9 << QList<int>{10, 10};
    QTest::newRow("simple, hasta 90") << "cmental1" << QStringList{"Hasta901", "Hasta902"} << 9 << QList<int>{90, 90};
    QTest::newRow("simple, máximo 3 y 20") << "cmental1" << QStringList{"Hastaelnmeromximo91", "Hasta202"} << 3
                                           << QList<int>{3, 20};
    QTest::newRow("combinado, hasta 10") << "cmental2" << QStringList{} << 9 << QList<int>{10, 10, 10, 10};
    QTest::newRow("combinado, hasta 90") << "cmental2" << QStringList{"Hasta901", "Hasta902"} << 9
                                         << QList<int>{90, 90, 90, 90};
    QTest::newRow("combinado, máximo 4 y 50") << "cmental2" << QStringList{"Hastaelnmeromximo1", "Hasta502"} << 4
                                              << QList<int>{4, 4, 50, 50};
}

// With the real generator every term lies in 1..its range, 1 comes out
// about twice as often as another value (from the draws 0 and 1), the
// labels agree with each other and every solution fits its box.
void TestCmental::sorteos_reales()
{
    QFETCH(QString, nombre);
    QFETCH(QStringList, items);
    QFETCH(int, tabla);
    QFETCH(QList<int>, maximos);
    TableroMental *t = tablero(nombre);
    tabla_max = tabla;
    abrir(t);
    for (const QString &item : items)
        accion(t, item)->trigger();
    // An empty source takes the scripted draws away. This comes after the board is opened and its
    // items are chosen, so the measured exercises are the ones that use the generator.
    setRandomSource({});
    // A fixed seed makes a row give the same numbers on every run, so a check on frequencies
    // cannot fail now and then.
    setRandomSeed(4321u + unsigned(maximos.first()));
    // Starts the harness again whenever the test is left, including by a failed check, so that the
    // rows and tests that follow do not keep the real generator.
    const auto seams_back = qScopeGuard([] { harness::start(); });

    // Enough for the widest range: with 91 equally likely draws each value from 2 to 90 is
    // expected about 33 times.
    constexpr int veces_sorteo = 3000;
    QList<QList<int>> vistos(maximos.size());
    // One counter per value including 0, so a term can serve directly as the index and a forbidden
    // 0 has a place of its own.
    for (int k = 0; k < maximos.size(); ++k)
        vistos[k] = QList<int>(maximos[k] + 1, 0);
    for (int i = 0; i < veces_sorteo; ++i) {
        QList<int> v;
        if (t == Form_cmental1) {
            // Draws the exercise directly instead of answering the one before, which leaves
            // scores, sounds and rewards out of the loop.
            cmental1_nueva_cuenta();
            const QStringList n = textos(t, simple);
            v = {n[0].toInt(), n[1].toInt()};
            QCOMPARE(n[2].toInt(), v[0] * v[1]);
            QVERIFY(n[2].size() <= Form_cmental1->ui.Memo_res->maxLength());
            QCOMPARE(cmental1_solucion, v[0] * v[1]);
        } else {
            cmental2_nueva_cuenta();
            const QStringList n1 = textos(t, forma1);
            const QStringList n2 = textos(t, forma2);
            // a, b and c are read from form 1; d appears on form 2 alone, as its second number.
            v = {n1[0].toInt(), n1[1].toInt(), n1[2].toInt(), n2[1].toInt()};
            QCOMPARE(n2[0], n1[2]);
            QCOMPARE(n2[2], n1[0]);
            QCOMPARE(n1[3].toInt(), v[0] * v[1] + v[2]);
            QCOMPARE(n2[3].toInt(), (v[2] + v[3]) * v[0]);
            QVERIFY(n1[3].size() <= Form_cmental2->ui.Memo_res1->maxLength());
            QVERIFY(n2[3].size() <= Form_cmental2->ui.Memo_res2->maxLength());
        }
        for (int k = 0; k < maximos.size(); ++k) {
            // Must stay ahead of the count below, because the term is used there as an index.
            QVERIFY2(v[k] >= 1 && v[k] <= maximos[k], qPrintable(QString::number(v[k])));
            ++vistos[k][v[k]];
        }
    }
    for (int k = 0; k < maximos.size(); ++k) {
        QCOMPARE(vistos[k][0], 0);
        for (int x = 1; x <= maximos[k]; ++x)
            QVERIFY2(vistos[k][x] > 0, qPrintable(QStringLiteral("término %1 nunca vale %2").arg(k).arg(x)));
        // Frequencies are compared for small ranges alone. At 90 a value comes up some 33 times,
        // and chance would move the ratio too much.
        if (maximos[k] <= 20) {
            // The average count of the values from 2 upwards. For a range of 10 there are 11
            // draws: 1 is expected 2/11 x 3000, about 545 times, and each of the nine others about
            // 273 times.
            const double media_otros = double(veces_sorteo - vistos[k][1]) / (maximos[k] - 1);
            const double razon = vistos[k][1] / media_otros;
            // The expected ratio is 2; without the doubled 1 it would be near 1 and fall outside.
            // The width of the band allows for the spread of a random sample.
            QVERIFY2(razon > 1.5 && razon < 2.6, qPrintable(QString::number(razon)));
        }
    }
}

// The moc file included after this line is needed because the class with Q_OBJECT is defined in a
// source file and not in a header.
CIFROLIA_TEST_MAIN(TestCmental)
#include "test_cmental.moc"
