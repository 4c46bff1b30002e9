#pragma once

#include <cstdint>
#include <functional>

// Milliseconds since some fixed moment, wrapping at 2^32 like the system tick count.
uint32_t tickCount();
// Tests give the clock another source; an empty function restores the real one.
void setTickSource(std::function<uint32_t()> source);
