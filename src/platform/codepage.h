#pragma once

#include <QString>
#include <cstddef>

// Names are held in memory as Windows (CP1252) bytes and stored in files as
// OEM (CP850) bytes. The 31 bytes of each page that have no counterpart in
// the other are paired with each other in order, so every byte converts and
// every name survives the round trip unchanged; a NUL stays the only end.

// Converts a NUL-terminated text in place, at most size bytes.
void oemToAnsi(char *text, std::size_t size);
void ansiToOem(char *text, std::size_t size);

// CP1252 bytes (up to the first NUL within size) to text, and back: the copy
// is cut to fit size - 1 bytes and always NUL-terminated; characters CP1252
// cannot hold become '?'.
QString fromAnsi(const char *text, std::size_t size);
void toAnsi(const QString &text, char *dest, std::size_t size);
