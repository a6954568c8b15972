// Rulora's host-call layer: small operations that each wrap one host operation (sometimes two or
// three), almost all on the current document. The rest of Rulora reaches documents only through here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xtapi/box_record.h"
#include "xtapi/page_records.h"
#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

/// The location record of a page or an item: spread, place in the spread, page key, page number, and the
/// page's corner in its spread.
using Location = xt::PlaceRecord;

/// The current document's reference, or nullopt when none is open.
std::optional<xt::DocumentRef> currentDocument();
/// The reference of the current document, as the host takes it whether or not one is open.
xt::DocumentRef documentRef();

// The baseline grid: 983 sets the increment and 982 reads it, 979 sets the start and 978 reads it.
int32_t DocXpgOp983(Fixed increment);
int32_t DocXpgOp979(Fixed start);
int32_t DocXpgOp982(Fixed* increment);
int32_t DocXpgOp978(Fixed* start);

int32_t CallItemOp198(int32_t item, uint8_t flag);
/// The current page's margins: top, bottom, left, right.
int32_t DocXdgOp512(Fixed* top, Fixed* bottom, Fixed* left, Fixed* right);
void FreeBoxRecord(void* record, int16_t flag);

int32_t GetGuide(int16_t page, int16_t kind, int16_t index, xt::GuideEntry* record, int16_t set);
/// Adds a guide; on a document page the set's page-index offset is added to the page number first.
/// Nothing is done without a document. The new guide's index.
int16_t InsertGuide(int16_t page, int16_t kind, const xt::GuideEntry* record, int16_t set);
int32_t SetGuide(int16_t page, int16_t kind, int16_t index, const xt::GuideEntry* record, int16_t set);
/// Nonzero when the host refused (a locked guide).
int32_t DeleteGuide(int16_t page, int16_t kind, int16_t index, int16_t set);
/// 0 when the host writes nothing.
int16_t CountGuides(int16_t page, int16_t kind, int16_t set);
/// The page's list of set 0 into `list`: the counts, then the vertical and the horizontal entries, each
/// position 1 pt more than the guide's place.
int32_t DocGuideOp2627(int16_t page, uint8_t set, xt::Handle* list);

/// Each byte becomes one 16-bit character, zero-extended (no code-page conversion).
int32_t InsertBytesAsText(int32_t story, int32_t position, int32_t count, const char* bytes, int32_t flag);
void InsertTextInCurrentBox(int32_t position, std::string_view bytes);
void SelectTextInCurrentBox(int32_t start, int32_t end, int16_t c);
void SetCurrentStoryValue(int16_t code, Fixed value);
/// The current box's story, 0 when it is no text box.
int32_t CurrentStory();
/// Sets a run attribute of the story's selection; nothing for story 0.
void SetSelectionAttribute(int32_t story, int32_t attribute, intptr_t value, int32_t c);

/// The valid byte: whether `text` reads as a measurement of `unit`.
bool ParseMeasurementText(int16_t unit, int16_t b, Fixed* value, std::string_view text, int32_t c);
/// The host's text for `value` in `unit`; "" when it has none.
std::string FormatMeasurementText(int16_t unit, Fixed value, int32_t d = 0);

int32_t GetPageLocation(int16_t page, int16_t set, Location* record);
/// The page item of spread `spread`, 0 when none.
int32_t GetPageItem(int16_t spread);
int32_t GetCurrentMasterFlag(uint8_t* flag);
/// Tells the host that a page changed, so that it redraws.
void NotifyDocumentChanged(int16_t page);
/// The front item of a page, 0 when none.
int32_t GetFirstPageItem(int16_t page, int16_t flag);
/// 0 when the host writes nothing.
uint8_t GetPageKindByte(int16_t spread);
/// -1 when the host writes nothing.
int16_t GetPageCount();
/// The page table of spread `spread`: its pages' rectangles (spread coordinates) and margins, in spread
/// order; empty when the host gives none.
std::vector<xt::PageTableEntry> SpreadPageTable(int16_t spread);
/// The location record of an item (its page's), through GetBoxBounds.
int32_t GetItemLocation(int32_t item, Location* record);
/// The page the layout window shows.
int32_t GetCurrentPage(int16_t* page);

/// The box's data block under `id` (a copy the caller disposes), or null.
xt::Handle ReadXtData(int32_t box, xt::FourLetterCode id);
int32_t WriteXtData(int32_t box, xt::FourLetterCode id, xt::Handle block);

int32_t DocXsqOp1310(const Location* record, Fixed* a, Fixed* b);
int32_t DocXsqOp1311(const Location* record, xt::FixedRect* rect);
int32_t DocXsqOp1312(xt::FixedRect* rect);
int32_t DocXsqOp1306(Fixed* x, Fixed* y);

/// A blank item record of kind `a` and shape `b`; null when the host has none to give.
xt::BoxRecord* NewBoxRecordFor(int32_t a, int16_t b, int16_t useDocument);
/// Inserts the item a record describes; the new item, 0 when refused.
int32_t InsertBoxRecord(void* record, int16_t b, int32_t c, int16_t d);

uint8_t DocXmbOp809(int16_t page);
/// Brings page `page` into the layout window; true when the host did.
bool TestPageOp868(int16_t page);
void WindowXgdOp674();
int32_t DocXdnOp519(Fixed* width);
int32_t DocXdnOp520(Fixed* height);

/// Print preparation for the current document (0 when none is open), and the host's own step after it.
int32_t DocXpsOp2244(void* v);
int32_t XpsCall2247(void* v);

int16_t AddColorListEntry(int32_t list, int32_t v);
/// The window's page record; 0x5100040D for a null record, 0 without a document (the record untouched).
int32_t GetWindowPageRecord(Location* record);

} // namespace rulora
