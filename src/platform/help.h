#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Starts the help viewer on topic of the help file, a path relative to the
// current folder. xchm is sent to the topic ("-c 525 cifrolia.chm");
// kchmviewer, and the desktop's opener when no CHM viewer is installed, get
// the file alone. Nothing is reported.
void runHelpViewer(int topic, const QString &file);
// Opens a document with the desktop's program for it.
void openDocument(const QString &file);

// Tests see what would be started instead: the program and its argument
// list ("xchm", {"-c", "525", "cifrolia.chm"}).
void setLauncher(std::function<void(const QString &program, const QStringList &arguments)> launcher);
// Tests say which programs are installed: the path of the one named, empty
// when it is not there.
void setProgramFinder(std::function<QString(const QString &name)> finder);
// Empty functions restore the real launcher and finder.
