#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Starts the help viewer the way "hh.exe" was started, with its parameter
// text ("-mapid 525 cifrolia.chm"): the last word is the help file, relative
// to the current folder. A CHM viewer (xchm, kchmviewer) is used when one is
// installed, else the desktop's opener. Nothing is reported.
void runHelpViewer(const QString &parameters);
// Opens a document with the desktop's program for it.
void openDocument(const QString &file);

// Tests see what would be started instead: the classic program name and the
// parameter text ("hh.exe", "-mapid 525 cifrolia.chm"), or ("", file) for a
// document. An empty function restores the real launcher.
void setLauncher(std::function<void(const QString &program, const QString &parameters)> launcher);
