// Reading a story's run list out of the host's block, asking again when the block held too few.
#include "vettor/engine/find/story_runs.h"

#include <algorithm>
#include <limits>

#include "foundation/binding/calls/memory.h"
#include "foundation/binding/host_failures.h"
#include "xtapi/box_record.h"

namespace vettor {
namespace {

constexpr int32_t kEntrySize = static_cast<int32_t>(sizeof(xt::RunEntry));

/// How many whole entries the block holds.
int32_t entriesHeld(xt::Handle block)
{
    return std::max(xt::calls::GetHandleSize(block), 0) / kEntrySize;
}

} // namespace

std::vector<xt::RunEntry> storyRuns(int32_t story, const RunLister& list)
{
    std::vector<xt::RunEntry> runs;
    xt::Handle block = xt::calls::NewHandle(0);
    if (!block)
        return runs;
    int32_t count = 0;
    if (list(story, &count, &block) == 0 && block && count > 0) {
        if (count > entriesHeld(block) && count <= std::numeric_limits<int32_t>::max() / kEntrySize) {
            xt::calls::SetHandleSize(block, count * kEntrySize);
            if (list(story, &count, &block) != 0 || !block)
                count = 0;
        }
        const int32_t held = block ? entriesHeld(block) : 0;
        if (count > held)
            foundation::noteHostFailure();
        runs.resize(static_cast<size_t>(std::clamp(count, 0, held)));
        for (size_t i = 0; i < runs.size(); ++i)
            runs[i] = xt::readAt<xt::RunEntry>(*block, i * sizeof(xt::RunEntry));
    }
    if (block)
        xt::calls::DisposeHandle(block);
    return runs;
}

} // namespace vettor
