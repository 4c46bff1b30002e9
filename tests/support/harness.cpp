#include "support/harness.h"

#include "boards/tablas.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/help.h"
#include "platform/printdialog.h"
#include "platform/rng.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "results/Resultados.h"
#include "results/fichero_resultados.h"
#include "shell/cifrolia.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace harness {

namespace {
// reset() leaves this alone, so a test can rely on differences between two readings but not on
// absolute values.
uint32_t s_ticks = 0;
QTemporaryDir *s_folder = nullptr;
QtMessageHandler s_defaultHandler = nullptr;

// The offscreen platform warns at every size constraint a window gets, which
// every step of the blind effect sets: that warning only is dropped.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    s_defaultHandler(type, context, message);
}
} // namespace

Edges &edges()
{
    // Built on first use and then kept for the whole run. reset() assigns over it, so references
    // taken earlier stay valid.
    static Edges e;
    return e;
}

void advanceClock(uint32_t ms)
{
    s_ticks += ms;
}

void start()
{
    // Every read of the clock moves it on, so that busy waits end at once.
    setTickSource([] { return s_ticks += 50; });
    setSoundSink([](const QString &what) { edges().sounds << what; });
    setMessageResponder([](const MessageRequest &request) {
        edges().messages << request;
        if (!edges().answers.isEmpty())
            return edges().answers.takeFirst();
        return request.buttons == MsgButtons::YesNo ? idNo : idOk;
    });
    setLauncher([](const QString &program, const QStringList &arguments) {
        edges().launches << (QStringList{program} + arguments).join(QLatin1Char('|'));
    });
    setProgramFinder([](const QString &name) { return edges().programs.contains(name) ? name : QString(); });
    setFileDialogResponder([](const FileDialogRequest &request) {
        edges().fileDialogs << request;
        return edges().fileAnswers.isEmpty() ? QString() : edges().fileAnswers.takeFirst();
    });
    setRandomSource([](int n) {
        edges().drawLimits << n;
        if (edges().draws.isEmpty())
            return generatorRandom(n);
        return edges().draws.takeFirst();
    });
    setPrintDialogResponder([](Printer &p) {
        ++edges().printDialogs;
        const bool prints = !edges().printAnswers.isEmpty() && edges().printAnswers.takeFirst();
        if (prints && edges().printChoices)
            edges().printChoices(p.qprinter());
        return prints;
    });
    setPrintRecorder([](const PrintOp &op) {
        edges().printed << op;
        if (edges().onPrint)
            edges().onPrint(op);
    });
    if (!s_defaultHandler)
        s_defaultHandler = qInstallMessageHandler(quietHandler);
    if (!s_folder) {
        s_folder = new QTemporaryDir;
        // Removed with the application, or every run would leave one behind.
        qAddPostRoutine([] { delete std::exchange(s_folder, nullptr); });
        QDir::setCurrent(s_folder->path());
        crear_ventanas();
    }
    printer().printToFile(printFile());
}

QString printFile()
{
    return QDir(folder()).absoluteFilePath(QStringLiteral("impresion.pdf"));
}

QString folder()
{
    return s_folder ? s_folder->path() : QString();
}

void reset()
{
    for (TResultados_jugador &r : resultados)
        r = TResultados_jugador{};
    for (TPuntos_jugador &p : puntos_jugadores)
        p = TPuntos_jugador{};
    num_jugadores = 1;
    jugador_actual = 1;
    // Named after the loops above, which wipe the names along with the results and points.
    poner_nombre_jugador(1, QStringLiteral("Sin nombre"));
    tipo_cuenta = cuenta_ninguna;
    cambio_turno_auto = 1;
    editar_llevadas = 1;
    marcar_activos = 1;
    tabla_max = 9;
    segundos_juego = 0;
    reloj_activo = 0;
    resultados_guardados = 1;
    ultimo_fichero_valido = 0;
    salida_permitida = 0;
    contexto_ayuda = 0;
    aciertos_para_premio = 0;
    ruta_resultados.clear();
    ultimo_fichero_resultados.clear();
    fichero_resultados.close();
    Form_Resultados->ui.Label_archivo->clear();
    Form_Resultados->ui.Label_archivo->hide();
    tablas_borrar_contadores();
    setScreenSizeOverride(QSize());
    printer().setOrientation(QPageLayout::Portrait);
    // The print dialog's job choices as a new printer has them.
    printer().qprinter().setPrintRange(QPrinter::AllPages);
    printer().qprinter().setFromTo(0, 0);
    printer().qprinter().setCopyCount(1);
    printer().qprinter().setCollateCopies(true);
    printer().qprinter().setPageOrder(QPrinter::FirstPageFirst);
    QFile::remove(printFile());
    QDir::setCurrent(folder());
    // Cleared last, so that anything the steps above send through the hooks is dropped too. Unused
    // answers go as well, and programs is back to xchm alone.
    edges() = Edges{};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // These checks return from this helper only: the test is marked as failed, but its next
    // statements still run.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Deadline::Deadline(int ms, const QString &what)
{
    // The names are copied here, on the test's thread, so that the watching thread never asks
    // QTest for them.
    const QByteArray test =
        QByteArray(QTest::currentTestFunction()) + '(' + QByteArray(QTest::currentDataTag()) + ')';
    const QByteArray message = what.toUtf8();
    m_watch = std::thread([this, ms, test, message] {
        std::unique_lock lock(m_mutex);
        // The condition is tested before waiting and at each wake-up, so neither an early notice
        // nor a stray wake-up is mistaken for the deadline.
        if (m_left.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done; }))
            return;
        std::fprintf(stderr, "FAIL!  : %s %s: still running after %d ms\n", test.constData(), message.constData(),
                     ms);
        std::fflush(stderr);
        // Ends the process without destructors or exit handlers, which could wait for the thread
        // that hangs. Hence the explicit flush just before.
        std::_Exit(EXIT_FAILURE);
    });
}

