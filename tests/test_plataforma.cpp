// The platform layer under the game: windows, message boxes, code pages,
// the animated picture, the random generator, the look of frames.

#include "support/harness.h"

#include "platform/animatedpicture.h"
#include "platform/codepage.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/rng.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace {

// A window that records its handlers.
class Ventana : public Form
{
public:
    // encima ends up as the stayOnTop property. The modal test passes true for its second window;
    // the other windows here take the default, false.
    explicit Ventana(bool encima = false)
    {
        setProperty("keyPreview", true);
        setProperty("stayOnTop", encima);
        edit = new QLineEdit(this);
        setCentralWidget(edit);
        prepareForm();
    }
    // Notes the key before swallowing it, so teclas also holds the keys that go no further.
    // Writing 0 into key is how the handler swallows one, here X.
    void FormKeyDown(int &key, Qt::KeyboardModifiers) override
    {
        teclas << key;
        if (key == Qt::Key_X)
            key = 0;
    }
    void FormShow() override { ++mostrada; }
    // Counts before it decides, so a refused close raises cierres as well.
    void FormClose(CloseAction &action) override
    {
        ++cierres;
        if (rechazar)
            action = CloseAction::None;
    }
    QLineEdit *edit;
    QList<int> teclas;
    int mostrada = 0;
    int cierres = 0;
    // Read afresh at each close, so a test can refuse one close and let the next one through on
    // the same window.
    bool rechazar = false;
};

// Hidden windows are searched too. The first window with exactly this object name wins, and the
// result is null when none has it.
QWidget *ventana_por_nombre(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre)
            return w;
    return nullptr;
}

// The top of the frame's side in column x: the first row from which the
// column stays off the background longer than any caption is high.
int lado_del_marco(const QImage &imagen, int x)
{
    // The colour of the column's top pixel stands for the background, so row 0 must lie outside
    // the frame at this x.
    const QRgb fondo = imagen.pixel(x, 0);
    int seguidas = 0;
    for (int y = 1; y < imagen.height(); ++y) {
        seguidas = imagen.pixel(x, y) == fondo ? 0 : seguidas + 1;
        // At the thirtieth row in a run, y is the last of them and y - 29 the first. A side that
        // starts at row 8 is recognised at y = 37 and gives 8. A run of 29 rows or fewer is
        // dropped at the next background pixel; if no run gets to 30, the result is -1.
        if (seguidas == 30)
            return y - 29;
    }
    return -1;
}

// Of the colour, or nearly: the smoothed edges of small letters included.
bool casi_del_color(const QColor &pixel, const QColor &color)
{
    // Each channel may differ by up to 63. Against black text, a grey of 63 still counts and one
    // of 64 does not.
    return qAbs(pixel.red() - color.red()) < 64 && qAbs(pixel.green() - color.green()) < 64
        && qAbs(pixel.blue() - color.blue()) < 64;
}

// The first and last rows holding a pixel of the colour.
QPair<int, int> filas_de_color(const QImage &imagen, const QColor &color)
{
    // Both stay -1 when no pixel matches, which the caller tests before it compares rows. One
    // matching row gives the same number twice.
    QPair<int, int> filas{-1, -1};
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (casi_del_color(imagen.pixelColor(x, y), color)) {
                if (filas.first < 0)
                    filas.first = y;
                filas.second = y;
                // One match settles the row; second only needs the latest row that had one.
                break;
            }
    return filas;
}

} // namespace

class TestPlataforma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::start(); }

    void botones_en_espanol();
    void ventana_cierra_y_oculta();
    void ventana_modal_devuelve_resultado();
    void vista_previa_de_teclas();
    void paginas_de_codigos_ida_y_vuelta();
    void paginas_de_codigos_letras_del_espanol();
    void nombres_que_no_caben();
    void imagen_animada_avisa_cada_vuelta();
    void aleatorio_en_rango();
    void titulo_sobre_la_linea_del_marco_data();
    void titulo_sobre_la_linea_del_marco();
};

