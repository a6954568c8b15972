// The checks a scale passes before it runs: usable factors and a result that stays on the pasteboard.
#pragma once

#include <cstdint>

#include "amplex/engine/common/scale_factors.h"
#include "xtapi/box_record.h"

namespace amplex {

inline constexpr char kImproperFactorMessage[] = "Improper scaling number! Must be greater than zero.";
inline constexpr char kOffPasteboardMessage[] = "Can't scale items off pasteboard!";
inline constexpr char kMayScaleOffMessage[] = "Items may scale off pasteboard on some pages.";
inline constexpr char kPastSpreadMessage[] = "Can't scale the selection that large: a layout holds no item larger than "
                                             "32767 pt or further than that from its spread's corner, so nothing was scaled.";

/// Warns, and goes on, when a page-range scale that grows items may push some off the pasteboard.
void warnIfPageRangeMayGrowOff(Factors factors);

/// False (after its message) when either factor is zero or negative, or the step amount would make a
/// step-and-repeat copy's factor so.
bool factorsUsable(Factors factors);

/// False (after its message) when a step and repeat onto new pages would take the layout of `pageCount`
/// pages past the most a layout holds: the host would add some pages and refuse the rest.
bool copiesFitInLayout(int32_t pageCount);

/// False (after its message) when a "From page" range holds no page of the layout: the scale would
/// change nothing but the page set-up, the baseline grid and the style sheets.
bool pageRangeHoldsAPage();

/// False (after its message) when the selection, scaled from `bounds`, would pass the pasteboard's
/// edge. Sets `ScaledExtent` from the factors first, so the check never reads an old extent.
bool staysOnPasteboard(const xt::FixedRect& bounds, Factors factors);

/// False (after its message) when a Selection scale would make an item, or a step-and-repeat copy, of the
/// selection at `bounds` larger than the host keeps, or take it further, where it would be cut off.
bool staysWithinSpread(const xt::FixedRect& bounds, Factors factors);

} // namespace amplex
