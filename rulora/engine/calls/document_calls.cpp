// The host-call layer's operations.
#include "rulora/engine/calls/document_calls.h"

#include <cstring>
#include <vector>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/guides.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/printing.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/view.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/data_blocks.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/status.h"

namespace rulora {

using namespace xt::calls;

namespace {

// GetWindowPageRecord returns this when it has no record to fill, and no host call is made then.
constexpr int32_t kNoRecordStatus = 0x5100040D;
/// GuideOp2631's answer for a guide it keeps because it is locked.
constexpr int32_t kGuideKeptLocked = 1;

// Hands the status to HostResult3184 and returns it unchanged, so wrappers that go through here
// let the host see each answer before their callers do.
int32_t passed(int32_t status)
{
    HostResult3184(status);
    return status;
}

xt::WindowRef documentWindow(xt::DocumentRef document)
{
    // A window of 0 comes back when GetDocumentWindow fills nothing.
    xt::WindowRef window = 0;
    GetDocumentWindow(document, &window);
    return window;
}

void GetDocWindowPageFlag(xt::DocumentRef document, uint8_t* flag)
{
    GetWindowPageFlag(documentWindow(document), flag);
}

int32_t PageLocationOf(xt::DocumentRef document, int16_t page, int16_t set, Location* record)
{
    // This status is not put through passed; GetPageLocation does that.
    return PageOp3594(documentWindow(document), page, set, record);
}

/// The current box's story and selection, when it is a text box.
bool currentTextBox(int32_t& story, int32_t& start, int32_t& end)
{
    int32_t box = 0;
    GetCurrentBox(&box);
    if (box == 0 || IsTextBox(box) <= 0)
        return false;
    // story is reset so that a call leaving it untouched reads as no story. The answer is true
    // only for a box IsTextBox takes as text, with a 0 status and a non-zero story.
    story = 0;
    return GetBoxTextInfo(box, &story, &start, &end, nullptr) == 0 && story != 0;
}

} // namespace

std::optional<xt::DocumentRef> currentDocument()
{
    // The id stays -1 when the host fills nothing, and any negative id means no document is open.
    int16_t id = -1;
    GetCurrentDocument(&id);
    if (id < 0)
        return std::nullopt;
    return GetDocumentRef(id);
}

xt::DocumentRef documentRef()
{
    // Nothing is checked here: with no document open, GetDocumentRef is handed -1. onPageShown and
    // the window runner test currentDocument before their calls reach this.
    int16_t id = -1;
    GetCurrentDocument(&id);
    return GetDocumentRef(id);
}

int32_t DocXpgOp983(Fixed increment)
{
    return passed(XpgOp983(documentRef(), increment));
}

int32_t DocXpgOp979(Fixed start)
{
    return passed(XpgOp979(documentRef(), start));
}

int32_t DocXpgOp982(Fixed* increment)
{
    return passed(XpgOp982(documentRef(), increment));
}

int32_t DocXpgOp978(Fixed* start)
{
    return passed(XpgOp978(documentRef(), start));
}

int32_t CallItemOp198(int32_t item, uint8_t flag)
{
    // Unlike the Doc wrappers around it, this one does not put its status through passed.
    return ItemOp198(item, flag);
}

int32_t DocXdgOp512(Fixed* top, Fixed* bottom, Fixed* left, Fixed* right)
{
    return passed(XdgOp512(documentRef(), top, bottom, left, right));
}

void FreeBoxRecord(void* record, int16_t flag)
{
    ReleaseBoxRecord(record, flag);
}

int32_t GetGuide(int16_t page, int16_t kind, int16_t index, xt::GuideEntry* record, int16_t set)
{
    return passed(GuideOp2629(documentRef(), page, kind, index, record, set));
}

int16_t InsertGuide(int16_t page, int16_t kind, const xt::GuideEntry* record, int16_t set)
{
    int16_t id = -1;
    GetCurrentDocument(&id);
    // With no document there is nothing to insert into, and 0 is returned.
    if (id == -1)
        return 0;
    const xt::DocumentRef document = GetDocumentRef(id);
    uint8_t master = 0;
    GetDocWindowPageFlag(document, &master);
    int32_t index = page;
    // When the window's page flag is set, the page is used as given. Otherwise the set's offset is
    // added, so page 2 with an offset of 5 becomes index 7. GetGuide, SetGuide and DeleteGuide
    // pass their page unchanged.
    if (master == 0) {
        int16_t offset = 0;
        if (set == xt::kGuidePageSet)
            GetPageIndexOffset(document, &offset);
        else
            XmbOp810(document, &offset);
        index += offset;
    }
    // Starts at 0, which is the answer when GuideOp3598 fills nothing; its status is not checked.
    int16_t out = 0;
    GuideOp3598(document, index, kind, record, set, &out);
    return out;
}

int32_t SetGuide(int16_t page, int16_t kind, int16_t index, const xt::GuideEntry* record, int16_t set)
{
    return passed(GuideOp2630(documentRef(), page, kind, index, record, set));
}

int32_t DeleteGuide(int16_t page, int16_t kind, int16_t index, int16_t set)
{
    int32_t status = 0;
    {
        // A locked guide the host keeps is an answer here: the caller unlocks it and asks again.
        const foundation::UnwatchedCalls kept;
        status = GuideOp2631(documentRef(), page, kind, index, set);
    }
    // The call runs unwatched, and failures are then noted by hand, all but the kept-locked
    // answer. Status 1 goes back to the caller without being noted as a host failure, and any
    // other non-zero status is noted.
    if (status != 0 && status != kGuideKeptLocked)
        foundation::noteHostFailure();
    return passed(status);
}

int16_t CountGuides(int16_t page, int16_t kind, int16_t set)
{
    // The answer is 0 when the host fills nothing, and the status is dropped.
    int16_t count = 0;
    GuideOp2628(documentRef(), page, kind, set, &count);
    return count;
}

int32_t DocGuideOp2627(int16_t page, uint8_t set, xt::Handle* list)
{
    return passed(GuideOp2627(documentRef(), page, set, list));
}

int32_t InsertBytesAsText(int32_t story, int32_t position, int32_t count, const char* bytes, int32_t flag)
{
    // Nothing to insert gives 0 without allocating, and a failed allocation gives -1.
    if (count <= 0)
        return 0;
    auto* characters = reinterpret_cast<uint16_t*>(NewPointer(2 * count));
    if (!characters)
        return -1;
    // Each byte is widened through uint8_t, so a byte stored as char -23 becomes the character 233
    // rather than a sign-extended 65513.
    for (int32_t i = 0; i < count; ++i)
        characters[i] = static_cast<uint8_t>(bytes[i]);
    const int32_t result = InsertTextChars(story, position, count, characters, flag);
    // The buffer is freed whatever InsertTextChars answered.
    DisposePointer(characters);
    return result;
}

void InsertTextInCurrentBox(int32_t position, std::string_view bytes)
{
    int32_t box = 0;
    GetCurrentBox(&box);
    int32_t story = 0;
    // The story is read with no text-box test. An empty view inserts nothing, because of
    // InsertBytesAsText's count check.
    GetBoxTextInfo(box, &story, nullptr, nullptr, nullptr);
    InsertBytesAsText(story, position, static_cast<int32_t>(bytes.size()), bytes.data(), 0);
}

void SelectTextInCurrentBox(int32_t start, int32_t end, int16_t c)
{
    int32_t story = 0;
    int32_t from = 0;
    int32_t to = 0;
    // The selection read here only serves to test for a text box; the new selection runs from
    // start to end.
    if (currentTextBox(story, from, to))
        SetTextSelection(story, start, end, c);
}

void SetCurrentStoryValue(int16_t code, Fixed value)
{
    int32_t story = 0;
    int32_t from = 0;
    int32_t to = 0;
    if (currentTextBox(story, from, to))
        SetStoryValue3094(story, code, value);
}

int32_t CurrentStory()
{
    int32_t story = 0;
    int32_t from = 0;
    int32_t to = 0;
    return currentTextBox(story, from, to) ? story : 0;
}

void SetSelectionAttribute(int32_t story, int32_t attribute, intptr_t value, int32_t c)
{
    if (story == 0)
        return;
    // A story of 0, or a failing GetTextSelection, changes nothing. Otherwise the attribute covers
    // the selection as it stands.
    int32_t start = 0;
    int32_t end = 0;
    if (GetTextSelection(story, &start, &end, 0) != 0)
        return;
    SetTextRunAttribute(story, start, end, attribute, value, c);
}

bool ParseMeasurementText(int16_t unit, int16_t b, Fixed* value, std::string_view text, int32_t c)
{
    xt::TextObject object = NewTextObject(text.data(), 0, static_cast<int32_t>(text.size()));
    if (!object)
        return false;
    // Only a valid flag of exactly 1 counts, and the text object is disposed on both outcomes.
    uint8_t valid = 0;
    {
        // Text that is no measurement is an answer, not a failure.
        const foundation::UnwatchedCalls answer;
        ParseMeasurement(object, value, unit, b, c, &valid);
    }
    DisposeTextObject(object);
    return valid == 1;
}

std::string FormatMeasurementText(int16_t unit, Fixed value, int32_t d)
{
    xt::TextObject object = nullptr;
    uint8_t ok = 0;
    FormatMeasurement(value, &object, unit, d, &ok);
    // An empty string comes back when formatting fails or yields no text object.
    if (ok != 1 || !object)
        return {};
    return foundation::takeText(object, foundation::kWholeText);
}

int32_t GetPageLocation(int16_t page, int16_t set, Location* record)
{
    return passed(PageLocationOf(documentRef(), page, set, record));
}

int32_t GetPageItem(int16_t spread)
{
    // The answer is 0 when the spread has no page item, and SpreadPageTable reads that as no
    // table.
    int32_t item = 0;
    DocumentOp864(documentRef(), spread, &item);
    return item;
}

int32_t GetCurrentMasterFlag(uint8_t* flag)
{
    // The flag is returned through the pointer, and the status is always 0.
    GetDocWindowPageFlag(documentRef(), flag);
    return 0;
}

void NotifyDocumentChanged(int16_t page)
{
    DocumentOp870(documentRef(), page);
}

int32_t GetFirstPageItem(int16_t page, int16_t flag)
{
    int32_t item = 0;
    GetFirstItem(documentRef(), page, flag, &item);
    return item;
}

uint8_t GetPageKindByte(int16_t spread)
{
    uint8_t kind = 0;
    PageOp866(documentRef(), spread, &kind);
    return kind;
}

int16_t GetPageCount()
{
    xt::PageInfo info{};
    // -1 stays when GetPageInfo fills nothing, so callers must allow for a negative count.
    info.pageCount = -1;
    GetPageInfo(documentRef(), &info);
    return info.pageCount;
}

std::vector<xt::PageTableEntry> SpreadPageTable(int16_t spread)
{
    std::vector<xt::PageTableEntry> table;
    const int32_t pageItem = GetPageItem(spread);
    // The table is empty when the spread has no page item or no record.
    void* record = pageItem != 0 ? GetBoxRecord(nullptr, pageItem, 0) : nullptr;
    if (!record)
        return table;
    auto handle = static_cast<xt::Handle>(record);
    const int32_t size = GetHandleSize(handle);
    // The block opens with a header of kPageTableEntries bytes whose first int16 is the entry
    // count. Entry i starts at kPageTableEntries plus i entry sizes.
    if (size >= static_cast<int32_t>(xt::kPageTableEntries)) {
        const auto count = xt::readAt<int16_t>(*handle);
        for (int16_t i = 0; i < count; ++i) {
            const size_t at = xt::kPageTableEntries + static_cast<size_t>(i) * sizeof(xt::PageTableEntry);
            // An entry that would run past the block's end stops the read, so a count of 3 in a
            // block holding 2 whole entries gives 2.
            if (static_cast<size_t>(size) < at + sizeof(xt::PageTableEntry))
                break;
            table.push_back(xt::readAt<xt::PageTableEntry>(*handle, at));
        }
    }
    // The record is released on every path that got one, after the entries are copied out.
    ReleaseBoxRecord(record, 1);
    return table;
}

int32_t GetItemLocation(int32_t item, Location* record)
{
    // Asks for the bounds with flag 0; this status is not put through passed.
    return GetBoxBounds(item, 0, record);
}

int32_t GetCurrentPage(int16_t* page)
{
    int32_t shown = 0;
    const int32_t status = GetWindowValue3563(documentWindow(documentRef()), &shown);
    // The page is written only on a 0 status, so a caller's starting value stays when the host
    // fails.
    if (status == 0 && page)
        *page = static_cast<int16_t>(shown);
    return passed(status);
}

xt::Handle ReadXtData(int32_t box, xt::FourLetterCode id)
{
    // "No block" is also what a failing call answers: it is confirmed by asking again.
    if (xt::Handle block = foundation::GetXtData(box, foundation::XtDataBox, id))
        return block;
    return foundation::GetXtData(box, foundation::XtDataBox, id);
}

int32_t WriteXtData(int32_t box, xt::FourLetterCode id, xt::Handle block)
{
    return foundation::SetXtData(box, foundation::XtDataBox, id, block);
}

int32_t DocXsqOp1310(const Location* record, Fixed* a, Fixed* b)
{
    return passed(XsqOp1310(documentRef(), record, a, b));
}

int32_t DocXsqOp1311(const Location* record, xt::FixedRect* rect)
{
    return passed(XsqOp1311(documentRef(), record, rect));
}

int32_t DocXsqOp1312(xt::FixedRect* rect)
{
    return passed(XsqOp1312(documentRef(), rect));
}

int32_t DocXsqOp1306(Fixed* x, Fixed* y)
{
    return passed(XsqOp1306(documentRef(), x, y));
}

xt::BoxRecord* NewBoxRecordFor(int32_t a, int16_t b, int16_t useDocument)
{
    void* record = nullptr;
    // A useDocument of 0 makes the record with no document (0).
    NewBoxRecord(useDocument != 0 ? documentRef() : 0, a, b, &record);
    return static_cast<xt::BoxRecord*>(record);
}

int32_t InsertBoxRecord(void* record, int16_t b, int32_t c, int16_t d)
{
    int32_t item = 0;
    InsertBox(documentRef(), record, b, c, d, &item);
    return item;
}

uint8_t DocXmbOp809(int16_t page)
{
    uint8_t flag = 0;
    XmbOp809(documentRef(), page, &flag);
    return flag;
}

bool TestPageOp868(int16_t page)
{
    // True when DocumentOp868 answers 0.
    return DocumentOp868(documentWindow(documentRef()), page) == 0;
}

void WindowXgdOp674()
{
    XgdOp674(documentWindow(documentRef()));
}

int32_t DocXdnOp519(Fixed* width)
{
    return passed(XdnOp519(documentRef(), width));
}

int32_t DocXdnOp520(Fixed* height)
{
    return passed(XdnOp520(documentRef(), height));
}

int32_t DocXpsOp2244(void* v)
{
    // Unlike the other wrappers, a missing document gives 0 here rather than the ref for id -1.
    const std::optional<xt::DocumentRef> document = currentDocument();
    return passed(XpsOp2244(document.value_or(0), v));
}

int32_t XpsCall2247(void* v)
{
    return passed(XpsOp2247(v));
}

int16_t AddColorListEntry(int32_t list, int32_t v)
{
    // The host overwrites this starting id, and it stays when ColorOp350 fills nothing.
    int16_t id = static_cast<int16_t>(0xFFFC);
    ColorOp350(list, v, &id);
    return id;
}

int32_t GetWindowPageRecord(Location* record)
{
    if (!record)
        return kNoRecordStatus;
    int16_t id = -1;
    GetCurrentDocument(&id);
    // No document answers 0, not a failure, and leaves the record untouched.
    if (id == -1)
        return 0;
    // This status is not put through passed.
    return PageOp3596(documentWindow(GetDocumentRef(id)), record);
}

} // namespace rulora
