// The results window's open and save dialogs as Qt shows them: title,
// filters, start folder, default extension and the checks before accepting.

#include "support/harness.h"

#include "platform/filedialogs.h"
#include "results/Resultados.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// The folder the dialogs start from and the files are expected in. It has no trailing slash, so
// the string can be compared directly with what absolutePath() returns.
QString carpeta()
{
    return harness::folder() + QStringLiteral("/resultad");
}

// Types a name into the dialog's name box and presses Enter, as a user.
void escribir_nombre(QFileDialog *dialogo, const QString &nombre)
{
    // The box is found by the object name that Qt gives it in its own dialog. A native dialog has
    // no such child, so the helper depends on DontUseNativeDialog, which the tests check.
    auto *caja = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(caja);
    // The box may already hold a proposed name; without clearing it, the typed text would be mixed
    // with that name.
    caja->clear();
    QTest::keyClicks(caja, nombre);
    QTest::keyClick(caja, Qt::Key_Return);
}

} // namespace

// The dialog tests set a start name, register a lambda with onNextModal and then call execute(),
// which blocks until the dialog closes. The lambda must therefore be registered first: it inspects
// the open dialog and has to accept or reject it, or execute() would not return. Results are
// checked after that.
class TestDialogosArchivo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        harness::start();
        // init() repeats this after reset(), so the tests run with no responder in place.
        setFileDialogResponder({}); // the real dialogs
        QVERIFY(QDir(harness::folder()).mkpath(QStringLiteral("resultad")));
        // The file stays empty because only its existence matters: abrir() needs a name that is
        // found, and guardar() one that is already taken.
        QFile a(carpeta() + QStringLiteral("/a.rmt"));
        QVERIFY(a.open(QIODevice::WriteOnly));
    }
    void init()
    {
        harness::reset();
        setFileDialogResponder({});
    }

    void filtros_data();
    void filtros();
    void abrir();
    void guardar();
    void carpeta_inicial_que_no_existe();
    void cancelar();
};

// The input alternates descriptions and patterns between bars, while Qt wants one string per
// filter with its patterns in brackets. The catch-all *.* becomes *, since Qt would match *.* only
// against names that contain a dot.
void TestDialogosArchivo::filtros_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QStringList>("qt");
    QTest::newRow("resultados") << QStringLiteral("Resultados multiplicar (*.rmt)|*.rmt|Todos los archivos (*.*)|*.*")
                                << QStringList{QStringLiteral("Resultados multiplicar (*.rmt)"),
                                               QStringLiteral("Todos los archivos (*)")};
    // With no brackets in the description they are added, and the semicolon becomes a space:
    // "Listas" with "*.txt;*.lst" gives "Listas (*.txt *.lst)".
    QTest::newRow("sin paréntesis, dos patrones") << QStringLiteral("Listas|*.txt;*.lst")
                                                 << QStringList{QStringLiteral("Listas (*.txt *.lst)")};
    QTest::newRow("vacío") << QString() << QStringList{};
}

void TestDialogosArchivo::filtros()
{
    QFETCH(QString, filtro);
    QFETCH(QStringList, qt);
    QCOMPARE(nameFiltersOf(filtro), qt);
}

