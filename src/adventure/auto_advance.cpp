#include "adventure/auto_advance.h"

#include <cstddef>

namespace {

struct Pace {
    int baseMs;     // any window, even an empty one
    int perByteMs;  // for each byte of its text
};

// Normal reads a full window of Japanese (about 120 characters) in about ten
// seconds; slow gives half as long again, fast a little over half.
constexpr Pace Paces[] = {{0, 0}, {1500, 60}, {1000, 40}, {600, 25}};

} // namespace

int AutoAdvanceDelayMs(int speed, const MessageLines& lines)
{
    if (speed <= AutoAdvanceOff || speed > AutoAdvanceFast) return 0;
    size_t bytes = 0;
    for (size_t i = 0; i < lines.size() && i < MessageWindowLines; ++i) bytes += lines[i].size();
    const Pace& pace = Paces[speed];
    return pace.baseMs + pace.perByteMs * static_cast<int>(bytes);
}
