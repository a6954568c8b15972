// Reading the host's 76-byte line records.
#include "amplex/engine/fitting/layout_probe.h"

#include <algorithm>

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text.h"
#include "xtapi/box_record.h"

namespace amplex {

// An empty probe never overflows. Otherwise only the last line's fit flag decides, so lines before
// it that do not fit are not looked at.
bool LayoutProbe::overflows() const
{
    return !lines.empty() && lines.back().fit == xt::kLineDoesNotFit;
}

namespace {

bool sameShownLine(const xt::LineRecord& a, const xt::LineRecord& b)
{
    // Depth and any other record fields are left out of the comparison, so two probes that differ
    // only there still count as showing the same text.
    return a.start == b.start && a.end == b.end && a.box == b.box && a.column == b.column && a.left == b.left
        && a.usedWidth == b.usedWidth && a.baseline == b.baseline && a.bottom == b.bottom && a.fit == b.fit;
}

} // namespace

bool LayoutProbe::showsTheSameAs(const LayoutProbe& other) const
{
    // The two-range form of std::equal also returns false when the probes hold different numbers
    // of lines.
    return std::equal(lines.begin(), lines.end(), other.lines.begin(), other.lines.end(), sameShownLine);
}

const xt::LineRecord* LayoutProbe::lineHolding(int32_t offset) const
{
    if (lines.empty())
        return nullptr;
    // When the offset equals b, or the first line already starts at or after it, the answer is the
    // last line.
    if (offset == b || lines.front().start >= offset)
        return &lines.back();
    const xt::LineRecord* holding = &lines.back();
    // Walks forward and keeps the last line that starts before the offset, stopping at the first
    // line that does not.
    for (const xt::LineRecord& line : lines) {
        if (line.start >= offset)
            break;
        holding = &line;
    }
    return holding;
}

std::optional<xt::Fixed> LayoutProbe::depthBefore(int32_t offset) const
{
    if (lines.empty())
        return std::nullopt;
    if (offset == b || lines.front().start >= offset)
        return lines.back().depth;
    // Starts at index 1, so the first line's depth is never returned here. With lines starting at
    // 0, 10 and 20 and an offset of 15, index 2 is the first to start at or after 15, and its
    // depth is returned.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].start >= offset)
            return lines[i].depth;
    }
    return lines.back().depth;
}

std::optional<LayoutProbe> probeLayout(int32_t box)
{
    xt::Handle block = xt::calls::NewHandle(0);
    if (!block)
        return std::nullopt;
    LayoutProbe probe;
    probe.a = box;
    int32_t unused = 0;
    // The host fills a, b and the line block. Its result goes to HostResult3186, and the lines are
    // then read from whatever the block holds.
    xt::calls::HostResult3186(xt::calls::CopyTextToHandle2828(&probe.a, &probe.b, 0, &unused, &block));
    // A 32-bit count: a long story may compose to more lines than a 16-bit count holds.
    const int32_t count = block && *block ? xt::calls::GetHandleSize(block) / int32_t{sizeof(xt::LineRecord)} : 0;
    probe.lines.reserve(static_cast<size_t>(count));
    // The count is the block size divided by the record size, truncated. A 228-byte block gives
    // three 76-byte records.
    for (int32_t i = 0; i < count; ++i)
        probe.lines.push_back(xt::readAt<xt::LineRecord>(*block, sizeof(xt::LineRecord) * size_t(i)));
    if (block)
        xt::calls::DisposeHandle(block);
    return probe;
}

} // namespace amplex
