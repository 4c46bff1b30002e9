/*
 * Turns a viewer command text into a program start: the text is split into topic and file, a
 * viewer is looked up, and the program is started detached with its argument list. Lookup and
 * start each go through a replaceable function held for the whole process, so both can be
 * redirected without touching the callers.
 */
#include "platform/help.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<void(const QString &, const QStringList &)> s_launcher;
std::function<QString(const QString &)> s_finder;

// Always an argument list: the parameters never pass through a shell.
void start(const QString &program, const QStringList &arguments)
{
    if (s_launcher)
        s_launcher(program, arguments);
    else
        QProcess::startDetached(program, arguments);
}

QString findProgram(const QString &name)
{
    return s_finder ? s_finder(name) : QStandardPaths::findExecutable(name);
}

} // namespace

void runHelpViewer(const QString &parameters)
{
    // "-mapid <topic> <file>", the only form the game builds.
    const QStringList words = parameters.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Exactly three words pass: "-mapid 525 my file.chm" splits into four and starts nothing.
    if (words.size() != 3 || words.first() != QLatin1String("-mapid"))
        return;
    const QString &topic = words.at(1);
    const QString &file = words.at(2);
    const QString xchm = findProgram(QStringLiteral("xchm"));
    if (!xchm.isEmpty()) {
        start(xchm, {QStringLiteral("-c"), topic, file});
        return;
    }
    const QString kchmviewer = findProgram(QStringLiteral("kchmviewer"));
    // An empty path means not found; the fallback is started by its bare name.
    start(kchmviewer.isEmpty() ? QStringLiteral("xdg-open") : kchmviewer, {file});
}

void openDocument(const QString &file)
{
    start(QStringLiteral("xdg-open"), {file});
}

void setLauncher(std::function<void(const QString &, const QStringList &)> launcher)
{
    s_launcher = std::move(launcher);
}

void setProgramFinder(std::function<QString(const QString &)> finder)
{
    s_finder = std::move(finder);
}