Deadline::~Deadline()
{
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_left.notify_one();
    // The thread uses this object's mutex, condition and flag, so it must have ended before they
    // are destroyed.
    m_watch.join();
}

namespace {
// chattr on folder; why it failed, or empty.
QString chattr(const QString &flag, const QString &folder)
{
    QProcess p;
    p.start(QStringLiteral("chattr"), {flag, folder});
    if (!p.waitForFinished())
        return QStringLiteral("chattr cannot be run: ") + p.errorString();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("chattr %1 failed: %2").arg(flag, QString::fromLocal8Bit(p.readAllStandardError()));
    return {};
}
} // namespace

LockedFolder::LockedFolder(const QString &folder)
    : m_folder(folder)
{
    if (geteuid() == 0) {
        m_failure = chattr(QStringLiteral("+i"), folder);
        m_immutable = m_failure.isEmpty();
    } else {
        // Kept for the destructor, which restores permissions only if this branch ran. A folder at
        // rwxr-xr-x becomes r-xr-xr-x meanwhile.
        m_permissions = QFile::permissions(folder);
        const QFileDevice::Permissions write =
            QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!QFile::setPermissions(folder, *m_permissions & ~write))
            m_failure = QStringLiteral("the folder's permissions cannot be changed");
    }
    // Locked only if a new file is really kept out.
    QFile probe(QDir(folder).absoluteFilePath(QStringLiteral(".probe")));
    if (m_failure.isEmpty() && probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.remove();
        m_failure = QStringLiteral("new files can still be made in the folder");
    }
}

LockedFolder::~LockedFolder()
{
    // What to undo depends on what was changed and not on m_failure: the flag may have been set
    // and the probe still have got through.
    if (m_immutable)
        chattr(QStringLiteral("-i"), m_folder);
    if (m_permissions)
        QFile::setPermissions(m_folder, *m_permissions);
}

QString nullDevice(QString &failure)
{
    if (geteuid() != 0)
        return QStringLiteral("/dev/null");
    const QString devices = QDir(folder()).absoluteFilePath(QStringLiteral("dispositivos"));
    QDir(devices).removeRecursively();
    const QString device = QDir(devices).absoluteFilePath(QStringLiteral("null"));
    if (!QDir().mkpath(devices)) {
        failure = QStringLiteral("cannot make ") + devices;
        return {};
    }
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        failure = QStringLiteral("root may not make a device here (mknod: %1)").arg(QString::fromLocal8Bit(strerror(errno)));
        return {};
    }
    return device;
}

ResultFlags resultFlags()
{
    return {resultados_guardados, ultimo_fichero_valido, ultimo_fichero_resultados};
}

namespace {
QStringList s_unanswered;
} // namespace

void watchUnansweredModals()
{
    static QTimer *watch = nullptr;
    if (watch)
        return;
    watch = new QTimer;
    // A QPointer turns null when its window is destroyed, so a new window at the same address is
    // not taken for the old one.
    auto seen = std::make_shared<QPointer<QWidget>>();
    auto since = std::make_shared<QElapsedTimer>();
    QObject::connect(watch, &QTimer::timeout, [seen, since] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != *seen) {
            *seen = modal;
            since->start();
            return;
        }
        // With no modal window the test stops at its first half, so the elapsed timer is not read
        // before it has been started.
        if (!modal || since->elapsed() < 1000)
            return;
        // The name is taken before closing, which may destroy the window.
        s_unanswered << modal->objectName();
        *seen = nullptr;
        if (auto *form = qobject_cast<Form *>(modal))
            form->Close();
        else
            modal->close();
    });
    watch->start(100);
}

QStringList takeUnansweredModals()
{
    return std::exchange(s_unanswered, {});
}

void onNextModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    // Call this before the step that opens the window, since that step blocks. The timer has no
    // parent and deletes itself on either way out.
    auto *timer = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, elapsed, timeoutMs] {
        *elapsed += 10;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before action runs, because action may enter another event loop, where this
            // timer would fire again. deleteLater() is used since the running lambda belongs to
            // the timer.
            timer->stop();
            timer->deleteLater();
            // The wait is counted in ticks of 10 ms: with a timeout of 5000 it gives up at tick
            // 501, when the count reaches 5010.
            action(modal);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

} // namespace harness
