// Counting the host calls that failed.
#include "foundation/binding/host_failures.h"

#include "foundation/binding/calls/cursor.h"

namespace foundation {
namespace {

// Every watch compares against this one count, so watches can nest and each sees only the failures
// noted after it began.
int64_t g_failures = 0;

} // namespace

void reportHostResult(int32_t status)
{
    xt::calls::HostResult3184(status);
}

int32_t watched(int32_t status)
{
    if (status != 0)
        noteHostFailure();
    return status;
}

void noteHostFailure()
{
    ++g_failures;
}

UnwatchedCalls::UnwatchedCalls() : m_start(g_failures) {}

UnwatchedCalls::~UnwatchedCalls()
{
    // Setting the count back hides, from every watch, the failures noted while this scope lived.
    g_failures = m_start;
}

HostFailureWatch::HostFailureWatch() : m_start(g_failures) {}

bool HostFailureWatch::failed() const
{
    return g_failures != m_start;
}

} // namespace foundation
