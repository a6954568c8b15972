// The current document as Rulora's runs reach it: its reference and layout window, the page the window
// shows, where pages and items lie, and its spreads' page tables. Every other host call is made directly,
// with documentRef() where the host takes the document.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "xtapi/box_record.h"
#include "xtapi/page_records.h"
#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

/// The location record of a page or an item: spread, place in the spread, page key, page number, and the
/// page's corner in its spread.
using Location = xt::PlaceRecord;

/// The kind of a text box, as box records and NewBoxRecord give it.
inline constexpr uint8_t kTextBoxKind = static_cast<uint8_t>(xt::BoxKind::Text);

/// Whether a spread number is one of the two the host gives spreads whose page table is not read.
constexpr bool isSpecialSpread(int16_t spread)
{
    return spread == 2001 || spread == 2002;
}

/// The current document's reference, or nullopt when none is open.
std::optional<xt::DocumentRef> currentDocument();
/// The current document's reference; 0, which names no document, when none is open.
xt::DocumentRef documentRef();
/// The current document's layout window; 0 when none is open.
xt::WindowRef documentWindow();

/// The page the layout window shows.
int32_t GetCurrentPage(int16_t* page);
/// The document's page count; -1 when the host writes nothing.
int16_t GetPageCount();
int32_t GetPageLocation(int16_t page, int16_t set, Location* record);
/// The location record of an item (its page's).
int32_t GetItemLocation(int32_t item, Location* record);
/// The page table of spread `spread`: its pages' rectangles (spread coordinates) and margins, in spread
/// order; empty when the host gives none.
std::vector<xt::PageTableEntry> SpreadPageTable(int16_t spread);
/// Whether the layout window shows master pages.
bool showsMasterPages();
/// Whether the host flags the page as a right-hand page, whose inside margin is on its left (XmbOp809).
bool isRightHandPage(int16_t page);

/// Tells the host that a page changed, so that it redraws.
void NotifyDocumentChanged(int16_t page);
/// Brings page `page` into the layout window; true when the host did.
bool TestPageOp868(int16_t page);

} // namespace rulora
