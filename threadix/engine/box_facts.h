// What the engine asks of a box: its kind, place, width, story, and where its text begins.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/document/text_box.h"
#include "xtapi/box_record.h"
#include "xtapi/tools.h"
#include "xtapi/types.h"

namespace threadix {

using foundation::BoxKind;
using foundation::boxKind;
using foundation::BoxText;
using foundation::boxText;
using foundation::firstOffsetOf;

/// The box's width (right edge minus left edge of its record); nullopt for an unknown item.
std::optional<xt::Fixed> widthOf(int32_t box);
/// Where the box lies: its spread (from 0) and page (from 1).
std::optional<xt::PlaceRecord> placeOf(int32_t box);

/// True when the document has an item of this reference. An item no longer there is an ordinary answer
/// (a chain record may name a box the user deleted), not a failed host call.
bool itemExists(int32_t item);

int32_t currentBox();
void makeCurrent(int32_t box);

/// The box before `box` in its chain, 0 at the chain's start.
int32_t boxBefore(int32_t box);
/// The box after `box` in its chain, 0 at the chain's end.
int32_t boxAfter(int32_t box);

/// The neighbours of a box in its chain, checked against what else the host tells of the box: a chain
/// question that fails answers as at the chain's ends, and work on a wrong answer would move text where
/// the user did not ask, so such an answer counts as a failed host call.
struct ChainNeighbours {
    int32_t before = 0;
    int32_t after = 0;
};
ChainNeighbours neighboursOf(int32_t box);

} // namespace threadix
