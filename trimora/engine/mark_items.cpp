// Making the run's items from host item records.
#include "trimora/engine/mark_items.h"

#include <algorithm>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/calls/picture_import.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/component_calls.h"
#include "foundation/document/colour_walk.h"
#include "foundation/text/text_helpers.h"
#include "trimora/settings/block_io.h"
#include "xtapi/colour_records.h"
#include "xtapi/text_records.h"

namespace trimora {
namespace {

using namespace xt::calls;

constexpr int32_t kCurrentColourList = 0;
constexpr size_t kColourNameLength = 63;
constexpr int32_t kSelectionFlag = 1;
constexpr int32_t kCentred = 1;

/// A blank record of `kind` and `shape` from the host, handed back when the scope ends.
class NewRecord {
public:
    // Asks the host for a blank record; when the call reports a nonzero status the record stays
    // null, so the operator bool is false and every maker below returns 0 without inserting
    // anything.
    NewRecord(xt::BoxKind kind, uint8_t shape)
    {
        void* made = nullptr;
        if (NewBoxRecord(0, static_cast<int32_t>(kind), shape, &made) == 0)
            m_record = static_cast<xt::BoxRecord*>(made);
    }
    // Releases the record only when the host made one; copying is deleted so the record is
    // released exactly once.
    ~NewRecord()
    {
        if (m_record)
            ReleaseBoxRecord(m_record, 1);
    }
    NewRecord(const NewRecord&) = delete;
    NewRecord& operator=(const NewRecord&) = delete;
    xt::BoxRecord* operator->() { return m_record; }
    explicit operator bool() const { return m_record != nullptr; }

