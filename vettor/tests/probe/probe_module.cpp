// The probe's table of Vettor's calls (see probe_api.h).
#include "foundation/binding/host_failures.h"
#include "foundation/plugin/skeleton.h"
#include "vettor/tests/probe/probe_api.h"

namespace {

// Runs storyRuns with the given listing in place of the host's, and reports through `failed`
// whether a host failure was noted while it ran.
std::vector<xt::RunEntry> watchedStoryRuns(int32_t story, int32_t (*list)(int32_t, int32_t*, xt::Handle*), bool* failed)
{
    // The watch is made before the call, so it covers every host call storyRuns makes, and is read
    // before returning.
    const foundation::HostFailureWatch watch;
    std::vector<xt::RunEntry> runs = vettor::storyRuns(story, list);
    *failed = watch.failed();
    return runs;
}

} // namespace

extern "C" XT_PLUGIN_EXPORT const vettor::probe::ProbeApi XTVettorProbe{
    .storyRuns = &watchedStoryRuns,
};
