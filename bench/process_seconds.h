// The processor time a bench's process has used.
#pragma once

#include <ctime>

namespace bench {

/// On a machine shared with other work the wall clock also counts the time other processes held the
/// processor, which says nothing about the work measured.
inline double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace bench