    /// Puts the item on the run's page; 0 when the host made none.
    int32_t insert(MarkRun& run, int16_t kind)
    {
        // Returns 0 when there is no record, the insert call reports a nonzero status or the host
        // gives item 0. Otherwise the item moves to the run's layer when the run has one, then
        // gets its mark tag, which names the run's box only in box mode and 0 on a page.
        int32_t item = 0;
        if (!m_record || InsertBox(run.document, m_record, 0, 0, 1, &item) != 0 || item == 0)
            return 0;
        if (run.layer)
            SetItemLayer(run.document, item, *run.layer);
        WriteMarkTag(item, kind, run.boxMode() ? run.box : 0, run.stamp);
        return item;
    }

private:
    xt::BoxRecord* m_record = nullptr;
};

// Converts both corners through toSpread, which clamps each sum to the Fixed range. The result is
// ordered top, left, bottom, right, which is vertical before horizontal for each corner.
xt::FixedRect spreadRect(const MarkRun& run, const xt::FixedRect& rect)
{
    const xt::FixedPoint topLeft = run.toSpread(rect.left, rect.top);
    const xt::FixedPoint bottomRight = run.toSpread(rect.right, rect.bottom);
    return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

// Reads the name from the current colour list and passes kColourNameLength to takeText as its
// bound.
std::string colourNameOf(int16_t colour)
{
    return foundation::takeText(ColorOp4870(kCurrentColourList, colour), kColourNameLength);
}

// Selects the range, then sets size, colour and font on that selection. The font is set only when
// it is positive, so both 0 and a negative number keep the host's font.
void styleText(int32_t story, int32_t start, int32_t end, const TextPiece& piece)
{
    SetTextSelection(story, start, end, kSelectionFlag);
    SetStoryValue3094(story, xt::negativeCharacterCode(xt::kCharSize), piece.size);
    SetStoryValue3094(story, xt::negativeCharacterCode(xt::kCharColour), piece.colour);
    if (piece.font > 0)
        SetStoryValue3094(story, xt::negativeCharacterCode(xt::kCharFont), piece.font);
}

// Inserts every piece's characters in one call, then styles each piece over its own range using
// the running ends. For example, the pieces "12" and " mm" give 5 characters and ends {2, 5}, so
// the styled ranges are [0,2) and [2,5). An empty piece gets an empty range, and no characters at
// all leaves the story untouched. The selection is collapsed to 0 at the end.
void fillText(int32_t box, const std::vector<TextPiece>& pieces, bool centred)
{
    int32_t story = 0;
    if (GetBoxTextInfo(box, &story, nullptr, nullptr, nullptr) != 0 || story == 0)
        return;
    // The texts are UTF-8 (a document's name, notes and labels as typed); the story holds characters.
    std::vector<uint16_t> characters;
    std::vector<int32_t> ends;
    for (const TextPiece& piece : pieces) {
        for (const char16_t c : foundation::storyCharacters(piece.text))
            characters.push_back(c);
        ends.push_back(static_cast<int32_t>(characters.size()));
    }
    if (characters.empty())
        return;
    if (InsertTextChars(story, 0, static_cast<int32_t>(characters.size()), characters.data(), 0) != 0)
        return;
    int32_t start = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        styleText(story, start, ends[i], pieces[i]);
        start = ends[i];
    }
    if (centred)
        SetTextRunAttribute(story, 0, start, xt::kParaAlignment, kCentred, 0);
    SetTextSelection(story, 0, 0, kSelectionFlag);
}

} // namespace

// Results are cached per run in run.colours, including misses, which cache Registration, so the
// layout's colour list is walked at most once per name. The walk stops at a negative number or at
// kColourEnd.
int16_t colourNamed(MarkRun& run, std::string_view name)
{
    const std::string key(name);
    if (const auto found = run.colours.find(key); found != run.colours.end())
        return found->second;
    int16_t colour = xt::kRegistrationColour;
    for (int32_t c = ColorOp344(kCurrentColourList, xt::kEveryColour); c >= 0 && c != xt::kColourEnd;
         c = foundation::confirmedNextColour(kCurrentColourList, static_cast<int16_t>(c))) {
        if (colourNameOf(static_cast<int16_t>(c)) == key) {
            colour = static_cast<int16_t>(c);
            break;
        }
    }
    run.colours.emplace(key, colour);
    return colour;
}

int32_t addMarkLine(MarkRun& run, Fixed x1, Fixed y1, Fixed x2, Fixed y2, const LineLook& look, int16_t kind)
{
    const xt::FixedPoint first = run.toSpread(x1, y1);
    const xt::FixedPoint second = run.toSpread(x2, y2);
    // A line of no length is no mark (a crop mark pressed flat against the spread's edge).
    if (first.v == second.v && first.h == second.h)
        return 0;
    NewRecord record(xt::BoxKind::PlainZero, xt::shape::kLine);
    if (!record)
        return 0;
    record->geometry.rect = xt::FixedRect{first.v, first.h, second.v, second.h};
    record->weight = run.s.markThickness;
    record->frameColour = look.colour;
    record->frameShade = xt::kFixedOne;
    // The style is shifted into place and masked so the value cannot spill into the arrow bits.
    // Arrows set heads at both ends.
    record->style = static_cast<uint8_t>((look.style << xt::kLineStyleShift) & xt::kLineStyleMask);
    if (look.arrows)
        record->style |= xt::kArrowAtFirst | xt::kArrowAtSecond;
    return record.insert(run, kind);
}

int32_t addMarkText(MarkRun& run, const xt::FixedRect& rect, Fixed angle, const std::vector<TextPiece>& pieces,
    int16_t kind, bool centred)
{
    NewRecord record(xt::BoxKind::Text, xt::shape::kRectangle);
    if (!record)
        return 0;
    record->geometry.rect = spreadRect(run, rect);
    record->angle = angle;
    // A weight of 0 gives the text box no visible frame.
    record->weight = 0;
    const int32_t box = record.insert(run, kind);
    // The text is filled only once the box exists on the page, because the story is looked up from
    // the inserted box.
    if (box != 0)
        fillText(box, pieces, centred);
    return box;
}

int32_t addMarkCircle(MarkRun& run, const xt::FixedRect& rect, int16_t colour, bool filled, int16_t kind)
{
    NewRecord record(xt::BoxKind::Plain, xt::shape::kOval);
    if (!record)
        return 0;
    record->geometry.rect = spreadRect(run, rect);
    record->weight = run.s.markThickness;
    record->frameColour = colour;
    record->frameShade = xt::kFixedOne;
    // The frame always takes the colour, and the background takes it too only when the circle is
    // filled.
    if (filled) {
        record->backgroundColour = colour;
        record->backgroundShade = xt::kFixedOne;
    }
    return record.insert(run, kind);
}

int32_t addMarkPicture(MarkRun& run, const xt::FixedRect& rect, int16_t volume, int32_t folder, const char* file,
    int16_t kind)
{
    NewRecord record(xt::BoxKind::Picture, xt::shape::kRectangle);
    if (!record)
        return 0;
    record->geometry.rect = spreadRect(run, rect);
    record->weight = 0;
    const int32_t box = record.insert(run, kind);
    // The picture is imported only into a box the host actually inserted.
    if (box != 0)
        ImportPicture(box, volume, folder, file);
    return box;
}

} // namespace trimora
