// The smallest guide operations the grid and guide commands rest on: one guide added with a colour and
// a lock, a page cleared of its guides (locked ones too) and measurement labels, and the state a run
// shares: the anchor item and the master flag.
#pragma once

#include <cstdint>

#include "rulora/engine/document/guide_lists.h"
#include "xtapi/page_records.h"
#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

/// What every run of the grid or guide generator shares.
struct RunState {
    /// The box that was current when the run began (0: none): new guides go to its page.
    int32_t anchorItem = 0;
    /// The layout window shows master pages: new guides are marked as a master page's.
    bool masterFlag = false;
};

RunState& runState();

/// Reads the master flag of the layout window again.
void refreshMasterFlag();

/// Holds the box current at its start as the anchor item for as long as a run lasts. The anchor is
/// cleared again at its end, so that nothing after the run hands a box that may be gone to the host.
class AnchoredRun {
public:
    explicit AnchoredRun(int32_t anchor);
    ~AnchoredRun();
    AnchoredRun(const AnchoredRun&) = delete;
    AnchoredRun& operator=(const AnchoredRun&) = delete;
};

/// The flags of a new guide.
uint16_t guideFlags(bool locked);

/// Adds one guide of `axis` at `position` (spread coordinates) to page `page`'s list of `set` (0 the
/// page's own, 1 its spread's), or to the anchor item's page while one is set. A refusal is not told here.
void AddGuide(Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, Axis axis, uint8_t set);

/// Deletes every guide of the page, both sets, locked ones included, and the page's measurement labels.
void ClearPageGuides(int16_t page);

} // namespace rulora
