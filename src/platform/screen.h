#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Size of the screen in pixels; tests may put another size in its place.
QSize screenSize();
void setScreenSizeOverride(const QSize &size); // an invalid size removes the override

// Draws the user's attention to the window's taskbar entry; each call inverts
// the flash state, as the classic FlashWindow does.
void flashTaskbar(QWidget *window);

// The working folder. Drives do not exist here: the drive is always 0 and
// setting it changes nothing.
int currentDrive();
void setCurrentDrive(int drive);
QString currentFolder();
bool setCurrentFolder(const QString &folder);
