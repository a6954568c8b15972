// Reading the layout probe's line records (CopyTextToHandle2828) with their count checked.
#include "foundation/document/line_records.h"

#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"
#include "xtapi/box_record.h"
#include "xtapi/text_records.h"

namespace foundation {

std::optional<std::vector<LineFacts>> readLineRecords(int32_t box)
{
    // The host fills an empty handle. Without one, the failure is noted and nothing is asked.
    xt::Handle records = xt::calls::NewHandle(0);
    if (!records) {
        noteHostFailure();
        return std::nullopt;
    }
    // The call takes the box by pointer, so it gets a copy and `box` stays as given.
    int32_t probed = box;
    int32_t first = 0;
    std::optional<std::vector<LineFacts>> lines;
    if (watched(xt::calls::CopyTextToHandle2828(&probed, &first, 0, nullptr, &records)) == 0) {
        // Bytes past the last whole record are dropped, so 230 bytes of 76-byte records give 3.
        const int32_t count = xt::calls::GetHandleSize(records) / static_cast<int32_t>(sizeof(xt::LineRecord));
        lines.emplace();
        for (int32_t i = 0; i < count; ++i) {
            const auto record = xt::readAt<xt::LineRecord>(*records, static_cast<size_t>(i) * sizeof(xt::LineRecord));
            lines->push_back({record.start, record.fit != xt::kLineDoesNotFit});
        }
    }
    // The handle is freed whether or not the probe succeeded. A failed probe leaves `lines` empty,
    // so the result is nullopt.
    xt::calls::DisposeHandle(records);
    return lines;
}

bool lastLineOverflows(const std::vector<LineFacts>& lines)
{
    return !lines.empty() && !lines.back().fits;
}

} // namespace foundation