void TestPlataforma::botones_en_espanol()
{
    // With no responder installed, messageBox() has to put up a real box whose buttons can be
    // read.
    setMessageResponder({});
    QStringList textos;
    // Registered before the call, because messageBox() does not return until the box has been
    // answered. The button texts are copied out while the box is still open.
    harness::onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        textos << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    const MsgAnswer answer = messageBox(nullptr, QStringLiteral("¿Seguro?"), QStringLiteral("La Cifrolia"),
                                        MsgIcon::Question, MsgButtons::YesNo);
    // Comes before the comparisons: a failing QCOMPARE returns from the function at once, and the
    // harness's setup would then not be put back for the tests that follow.
    harness::start();
    QCOMPARE(answer, idNo);
    QCOMPARE(textos, (QStringList{QStringLiteral("&Sí"), QStringLiteral("&No")}));
}

void TestPlataforma::ventana_cierra_y_oculta()
{
    Ventana v;
    v.Show();
    QCOMPARE(v.mostrada, 1);
    v.rechazar = true;
    // QWidget::close() returns false when the close is refused. FormClose has still run, so
    // cierres is 1 and the window remains visible.
    QVERIFY(!v.close());
    QVERIFY(v.isVisible());
    QCOMPARE(v.cierres, 1);
    v.rechazar = false;
    v.Close();
    QVERIFY(!v.isVisible());
    QCOMPARE(v.cierres, 2);
    // Closing a hidden window still runs its close handler.
    v.Close();
    QCOMPARE(v.cierres, 3);
    // FormShow runs at each showing after a hide, not just at the first.
    v.Show();
    QCOMPARE(v.mostrada, 2);
    v.Close();
}

