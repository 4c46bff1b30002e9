// The window blind: its steps, its stop where a window will not move, and the
// four-handler pattern on the players dialog.

#include "support/harness.h"

#include "platform/form.h"
#include "platform/screen.h"
#include "shell/efectos.h"
#include "shell/jugadors.h"

#include <QEvent>

namespace {

// Counts the steps a window takes (each one a resize) and its paintings.
class Pasos : public QObject
{
public:
    explicit Pasos(QWidget *w) { w->installEventFilter(this); }
    int resizes = 0;
    int paints = 0;
    QList<int> alturas;
    QList<QSize> al_mostrar;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            ++resizes;
            alturas << static_cast<QWidget *>(obj)->height();
        } else if (event->type() == QEvent::Paint) {
            ++paints;
        } else if (event->type() == QEvent::Show) {
            al_mostrar << static_cast<QWidget *>(obj)->size();
        }
        return false;
    }
};

} // namespace

class TestEfectos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }
    void init() { harness::reset(); }

    void abrir_y_cerrar_data();
    void abrir_y_cerrar();
    void se_detiene_si_la_ventana_no_se_mueve();
    void estado_normal_al_abrir();
    void patron_en_el_dialogo_de_jugadores();
};

void TestEfectos::abrir_y_cerrar_data()
{
    QTest::addColumn<int>("cerrado");
    QTest::addColumn<int>("alto");
    QTest::addColumn<int>("abierto");
    QTest::addColumn<int>("pasos");
    QTest::newRow("30 a 344") << 30 << 344 << 345 << 63;
    QTest::newRow("alto igual al cerrado") << 30 << 30 << 30 << 0;
    QTest::newRow("un paso justo") << 30 << 35 << 35 << 1;
    QTest::newRow("desde 1") << 1 << 290 << 291 << 58;
}

void TestEfectos::abrir_y_cerrar()
{
    QFETCH(int, cerrado);
    QFETCH(int, alto);
    QFETCH(int, abierto);
    QFETCH(int, pasos);
    Form ventana;
    ventana.setBounds(0, 0, 1, cerrado);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    Pasos vistos(&ventana);
    abrir_persiana(&ventana, 400, alto, false);
    QCOMPARE(ventana.size(), QSize(400, abierto));
    QCOMPARE(vistos.resizes, pasos + 1); // the width, then every step
    QCOMPARE(vistos.paints, 1);          // painted once, after the width
    for (int i = 1; i < vistos.alturas.size(); ++i)
        QCOMPARE(vistos.alturas[i] - vistos.alturas[i - 1], paso_alto);

    vistos.resizes = vistos.paints = 0;
    vistos.alturas.clear();
    cerrar_persiana(&ventana, 1, cerrado, true);
    QCOMPARE(ventana.size(), QSize(400, cerrado)); // the width stays
    QCOMPARE(vistos.resizes, pasos);
    QCOMPARE(vistos.paints, pasos); // every step painted
}

void TestEfectos::se_detiene_si_la_ventana_no_se_mueve()
{
    // A window held below its full height (a screen lower than it, or a
    // window manager that refuses the size) ends where it is held, once the
    // steps are taken.
    Form ventana;
    ventana.setBounds(0, 0, 300, 30);
    ventana.setMaximumHeight(203);
    ventana.show();
    abrir_persiana(&ventana, 300, 344, false);
    QCOMPARE(ventana.height(), 203);
    ventana.setMinimumHeight(101);
    cerrar_persiana(&ventana, 300, 30, true);
    QCOMPARE(ventana.height(), 101);
}

void TestEfectos::estado_normal_al_abrir()
{
    Form ventana;
    ventana.setBounds(0, 0, 300, 30);
    ventana.showMaximized();
    abrir_persiana(&ventana, 300, 100, false);
    QVERIFY(!(ventana.windowState() & Qt::WindowMaximized));
    QCOMPARE(ventana.height(), 100);
}

void TestEfectos::patron_en_el_dialogo_de_jugadores()
{
    // Collapsed at creation, its sizes kept, placed by hand where its full
    // self is centred on the screen.
    const TPersiana &p = persiana_jugadores;
    QCOMPARE(p.ancho, 410);
    QCOMPARE(p.alto, 290);
    QVERIFY(p.ancho_cerrado < 20 && p.alto_cerrado < 20);
    QCOMPARE(Form_jugadores->Timer_persiana.interval(), 1);
    QCOMPARE(Form_jugadores->property("position").toString(), QStringLiteral("designed"));
    const QSize pantalla = screenSize();
    const QPoint sitio(pantalla.width() / 2 - 410 / 2, pantalla.height() / 2 - 290 / 2);
    const int abierto = p.alto_cerrado + (p.alto - p.alto_cerrado + paso_alto - 1) / paso_alto * paso_alto;

    // The first showing starts collapsed, every later one at full width.
    const QList<QSize> al_mostrar{QSize(p.ancho_cerrado, p.alto_cerrado), QSize(p.ancho, p.alto_cerrado)};
    for (const QSize &inicio : al_mostrar) {
        Pasos vistos(Form_jugadores);
        harness::onNextModal([&](QWidget *) {
            QTRY_COMPARE(Form_jugadores->height(), abierto);
            QCOMPARE(Form_jugadores->width(), p.ancho);
            QVERIFY(!Form_jugadores->Timer_persiana.isActive());
            Form_jugadores->Close();
        });
        Form_jugadores->ShowModal();
        QCOMPARE(vistos.al_mostrar, QList<QSize>{inicio});
        QCOMPARE(Form_jugadores->size(), QSize(p.ancho, p.alto_cerrado));
        QCOMPARE(Form_jugadores->pos(), sitio);
        QCOMPARE(p.ancho, 410); // the stored sizes do not change
        QCOMPARE(p.alto, 290);
    }
}

CIFROLIA_TEST_MAIN(TestEfectos)
#include "test_efectos.moc"
