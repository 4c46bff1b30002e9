#pragma once

// Common ground of the game's tests: the edges faked through the platform's
// seams, the windows created once in a scratch working folder, and helpers to
// answer modal windows as a user would.

#include "platform/application.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"
#include "platform/printer.h"

#include <QFileDevice>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class QWidget;

namespace harness {

// What the faked edges saw since the last reset.
struct Edges
{
    QStringList sounds;                 // sound names, in order
    QList<MessageRequest> messages;     // message boxes asked
    QList<MsgAnswer> answers;           // next answers to message boxes (then idNo / idOk)
    QStringList launches;               // "program|argument|..." of help and documents
    QStringList programs{QStringLiteral("xchm")}; // the programs installed
    QList<int> draws;                   // scripted draws of random(); then the generator
    QList<int> drawLimits;              // the n of every random(n) call
    QList<FileDialogRequest> fileDialogs; // open and save dialogs shown
    QStringList fileAnswers;            // next paths chosen in them (then cancel)
    int printDialogs = 0;               // print dialogs shown
    QList<bool> printAnswers;           // next answers to them: true prints (then cancel)
    std::function<void(QPrinter &)> printChoices; // what the user sets in them before printing
    QList<PrintOp> printed;             // what the printer did, in order
    std::function<void(const PrintOp &)> onPrint; // run at each of them; may throw to fail it
};
Edges &edges();

// Installs the seams and, the first time, makes a scratch working folder
// current and creates the game's windows.
void start();
// The working folder the windows were created in.
QString folder();
// The PDF file the printer prints into.
QString printFile();
// Puts the shared state back to its values at start and clears what the edges saw.
void reset();

// Runs action on the next modal window that appears (a dialog, a message
// box), as soon as it is shown; gives up after timeoutMs.
void onNextModal(std::function<void(QWidget *modal)> action, int timeoutMs = 5000);

// Advances the faked clock behind esperar().
void advanceClock(uint32_t ms);

// A file written whole (the test fails when it cannot be), and read back
// (empty when it cannot be read).
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Ends the test program with a failure naming the test unless the scope is
// left within ms: a call that hangs fails its test instead of hanging the run.
class Deadline
{
public:
    Deadline(int ms, const QString &what);
    ~Deadline();
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_left;
    bool m_done = false;
    std::thread m_watch;
};

// While it lives, no new file can be made in folder, while the files already
// there stay writable in place: the folder is made immutable when running as
// root, whom permissions do not bind, and r-x otherwise. failure() says why
// that could not be done (empty when it was).
class LockedFolder
{
public:
    explicit LockedFolder(const QString &folder);
    ~LockedFolder();
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;
    QString failure() const { return m_failure; }

private:
    QString m_folder;
    QString m_failure;
    bool m_immutable = false;
    std::optional<QFileDevice::Permissions> m_permissions;
};

// A null device that a save may be pointed at: as root, one of the tests' own
// in a folder that takes new files, as /dev does for root (a save there must
// not replace the system's own); otherwise /dev/null. Empty when it cannot
// be made, with the reason in failure (a container may deny root mknod).
QString nullDevice(QString &failure);

// The flags that tell whether the results are saved and which file "Guardar" writes.
struct ResultFlags
{
    int guardados, valido;
    QString ultimo;
    bool operator==(const ResultFlags &) const = default;
};
ResultFlags resultFlags();

// Closes a modal window that no test answers (an answer judged wrong where
// it was meant right, a reward window) after a second, and remembers its
// name, so that a broken board fails its test instead of hanging it.
void watchUnansweredModals();
// The names of the windows closed so, since the last call.
QStringList takeUnansweredModals();

} // namespace harness

// A test program on the game's own application object.
#define CIFROLIA_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))                                        \
            qputenv("SDL_AUDIODRIVER", "dummy");                                                   \
        Application app(argc, argv);                                                               \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