void TestPlataforma::ventana_modal_devuelve_resultado()
{
    Ventana v;
    Ventana tablero(true);
    tablero.Show();
    QWindow *delante_de = nullptr;
    // Starts at a value the refused showing is not expected to return, so the check below also
    // fails if the inner call is never reached.
    int otra_vez = -1;
    harness::onNextModal([&](QWidget *modal) {
        QCOMPARE(modal, &v);
        // Has to be noted during the modal showing, since the link to the window in front is gone
        // once ShowModal() returns.
        delante_de = v.windowHandle()->transientParent();
        // Showing it again while it shows modally is refused; it goes on.
        otra_vez = v.ShowModal();
        QVERIFY(v.isShowingModal() && v.isVisible());
        // Setting a result ends the modal showing, and that result becomes what the outer
        // ShowModal() returns.
        v.setModalResult(mrOk);
    });
    QCOMPARE(v.ShowModal(), int(mrOk));
    QVERIFY(!v.isVisible() && !v.isShowingModal());
    QCOMPARE(otra_vez, int(mrCancel));
    // In front of the window that stays on top while it is modal, and only then.
    QCOMPARE(delante_de, tablero.windowHandle());
    QCOMPARE(v.windowHandle()->transientParent(), nullptr);
    QVERIFY(!v.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    tablero.Close();
    // A plain close() sets no result of its own; the showing then ends with mrCancel.
    harness::onNextModal([&](QWidget *) { v.close(); });
    QCOMPARE(v.ShowModal(), int(mrCancel));
    // A refused close keeps the modal showing going.
    v.rechazar = true;
    harness::onNextModal([&](QWidget *) {
        // The refused mrOk must leave no trace: the window stays, and once closing is allowed the
        // later mrCancel is what ShowModal() returns.
        v.setModalResult(mrOk);
        QVERIFY(v.isVisible());
        v.rechazar = false;
        v.setModalResult(mrCancel);
    });
    QCOMPARE(v.ShowModal(), int(mrCancel));
}

void TestPlataforma::vista_previa_de_teclas()
{
    Ventana v;
    v.Show();
    QApplication::setActiveWindow(&v);
    v.edit->setFocus();
    // The keys go straight to the edit box, yet the window's handler must see them first. Without
    // a modifier, Key_A types a small "a", hence "ab" below.
    QTest::keyClick(v.edit, Qt::Key_A);
    QTest::keyClick(v.edit, Qt::Key_X);
    QTest::keyClick(v.edit, Qt::Key_B);
    QCOMPARE(v.teclas, (QList<int>{Qt::Key_A, Qt::Key_X, Qt::Key_B}));
    // The window saw every key once; a key it swallowed never reached the box.
    QCOMPARE(v.edit->text(), QStringLiteral("ab"));
    v.Close();
}

void TestPlataforma::paginas_de_codigos_ida_y_vuelta()
{
    // Holds the bytes 1 to 255 once each and a closing zero: i = 0 gives 1, i = 254 gives 255.
    // Zero is left out of the run because it would end the string early.
    char todos[256];
    for (int i = 0; i < 255; ++i)
        todos[i] = char(i + 1);
    todos[255] = '\0';
    char copia[256];
    std::memcpy(copia, todos, sizeof todos);
    ansiToOem(copia, sizeof copia);
    QCOMPARE(qstrlen(copia), 255u); // no byte turns into an end
    oemToAnsi(copia, sizeof copia);
    // Coming back unchanged shows that ansiToOem() gives each of the 255 bytes a partner of its
    // own; two bytes sharing one could not both return.
    QCOMPARE(QByteArray(copia), QByteArray(todos));
    // The same bytes now go through the other order, reading them as OEM text first.
    oemToAnsi(copia, sizeof copia);
    QCOMPARE(qstrlen(copia), 255u);
    ansiToOem(copia, sizeof copia);
    QCOMPARE(QByteArray(copia), QByteArray(todos));
}

void TestPlataforma::paginas_de_codigos_letras_del_espanol()
{
    char nombre[26] = {};
    toAnsi(QStringLiteral("ñáéíóúüÑ¿¡¯"), nombre, sizeof nombre);
    // One byte per letter, eleven in all. The first, ñ, is F1 here and A4 after ansiToOem().
    QCOMPARE(QByteArray(nombre), QByteArray::fromHex("f1e1e9edf3fafcd1bfa1af"));
    ansiToOem(nombre, sizeof nombre);
    QCOMPARE(QByteArray(nombre), QByteArray::fromHex("a4a082a1a2a381a5a8adee"));
    oemToAnsi(nombre, sizeof nombre);
    QCOMPARE(fromAnsi(nombre, sizeof nombre), QStringLiteral("ñáéíóúüÑ¿¡¯"));
    // CP1252's own letters above 0x7F come back as themselves.
    toAnsi(QStringLiteral("€…Œ"), nombre, sizeof nombre);
    // The array still held eleven letters, and the QByteArray is read up to the first zero.
    // Getting exactly three bytes shows that toAnsi() ends the shorter text.
    QCOMPARE(QByteArray(nombre), QByteArray::fromHex("80858c"));
    QCOMPARE(fromAnsi(nombre, sizeof nombre), QStringLiteral("€…Œ"));
}

void TestPlataforma::nombres_que_no_caben()
{
    char campo[5];
    // Filled with a letter so that the closing zero can be seen to have been written and not
    // merely left over.
    std::memset(campo, 'z', sizeof campo);
    toAnsi(QStringLiteral("abcdefgh"), campo, sizeof campo);
    // Eight letters into five bytes leave four and the zero. The explicit length makes the
    // comparison include that zero.
    QCOMPARE(QByteArray(campo, 5), QByteArray("abcd\0", 5));
    // Letters the code page lacks become one question mark each.
    toAnsi(QStringLiteral("漢字"), campo, sizeof campo);
    QCOMPARE(QByteArray(campo), QByteArray("??"));
    // A field without an end is read no further than itself.
    const char sin_fin[3] = {'a', 'b', 'c'};
    // There is no closing zero in the array, so the size passed is the one thing that bounds the
    // reading.
    QCOMPARE(fromAnsi(sin_fin, sizeof sin_fin), QStringLiteral("abc"));
}

void TestPlataforma::imagen_animada_avisa_cada_vuelta()
{
    AnimatedPicture gif;
    gif.setFileName(QStringLiteral(":/images/multip4.gif"));
    QVERIFY(gif.frameCount() > 1);
    // The spy is attached before the animation starts, so that no early wrap is missed.
    QSignalSpy vueltas(&gif, &AnimatedPicture::wrapped);
    gif.setSpeed(1000);
    gif.setAnimate(true);
    QTRY_VERIFY_WITH_TIMEOUT(vueltas.count() >= 2, 5000);
    gif.setAnimate(false);
    // The count is frozen after stopping; 200 ms at the same speed must then add nothing.
    const int vistas = vueltas.count();
    QTest::qWait(200);
    QCOMPARE(vueltas.count(), vistas);
    // Played once, a picture stops on its last frame and reports no wrap.
    AnimatedPicture una;
    una.setFileName(QStringLiteral(":/images/multip4.gif"));
    una.setLoop(false);
    una.setSpeed(1000);
    QSignalSpy ninguna(&una, &AnimatedPicture::wrapped);
    una.setAnimate(true);
    // With looping off, the picture clears its own animate flag at the end, and that is what is
    // waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!una.animate(), 5000);
    QCOMPARE(una.currentFrame(), una.frameCount() - 1);
    QCOMPARE(ninguna.count(), 0);
}

void TestPlataforma::aleatorio_en_rango()
{
    // Takes away the installed source so that the seeded generator answers. The fixed seed makes
    // the counts below the same on each run.
    setRandomSource({});
    setRandomSeed(7);
    QCOMPARE(random(0), 0);
    QCOMPARE(random(-3), 0);
    QList<int> vistos(10, 0);
    for (int i = 0; i < 5000; ++i) {
        const int r = random(10);
        QVERIFY(r >= 0 && r < 10);
        ++vistos[r];
    }
    for (int v : vistos)
        QVERIFY(v > 350 && v < 650);
    harness::start();
}

CIFROLIA_TEST_MAIN(TestPlataforma)
void TestPlataforma::titulo_sobre_la_linea_del_marco_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("marco");
    QTest::addColumn<QString>("control");
    // The place is measured from the group box's own top-left corner, as pos() is relative to the
    // parent.
    QTest::addColumn<QPoint>("sitio");
    QTest::newRow("jugador actual") << "Form_menu" << "GroupBox4" << "Label_nombrejugador" << QPoint(14, 20);
    QTest::newRow("aciertos del jugador") << "Form_menu" << "GroupBox_pacertadas" << "Label_pacertadas" << QPoint(8, 18);
    QTest::newRow("tablero por dos cifras") << "Form_multip2" << "GroupBox1" << "Label_aciertos" << QPoint(10, 20);
    QTest::newRow("tablas") << "Form_tablas" << "GroupBox3" << "Label_er_tabla" << QPoint(10, 26);
    QTest::newRow("cálculo mental") << "Form_cmental1" << "GroupBox2" << "Label_fallos" << QPoint(10, 20);
    QTest::newRow("páginas") << "Form_paginas" << "GroupBox2" << "RadioButton_soluciones" << QPoint(10, 22);
}

