// The table viewer beside the boards: the table at start, the number typed
// or stepped through 0..99 with the shadow buttons, the blind on showing and
// closing, and no way to close it but the main window's item.

#include "support/harness.h"

#include "boards/ver_tabla.h"
#include "platform/shadowbutton.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QLabel>
#include <QWindow>

namespace {

Ui::TForm_ver_tabla &ui()
{
    return Form_ver_tabla->ui;
}

// The item is checkable and each trigger flips it, showing or hiding the table window, so helpers
// look at isChecked() before they trigger it.
QAction *item_del_menu()
{
    return Form_menu->ui.Mostrartablasdemultiplicar1;
}

// The height the blind opens to: the closed height and whole steps.
int alto_abierto()
{
    const TPersiana &p = persiana_ver_tabla;
    return p.alto_cerrado + (p.alto - p.alto_cerrado + paso_alto - 1) / paso_alto * paso_alto;
}

// Does nothing to a window that is already shown, since a second trigger would close it. The wait
// runs the event loop so that the timer can tick, and the window is made active because key and
// focus checks follow.
void mostrar()
{
    if (!item_del_menu()->isChecked())
        item_del_menu()->trigger();
    QTRY_COMPARE(Form_ver_tabla->height(), alto_abierto());
    QApplication::setActiveWindow(Form_ver_tabla);
}

// The number typed into the box, what was there erased first.
void poner(const QString &numero)
{
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_End);
    // Two erasures are enough because the box holds two digits at most, and one on an empty box
    // has no effect.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(ui().Edit_ntabla, Qt::Key_Backspace);
    QTest::keyClicks(ui().Edit_ntabla, numero);
}

// The table the labels show, or a text telling what is wrong with them.
QString tabla_mostrada()
{
    const QString n = ui().Label_0->text().section(QLatin1Char(' '), 0, 0);
    for (int q = 0; q <= 10; ++q) {
        auto *fila = Form_ver_tabla->findChild<QLabel *>(QStringLiteral("Label_%1").arg(q));
        auto *producto = Form_ver_tabla->findChild<QLabel *>(QStringLiteral("Label_r%1").arg(q));
        if (fila->text() != n + QStringLiteral(" x %1 =").arg(q)
            || producto->text() != QString::number(n.toInt() * q))
            return QStringLiteral("fila %1: %2 %3").arg(q).arg(fila->text(), producto->text());
    }
    return n;
}

} // namespace

class TestVerTabla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init() { harness::reset(); }
    // Runs after a failed test too, so the next one finds the blind closed and the main window
    // back at the origin.
    void cleanup()
    {
        if (item_del_menu()->isChecked())
            item_del_menu()->trigger();
        Form_menu->move(0, 0);
    }

    void al_empezar_la_tabla_del_5();
    void botones_data();
    void botones();
    void numero_escrito();
    void cerrar_y_volver_a_abrir();
    void cerrado_antes_de_abrirse();
    void sin_cierre_propio_ni_ayuda();
    void botones_con_sombra();
};

void TestVerTabla::al_empezar_la_tabla_del_5()
{
    QCOMPARE(tabla_vista, 5);
    QCOMPARE(Form_ver_tabla->windowTitle(), QStringLiteral("Ver tabla..."));
    QCOMPARE(Form_ver_tabla->centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 174));
    const TPersiana &p = persiana_ver_tabla;
    QCOMPARE(p.ancho, 144);
    QCOMPARE(p.alto, 400);
    QVERIFY(p.ancho_cerrado < 20 && p.alto_cerrado < 20);
    QCOMPARE(Form_ver_tabla->size(), QSize(p.ancho_cerrado, p.alto_cerrado));
    QCOMPARE(Form_ver_tabla->pos(), QPoint(10, 10));
    QCOMPARE(Form_ver_tabla->Timer_persiana.interval(), 100);
    QVERIFY(!Form_ver_tabla->Timer_persiana.isActive());

    Form_menu->move(25, 15);
    item_del_menu()->trigger();
    QVERIFY(Form_ver_tabla->isVisible());
    // The window is placed from the main window's position at opening: (25, 15) plus (10, 50).
    QCOMPARE(Form_ver_tabla->pos(), QPoint(35, 65));
    // The first tick of the timer opens the blind.
    QVERIFY(Form_ver_tabla->Timer_persiana.isActive());
    // Still closed here, because no event has been processed since the trigger; the wait on the
    // next line lets the timer run.
    QCOMPARE(Form_ver_tabla->height(), p.alto_cerrado);
    QTRY_COMPARE(Form_ver_tabla->height(), alto_abierto());
    QCOMPARE(Form_ver_tabla->width(), 144);
    QVERIFY(!Form_ver_tabla->Timer_persiana.isActive());
    QCOMPARE(tabla_mostrada(), QStringLiteral("5"));
    QCOMPARE(ui().Label_r10->text(), QStringLiteral("50"));
    QCOMPARE(ui().Edit_ntabla->text(), QStringLiteral("5"));
    QCOMPARE(Form_ver_tabla->focusWidget(), ui().Edit_ntabla);

    // Unchecked, the blind runs down before the window hides.
    item_del_menu()->trigger();
    // No wait is needed: closing finishes inside trigger(), unlike opening. Only the height goes
    // back, the width stays at 144.
    QVERIFY(!Form_ver_tabla->isVisible());
    QCOMPARE(Form_ver_tabla->size(), QSize(144, p.alto_cerrado));
}

