#include "platform/help.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<void(const QString &, const QString &)> s_launcher;

// Always an argument list: the parameters never pass through a shell.
void startDetached(const QString &program, const QStringList &arguments)
{
    QProcess::startDetached(program, arguments);
}

QString chmViewer()
{
    for (const char *name : {"xchm", "kchmviewer"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

void runHelpViewer(const QString &parameters)
{
    if (s_launcher) {
        s_launcher(QStringLiteral("hh.exe"), parameters);
        return;
    }
    const QStringList words = parameters.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString file = words.last();
    const QString viewer = chmViewer();
    if (!viewer.isEmpty())
        startDetached(viewer, {file});
    else
        startDetached(QStringLiteral("xdg-open"), {file});
}

void openDocument(const QString &file)
{
    if (s_launcher) {
        s_launcher(QString(), file);
        return;
    }
    startDetached(QStringLiteral("xdg-open"), {file});
}

void setLauncher(std::function<void(const QString &, const QString &)> launcher)
{
    s_launcher = std::move(launcher);
}
