#pragma once

#include <QString>
#include <functional>

class QApplication;

// What every run of the game sets up on its application object: Spanish
// texts for the standard buttons, the fonts the windows name, the look of
// their frames (the caption on the frame's top line), the hints and
// their yellow tooltips, and the compiled-in resources.
void setupApplication(QApplication &app);

// The application title: the taskbar's name and the plain message's caption.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// The long hint of the control under the mouse, or of the highlighted menu
// item, reaches this one handler whenever it changes.
void setHintHandler(std::function<void(const QString &hint)> handler);
QString currentHint();