// A step that would leave 0..99 lands on the opposite end and doesn't carry the remainder: +10
// from 95 gives 0, not 5, and -10 from 5 gives 99, not 95.
void TestVerTabla::botones_data()
{
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("hasta");
    QTest::newRow("-1 desde 0") << "0" << "Button_anterior" << 99;
    QTest::newRow("-1 desde 50") << "50" << "Button_anterior" << 49;
    QTest::newRow("+1 desde 99") << "99" << "Button_siguiente" << 0;
    QTest::newRow("+1 desde 7") << "7" << "Button_siguiente" << 8;
    QTest::newRow("-10 desde 5") << "5" << "Button_menos10" << 99;
    QTest::newRow("-10 desde 10") << "10" << "Button_menos10" << 0;
    QTest::newRow("+10 desde 95") << "95" << "Button_mas10" << 0;
    QTest::newRow("+10 desde 89") << "89" << "Button_mas10" << 99;
}

void TestVerTabla::botones()
{
    QFETCH(QString, desde);
    QFETCH(QString, boton);
    QFETCH(int, hasta);
    mostrar();
    poner(desde);
    QCOMPARE(tabla_mostrada(), QString::number(desde.toInt()));
    // The data row holds the button's object name, which findChild looks up.
    QTest::mouseClick(Form_ver_tabla->findChild<ShadowButton *>(boton), Qt::LeftButton);
    QCOMPARE(tabla_vista, hasta);
    QCOMPARE(ui().Edit_ntabla->text(), QString::number(hasta));
    QCOMPARE(tabla_mostrada(), QString::number(hasta));
    // The click must leave the focus in the box, so that typing can go on.
    QCOMPARE(Form_ver_tabla->focusWidget(), ui().Edit_ntabla);
}

void TestVerTabla::numero_escrito()
{
    mostrar();
    poner(QStringLiteral("0"));
    QCOMPARE(tabla_mostrada(), QStringLiteral("0"));
    // The 7 goes in after the 0 already there. The box keeps the text "07" while the table uses
    // its value, 7.
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_7);
    QCOMPARE(ui().Edit_ntabla->text(), QStringLiteral("07"));
    QCOMPARE(tabla_mostrada(), QStringLiteral("7"));
    // Only digits reach the box, two at most.
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_A);
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_3);
    QCOMPARE(ui().Edit_ntabla->text(), QStringLiteral("07"));
    // Erased at once: the table stays, and "+1" counts from it.
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_Home);
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_Backspace);
    QVERIFY(ui().Edit_ntabla->text().isEmpty());
    QCOMPARE(tabla_vista, 7);
    QCOMPARE(tabla_mostrada(), QStringLiteral("7"));
    QTest::mouseClick(ui().Button_siguiente, Qt::LeftButton);
    QCOMPARE(tabla_mostrada(), QStringLiteral("8"));
    poner(QStringLiteral("99"));
    QCOMPARE(ui().Label_10->text(), QStringLiteral("99 x 10 ="));
    QCOMPARE(ui().Label_r10->text(), QStringLiteral("990"));
}

void TestVerTabla::cerrar_y_volver_a_abrir()
{
    mostrar();
    poner(QStringLiteral("42"));
    item_del_menu()->trigger();
    QVERIFY(!Form_ver_tabla->isVisible());
    QCOMPARE(tabla_vista, 42);
    // A board opened and closed meanwhile changes nothing here.
    Form_menu->ui.m_2cifras->trigger();
    cerrar_cuenta_actual();
    Form_menu->move(60, 30);
    item_del_menu()->trigger();
    // The offset (10, 50) is applied to the main window's new place, so the position is worked out
    // at each opening.
    QCOMPARE(Form_ver_tabla->pos(), QPoint(70, 80));
    // Again a strip of full width that grows down.
    QCOMPARE(Form_ver_tabla->size(), QSize(144, persiana_ver_tabla.alto_cerrado));
    QTRY_COMPARE(Form_ver_tabla->height(), alto_abierto());
    QCOMPARE(ui().Edit_ntabla->text(), QStringLiteral("42"));
    QCOMPARE(tabla_mostrada(), QStringLiteral("42"));
    // Opening twice leaves the target height as it was; the rounding up to whole steps isn't
    // stored in it.
    QCOMPARE(persiana_ver_tabla.alto, 400);
}

