#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The descriptor of the regular file at path, opened for writing; -1 when it
// is anything else or cannot be opened. Opened without blocking, so that a
// pipe with no reader is refused instead of waited on, and judged by the
// descriptor itself, so that nothing put there after a look at the path is
// written.
int openRegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

SaveResult saveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // Unbuffered, so that a write that fails is seen by write itself.
    constexpr QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    // Only a regular file is saved over: the temporary file would take the
    // place of a device or a pipe, and through a link, in its target's folder
    // (root may write /dev).
    const QFileInfo there(path);
    if (there.exists() && !there.isFile())
        return SaveResult::NotOpened;
    QSaveFile safe(path);
    if (safe.open(mode))
        return write(safe) && safe.commit() ? SaveResult::Saved : SaveResult::NotWritten;
    const int fd = openRegularFile(path);
    if (fd < 0)
        return SaveResult::NotOpened;
    QFile inPlace;
    if (!inPlace.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return SaveResult::NotOpened;
    }
    // Emptied only now that it is known to be a file.
    if (!inPlace.resize(0))
        return SaveResult::NotOpened;
    const bool written = write(inPlace);
    inPlace.close();
    return written && inPlace.error() == QFileDevice::NoError ? SaveResult::Saved : SaveResult::NotWritten;
}
