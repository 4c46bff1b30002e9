#pragma once

#include <QString>
#include <functional>

class QIODevice;

enum class SaveResult { Saved, NotOpened, NotWritten };

// Writes the file at path with write, which reports whether all it wrote went
// out. The bytes go to a temporary file beside it that takes the file's place
// only when whole; where the folder allows no new file, an existing regular
// file is written over in place instead, with no such guarantee. Anything
// else at path (links followed), a pipe or a device, is neither opened nor
// replaced. NotOpened: nothing was written; NotWritten: writing failed
// part-way (in place, the file is then left damaged).
SaveResult saveFile(const QString &path, const std::function<bool(QIODevice &)> &write);
