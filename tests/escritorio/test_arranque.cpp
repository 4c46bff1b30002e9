// The game's start on a real desktop, as a player meets it: the main window
// maximised, the players dialog that its first tick shows, then the ten best
// and the table viewer, the three windows that open and close like a blind.
// Each opens at its place, to exactly the size its steps give, with size
// hints of that size, and is gone from the screen once closed, within a
// bounded time. A race with the window manager shows in some starts only:
// run-with-wm.sh --repeat runs this program as many starts in a row, and in
// most the window manager is late, made certain: it is stopped just before
// each first showing and resumed some ms later, short of the wait for the
// frame, just beyond it, or much later.

#include "escritorio.h"
#include "support/harness.h"

#include "boards/ver_tabla.h"
#include "shell/comun.h"
#include "shell/efectos.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "shell/puntos.h"

#include <QDir>

using namespace escritorio;

namespace {

// The full width, and the closed height plus whole steps up to the full one.
QSize abierta(const TPersiana &p)
{
    const int pasos = (p.alto - p.alto_cerrado + paso_alto - 1) / paso_alto;
    return QSize(p.ancho, p.alto_cerrado + pasos * paso_alto);
}

// This start's lateness of the window manager, by the start's number; 0 is
// not late.
int retraso_del_arranque()
{
    constexpr int retrasos[] = {0, 40, 350, 600, 5};
    const int arranque = std::max(1, qEnvironmentVariableIntValue("CIFROLIA_ARRANQUE"));
    return retrasos[(arranque - 1) % std::size(retrasos)];
}

// The window manager late for the showing that follows, if this start makes
// it late.
void tarde(std::optional<GestorParado> &parado)
{
    if (retraso_del_arranque() > 0 && GestorParado::posible())
        parado.emplace(retraso_del_arranque());
}

} // namespace

class TestArranque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QCOMPARE(fallos(), QStringList()); }
    void cleanupTestCase() { m_vigilante.reset(); }

    void jugadores_al_arrancar();
    void diez_mejores();
    void visor();

private:
    void abierta_del_todo(Form *f, const TPersiana &p, const QTimer &persiana);
    void en_su_sitio(Form *f, const QTimer &persiana, const std::optional<GestorParado> &parado);
    void cerrada(Form *f);
    VistaX m_x;
    QString m_gestor;
    std::unique_ptr<Vigilante> m_vigilante;
};

void TestArranque::initTestCase()
{
    preparar(m_x, m_gestor, m_vigilante);
    // An empty folder with an empty results folder, as a new class has it.
    QVERIFY(!QTest::currentTestFailed() && QDir(harness::folder()).mkpath(QStringLiteral("resultad")));
    qInfo("window manager late by %d ms", retraso_del_arranque());
}

// The frame stands where the game puts it, once the blind has opened and the
// window manager has caught up.
void TestArranque::en_su_sitio(Form *f, const QTimer &persiana, const std::optional<GestorParado> &parado)
{
    const QPoint previsto = sitio_previsto(f, sitio_del_marco(m_x, xid(Form_menu)));
    QCOMPARE(sitio_asentado(m_x, f, previsto, [&] { return !persiana.isActive(); }, parado ? &*parado : nullptr),
             previsto);
}

// Opened: the blind has run, and the window system has the window at its
// size, the size hints too.
void TestArranque::abierta_del_todo(Form *f, const TPersiana &p, const QTimer &persiana)
{
    const QSize tam = abierta(p);
    QVERIFY(esperar_a([&] { return !persiana.isActive(); }));
    const xcb_window_t w = xid(f);
    const bool a_su_tamagno = esperar_a([&] {
        return m_x.geometria(w).size() == tam && f->size() == tam && m_x.minimo(w) == tam && m_x.maximo(w) == tam;
    }, 5000);
    if (!a_su_tamagno) {
        QCOMPARE(m_x.geometria(w).size(), tam);
        QCOMPARE(m_x.minimo(w), tam);
        QCOMPARE(m_x.maximo(w), tam);
        QCOMPARE(f->size(), tam);
    }
    capturar(f->objectName(), m_gestor);
}

// Closed: hidden, and no longer on the screen.
void TestArranque::cerrada(Form *f)
{
    QVERIFY(!f->isVisible());
    QVERIFY2(esperar_a([&] { return !m_x.a_la_vista(xid(f)); }, 5000), "still on the screen");
}

// The main window opens maximised, and its first tick asks who is going to
// play.
void TestArranque::jugadores_al_arrancar()
{
    QCOMPARE(inicio_hecho, 0);
    bool jugado = false;
    std::optional<GestorParado> parado;
    tarde(parado);
    const auto espera = cuando_aparezca([](QWidget *w) { return w == Form_jugadores; }, [&](QWidget *) {
        en_su_sitio(Form_jugadores, Form_jugadores->Timer_persiana, parado);
        abierta_del_todo(Form_jugadores, persiana_jugadores, Form_jugadores->Timer_persiana);
        QTest::keyClicks(Form_jugadores->ui.Edit_jugador1, QStringLiteral("Ana"));
        QTest::mouseClick(Form_jugadores->ui.Button_jugar, Qt::LeftButton);
        jugado = true;
    }, QStringLiteral("the players dialog"));
    Form_menu->Show();
    QVERIFY(esperar_a([&] { return inicio_hecho == 1 && !Form_jugadores->isShowingModal(); }, 20000));
    QVERIFY(jugado);
    cerrada(Form_jugadores);
    QCOMPARE(num_jugadores, 1);
    QCOMPARE(QString::fromLatin1(resultados[0].nombre), QStringLiteral("Ana"));
    QString falta;
    QVERIFY2(esperar_a([&] { return (falta = principal_sin_maximizar(m_x)).isEmpty(); }, 5000), qPrintable(falta));
}

void TestArranque::diez_mejores()
{
    std::optional<GestorParado> parado;
    tarde(parado);
    const auto espera = cuando_aparezca([](QWidget *w) { return w == Form_puntos; }, [&](QWidget *) {
        en_su_sitio(Form_puntos, Form_puntos->Timer_persiana, parado);
        abierta_del_todo(Form_puntos, persiana_puntos, Form_puntos->Timer_persiana);
        QTest::mouseClick(Form_puntos->ui.Button_cerrar, Qt::LeftButton);
    }, QStringLiteral("the ten best"));
    Form_menu->ui.Los10mejoresjugadores1->trigger();
    cerrada(Form_puntos);
}

void TestArranque::visor()
{
    QAction *orden = Form_menu->ui.Mostrartablasdemultiplicar1;
    std::optional<GestorParado> parado;
    tarde(parado);
    orden->trigger();
    QVERIFY(Form_ver_tabla->isVisible());
    en_su_sitio(Form_ver_tabla, Form_ver_tabla->Timer_persiana, parado);
    abierta_del_todo(Form_ver_tabla, persiana_ver_tabla, Form_ver_tabla->Timer_persiana);
    orden->trigger();
    cerrada(Form_ver_tabla);
}

CIFROLIA_TEST_MAIN(TestArranque)
#include "test_arranque.moc"
