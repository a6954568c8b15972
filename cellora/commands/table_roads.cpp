// Each notice of a table road as the message the user reads, told once the road is done.
#include "cellora/commands/table_roads.h"

#include <optional>
#include <string>

#include "cellora/engine/conversion.h"
#include "cellora/engine/table_notices.h"
#include "cellora/resources/strings.h"
#include "cellora/ui/progress_box.h"
#include "foundation/text/text_helpers.h"

namespace cellora {
namespace {

using engine::Notice;

std::string wordsOf(const engine::TableNotice& notice)
{
    switch (notice.what) {
    case Notice::NoTextSelected: return kNoTextSelected;
    case Notice::NoTabsDetected: return kNoTabsDetected;
    case Notice::GroupedWithOthers: return kGroupedWithOthers;
    case Notice::WrapLimit: return kWrapLimit;
    case Notice::TooManyColumns: return tableBoxTooManyColumns(notice.count, notice.limit);
    case Notice::TooFarDown: return tableBoxTooFarDown(notice.count, notice.reach);
    case Notice::TooFarAcross: return tableBoxTooFarAcross(notice.count, notice.reach);
    case Notice::TableRefused: return kTableRefused;
    case Notice::RowsHeldAtReach: return kRowsHeldAtReach;
    case Notice::NewTableRefused:
        return newTableRefused(static_cast<int16_t>(notice.count), static_cast<int16_t>(notice.limit));
    }
    return {};
}

/// "Cellora in Progress", open while the road builds a table box.
class ProgressShown : public engine::BuildingShown {
public:
    void open() override { m_box.emplace(); }
    void close() override { m_box.reset(); }

private:
    std::optional<ui::ProgressBox> m_box;
};

/// A road's report, its notices told as the road ends.
struct Road {
    ProgressShown shown;
    engine::RoadReport report{{}, &shown};

    Road() = default;
    ~Road()
    {
        for (const engine::TableNotice& notice : report.notices)
            foundation::WarningBox(wordsOf(notice).c_str());
    }
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;
};

} // namespace

void ConvertSelection(int32_t box)
{
    Road road;
    FormatTextAsTable(box, road.report);
}

void ConvertLinkedChain(int32_t last, int32_t first)
{
    Road road;
    FormatLinkedChain(last, first, road.report);
}

int32_t MakeNewTable(int32_t box)
{
    Road road;
    return CreateNewTable(box, road.report);
}

} // namespace cellora
