// A page's guide lists as the host keeps them: the page's own (set 0) and its spread's (set 1), each with its
// vertical guides (kind 1, at an x) and its horizontal ones (kind 2, at a y), both named by a page number.
#pragma once

#include <cstdint>
#include <optional>

#include "xtapi/page_records.h"
#include "xtapi/types.h"

namespace rulora {

enum class Axis : uint8_t { Vertical, Horizontal };

/// The host's guide kind of an axis: 1 vertical, 2 horizontal.
constexpr int16_t guideKind(Axis axis)
{
    return static_cast<int16_t>(axis == Axis::Horizontal ? xt::kGuideHorizontal : xt::kGuideVertical);
}

/// One list of guides of one kind, named by a page number and a set.
class GuideList {
public:
    GuideList(int16_t number, Axis axis, int16_t set) : m_number(number), m_kind(guideKind(axis)), m_set(set) {}

    /// 0 when the host writes nothing.
    int16_t count() const;
    std::optional<xt::GuideEntry> read(int16_t index) const;
    /// False when the host refused.
    bool replace(int16_t index, const xt::GuideEntry& entry) const;
    /// Deletes one guide; a guide the host keeps for its lock is unlocked and deleted again. False when it stays.
    bool remove(int16_t index) const;
    /// Deletes every guide, locked ones too, from the last.
    void clear() const;
    /// Adds a guide; on a document page the set's page-index offset is added to the page number first.
    /// Nothing is done without a document.
    void insert(const xt::GuideEntry& entry) const;

private:
    int16_t m_number;
    int16_t m_kind;
    int16_t m_set;
};

} // namespace rulora
