/*
 * Reads the replacement source when one is set, otherwise the steady clock, which changes to the
 * system time do not move.
 */
#include "platform/clock.h"

#include <chrono>

namespace {
std::function<uint32_t()> s_source;
}

uint32_t tickCount()
{
    if (s_source)
        return s_source();
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void setTickSource(std::function<uint32_t()> source)
{
    s_source = std::move(source);
}