void TestPlataforma::titulo_sobre_la_linea_del_marco()
{
    // The frame's top line runs through its caption, and its controls keep
    // their places from the frame's top-left, below that line.
    QFETCH(QString, ventana);
    QFETCH(QString, marco);
    QFETCH(QString, control);
    QFETCH(QPoint, sitio);
    QWidget *w = ventana_por_nombre(ventana);
    QVERIFY(w);
    auto *caja = w->findChild<QGroupBox *>(marco);
    QVERIFY(caja);
    QImage imagen(caja->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Filling it gives any spot the box leaves unpainted a
    // known colour, one far from ordinary text.
    imagen.fill(Qt::magenta);
    caja->render(&imagen, QPoint(), QRegion(), QWidget::DrawWindowBackground); // without its controls
    const int linea = lado_del_marco(imagen, 1);
    const QPair<int, int> titulo = filas_de_color(imagen, caja->palette().color(QPalette::WindowText));
    QVERIFY2(titulo.first >= 0, "no caption drawn");
    // At least one caption row must lie above the line and one below it. A missing line, -1, fails
    // here too, since titulo.first is already known to be 0 or more.
    QVERIFY2(titulo.first < linea && linea < titulo.second,
             qPrintable(QStringLiteral("line at %1, caption from %2 to %3").arg(linea).arg(titulo.first).arg(titulo.second)));
    // Direct children only, because the position checked next is relative to this very frame.
    QWidget *dentro = caja->findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(dentro);
    QCOMPARE(dentro->pos(), sitio);
    QVERIFY(dentro->y() > linea);
}

#include "test_plataforma.moc"
