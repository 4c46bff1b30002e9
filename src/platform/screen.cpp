/*
 * Answers for the screen, the taskbar and the working folder through Qt, keeping a size override
 * and a flash toggle for the whole process.
 */
#include "platform/screen.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWidget>

namespace {
QSize s_override;
bool s_flashOn = false;
} // namespace

QSize screenSize()
{
    if (s_override.isValid())
        return s_override;
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(640, 480);
}

void setScreenSizeOverride(const QSize &size)
{
    s_override = size;
}

void flashTaskbar(QWidget *window)
{
    s_flashOn = !s_flashOn;
    // The first call alerts, the second does not; a duration of 0 lasts until the window is
    // activated.
    if (s_flashOn)
        QApplication::alert(window, 0);
}

int currentDrive()
{
    return 0;
}

void setCurrentDrive(int drive)
{
    Q_UNUSED(drive);
}

QString currentFolder()
{
    return QDir::currentPath();
}

bool setCurrentFolder(const QString &folder)
{
    return QDir::setCurrent(folder);
}