void TestDialogosArchivo::abrir()
{
    FileDialog &abrir = Form_Resultados->OpenDialog_resultados;
    abrir.setFileName(carpeta() + QStringLiteral("/*.rmt"));
    // A failed check inside the lambda returns from the lambda alone, so this flag shows
    // afterwards that it got past the refusal.
    bool visto = false;
    harness::onNextModal([&](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialogo);
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Abrir archivo de Resultados"));
        QCOMPARE(dialogo->nameFilters(), (QStringList{QStringLiteral("Resultados multiplicar (*.rmt)"),
                                                      QStringLiteral("Todos los archivos (*)")}));
        QCOMPARE(dialogo->directory().absolutePath(), carpeta());
        QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialogo->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialogo->defaultSuffix(), QStringLiteral("rmt"));
        QVERIFY(dialogo->testOption(QFileDialog::DontUseNativeDialog));
        // A file that is not there is refused with a warning, and the dialog stays.
        escribir_nombre(dialogo, QStringLiteral("no_hay.rmt"));
        QCOMPARE(harness::edges().messages.size(), 1);
        QCOMPARE(harness::edges().messages.first().caption, QStringLiteral("Abrir archivo de Resultados"));
        QVERIFY(harness::edges().messages.first().text.contains(QStringLiteral("No se encuentra el archivo.")));
        QVERIFY(dialogo->isVisible());
        visto = true;
        escribir_nombre(dialogo, QStringLiteral("a.rmt"));
    });
    QVERIFY(abrir.execute(Form_Resultados));
    QVERIFY(visto);
    QCOMPARE(abrir.fileName(), carpeta() + QStringLiteral("/a.rmt"));
}

void TestDialogosArchivo::guardar()
{
    FileDialog &guardar = Form_Resultados->SaveDialog_resultados;
    guardar.setFileName(carpeta() + QStringLiteral("/*.rmt"));
    harness::onNextModal([&](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialogo);
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Guardar archivo de Resultados"));
        QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialogo->testOption(QFileDialog::DontConfirmOverwrite));
        // The name is relative to the dialog's folder, so it points into a subfolder that is not
        // there.
        escribir_nombre(dialogo, QStringLiteral("no_hay/x.rmt"));
        QCOMPARE(harness::edges().messages.size(), 1);
        QVERIFY(harness::edges().messages.first().text.contains(QStringLiteral("La ruta de acceso no existe.")));
        QVERIFY(dialogo->isVisible());
        escribir_nombre(dialogo, QStringLiteral("clase"));
    });
    QVERIFY(guardar.execute(Form_Resultados));
    QCOMPARE(guardar.fileName(), carpeta() + QStringLiteral("/clase.rmt")); // the default extension
    // An existing file is taken with no question.
    harness::onNextModal([&](QWidget *modal) { escribir_nombre(qobject_cast<QFileDialog *>(modal), QStringLiteral("a.rmt")); });
    QVERIFY(guardar.execute(Form_Resultados));
    QCOMPARE(guardar.fileName(), carpeta() + QStringLiteral("/a.rmt"));
    // Still the one warning about the missing path: the second save added none.
    QCOMPARE(harness::edges().messages.size(), 1);
}

void TestDialogosArchivo::carpeta_inicial_que_no_existe()
{
    FileDialog &abrir = Form_Resultados->OpenDialog_resultados;
    // Both no_hay and the resultad below it are missing, so the dialog is expected two levels up,
    // in harness::folder().
    abrir.setFileName(harness::folder() + QStringLiteral("/no_hay/resultad/*.rmt"));
    QString inicio;
    harness::onNextModal([&](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        inicio = dialogo->directory().absolutePath();
        dialogo->reject();
    });
    QVERIFY(!abrir.execute(Form_Resultados));
    QCOMPARE(inicio, harness::folder());
}

void TestDialogosArchivo::cancelar()
{
    FileDialog &guardar = Form_Resultados->SaveDialog_resultados;
    guardar.setFileName(carpeta() + QStringLiteral("/a.rmt"));
    QString propuesto;
    harness::onNextModal([&](QWidget *modal) {
        auto *dialogo = qobject_cast<QFileDialog *>(modal);
        // The text is read while the dialog is open; only the name is offered, without its folder.
        propuesto = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialogo->reject();
    });
    QVERIFY(!guardar.execute(Form_Resultados));
    QCOMPARE(propuesto, QStringLiteral("a.rmt")); // a named start file is offered
    // Cancelling leaves the stored name as it was before execute().
    QCOMPARE(guardar.fileName(), carpeta() + QStringLiteral("/a.rmt"));
}

// The moc include that follows is needed because a Q_OBJECT class is defined in this .cpp.
CIFROLIA_TEST_MAIN(TestDialogosArchivo)
#include "test_dialogos_archivo.moc"