// Closed again before its blind opened: it stays a strip while hidden, and
// its next showing opens as a blind.
void TestVerTabla::cerrado_antes_de_abrirse()
{
    mostrar();
    item_del_menu()->trigger();
    item_del_menu()->trigger();
    QVERIFY(Form_ver_tabla->Timer_persiana.isActive());
    item_del_menu()->trigger();
    QVERIFY(!Form_ver_tabla->isVisible());
    QVERIFY(!Form_ver_tabla->Timer_persiana.isActive());
    QCOMPARE(Form_ver_tabla->size(), QSize(144, persiana_ver_tabla.alto_cerrado));
    item_del_menu()->trigger();
    QCOMPARE(Form_ver_tabla->size(), QSize(144, persiana_ver_tabla.alto_cerrado));
    QTRY_COMPARE(Form_ver_tabla->height(), alto_abierto());
}

void TestVerTabla::sin_cierre_propio_ni_ayuda()
{
    mostrar();
    const Qt::WindowFlags flags = Form_ver_tabla->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint) && !(flags & Qt::WindowSystemMenuHint));
    // A close from the window system (a window manager's own close box)
    // does nothing: the main window's item stays true.
    QVERIFY(!Form_ver_tabla->close());
    Form_ver_tabla->windowHandle()->close();
    QVERIFY(Form_ver_tabla->isVisible());
    QCOMPARE(Form_ver_tabla->height(), alto_abierto());
    QVERIFY(item_del_menu()->isChecked());
    QTest::keyClick(ui().Edit_ntabla, Qt::Key_F1);
    QVERIFY(harness::edges().launches.isEmpty());
}

void TestVerTabla::botones_con_sombra()
{
    mostrar();
    struct Boton
    {
        ShadowButton *boton;
        QString texto;
        // In the central widget's coordinates, which both geometry() and the grab below use.
        QRect sitio;
        QColor cara;
    };
    const QColor naranja(255, 128, 64);
    const QColor lima(0, 255, 0);
    const QList<Boton> botones{{ui().Button_anterior, "-1", QRect(21, 330, 48, 25), naranja},
                              {ui().Button_siguiente, "+1", QRect(69, 330, 48, 25), lima},
                              {ui().Button_menos10, "-10", QRect(14, 358, 55, 28), naranja},
                              {ui().Button_mas10, "+10", QRect(69, 358, 55, 28), lima}};
    const QColor fondo(255, 255, 174);
    for (const Boton &b : botones) {
        QCOMPARE(b.boton->text(), b.texto);
        QCOMPARE(b.boton->geometry(), b.sitio);
        QCOMPARE(b.boton->faceColor(), b.cara);
        QVERIFY(b.boton->font().bold());
        QCOMPARE(b.boton->font().pixelSize(), 16);
        QCOMPARE(b.boton->focusPolicy(), Qt::NoFocus);

        // Up: the face at the top, its shadow along the bottom and right.
        const int w = b.sitio.width();
        const int h = b.sitio.height();
        // The parent is grabbed, not the button, so the background shows wherever the button
        // leaves it uncovered.
        QImage arriba = Form_ver_tabla->centralWidget()->grab(b.sitio).toImage();
        // Six pixels in from the left at mid height, to keep clear of the centred text. The margin
        // of 40 leaves room for shading on the face.
        const QColor centro = arriba.pixelColor(6, h / 2);
        QVERIFY2(qAbs(centro.red() - b.cara.red()) < 40 && qAbs(centro.green() - b.cara.green()) < 40,
                 qPrintable(centro.name()));
        QVERIFY(arriba.pixelColor(w / 2, 1) != fondo);
        // The background's grey is 242, so a shadow pixel must be darker than 202 to count.
        QVERIFY(qGray(arriba.pixelColor(w / 2, h - 2).rgb()) < qGray(fondo.rgb()) - 40);
        QVERIFY(qGray(arriba.pixelColor(w - 2, h / 2).rgb()) < qGray(fondo.rgb()) - 40);
        // Down: the face sinks onto its shadow.
        b.boton->setDown(true);
        QImage abajo = Form_ver_tabla->centralWidget()->grab(b.sitio).toImage();
        // Raised again before the checks, since a failing one returns at once and would leave the
        // button down. setDown() changes only the look and sends no click, so the table doesn't
        // step.
        b.boton->setDown(false);
        // With the face sunk, the top edge it covered before shows plain background.
        QCOMPARE(abajo.pixelColor(w / 2, 1), fondo);
        QVERIFY(abajo.pixelColor(w - 2, h / 2) != arriba.pixelColor(w - 2, h / 2));
    }
}

// The Q_OBJECT class is defined in a source file, not a header, so its moc output has to be
// included at the end.
CIFROLIA_TEST_MAIN(TestVerTabla)
#include "test_ver_tabla.moc"
