// What a table road found that the user is to hear of, in the order it found it, and the building it
// shows meanwhile: the command tells the user once the road is done.
#pragma once

#include <cstdint>
#include <vector>

namespace cellora::engine {

enum class Notice : uint8_t {
    NoTextSelected,
    NoTabsDetected,
    GroupedWithOthers,   // the box is grouped with items no run drew: nothing changed
    WrapLimit,           // a cell kept a tail of 2,000 characters or more
    TooManyColumns,      // count: the widest row's cells, limit: the most a table box takes
    TooFarDown,          // count: the rows, reach: where the last would end
    TooFarAcross,        // count: the columns, reach: where the last would end
    TableRefused,        // the host made no table
    RowsHeldAtReach,     // a row stopped growing at the farthest point the host places an item at
    NewTableRefused,     // count: rows, limit: columns
};

struct TableNotice {
    Notice what = Notice::NoTextSelected;
    int32_t count = 0;
    int32_t limit = 0;
    int64_t reach = 0;

    bool operator==(const TableNotice&) const = default;
};

using TableNotices = std::vector<TableNotice>;

/// Opened while a table box is built and closed when the road leaves it: the command shows its progress
/// box meanwhile.
class BuildingShown {
public:
    virtual ~BuildingShown() = default;
    virtual void open() = 0;
    virtual void close() = 0;
};

/// What a road hands its command as it goes: the notices it found, and who shows the building.
struct RoadReport {
    TableNotices notices;
    BuildingShown* shown = nullptr;  // null: nothing is shown
};

/// The building shown for as long as this lives.
class ShownWhileBuilding {
public:
    explicit ShownWhileBuilding(BuildingShown* shown) : m_shown(shown)
    {
        if (m_shown)
            m_shown->open();
    }
    ~ShownWhileBuilding()
    {
        if (m_shown)
            m_shown->close();
    }
    ShownWhileBuilding(const ShownWhileBuilding&) = delete;
    ShownWhileBuilding& operator=(const ShownWhileBuilding&) = delete;

private:
    BuildingShown* m_shown;
};

} // namespace cellora::engine
