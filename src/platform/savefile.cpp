#include "platform/savefile.h"

#include <QFileInfo>
#include <QSaveFile>

SaveResult saveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // Unbuffered, so that a write that fails is seen by write itself.
    constexpr QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    QSaveFile safe(path);
    if (safe.open(mode))
        return write(safe) && safe.commit() ? SaveResult::Saved : SaveResult::NotWritten;
    // Only a regular file: opening a pipe for writing would wait for a reader.
    QFile inPlace(path);
    if (!QFileInfo(path).isFile() || !inPlace.open(mode))
        return SaveResult::NotOpened;
    const bool written = write(inPlace);
    inPlace.close();
    return written && inPlace.error() == QFileDevice::NoError ? SaveResult::Saved : SaveResult::NotWritten;
}
