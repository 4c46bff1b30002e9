#include "platform/help.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<void(const QString &, const QStringList &)> s_launcher;
std::function<QString(const QString &)> s_finder;

// Always an argument list: the arguments never pass through a shell.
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

void runHelpViewer(int topic, const QString &file)
{
    const QString xchm = findProgram(QStringLiteral("xchm"));
    if (!xchm.isEmpty()) {
        start(xchm, {QStringLiteral("-c"), QString::number(topic), file});
        return;
    }
    const QString kchmviewer = findProgram(QStringLiteral("kchmviewer"));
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
