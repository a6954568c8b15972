// Popup rows, names and characters of the settings dialog.
#include "dotwise/ui/dialog_items.h"

#include <cstring>

#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/dialogs.h"

namespace dotwise::ui {
namespace {

/// A row keeps what a 256-byte buffer holds with its zero.
constexpr size_t kRowTextLength = 255;

} // namespace

std::string GetListItemText(int32_t item, int32_t row)
{
    xt::TextObject text = nullptr;
    // A nonzero answer from ListOp3451 and a null text object both give an empty string.
    if (xt::calls::ListOp3451(item, row, &text) != 0 || !text)
        return {};
    return foundation::takeText(text, kRowTextLength);
}

void resetPopup(int32_t item, const std::string& firstRow)
{
    int32_t count = 0;
    xt::calls::GetListCount(item, &count);
    // Each delete of row 0 moves the rest up, so count deletes empty the popup and firstRow
    // becomes its only row, row 0.
    for (int32_t row = 0; row < count; ++row)
        xt::calls::DeleteListItem(item, 0);
    appendPopupRow(item, firstRow);
}

void appendPopupRow(int32_t item, const std::string& text)
{
    insertPopupRow(item, xt::kAppendListRow, text);
}

void insertPopupRow(int32_t item, int32_t row, const std::string& text)
{
    int32_t made = -1;
    // A failed insert makes no label; otherwise the label goes to the row reported in made and is
    // disposed right after.
    if (xt::calls::InsertListItem(item, row, &made) != 0)
        return;
    xt::TextObject label = xt::calls::NewTextObject(text.c_str(), 0, static_cast<int32_t>(text.size()));
    xt::calls::SetListEntryText(item, made, label);
    xt::calls::DisposeTextObject(label);
}

int32_t FindPopupIndex(int32_t item, const char* text, size_t fieldSize)
{
    const std::string name(text, strnlen(text, fieldSize));
    // A name of fieldSize - 1 bytes or more, e.g. 31 bytes in a 32-byte field, may have been cut
    // by copyName, so a row that only starts with it matches too.
    const bool cut = name.size() + 1 >= fieldSize;
    int32_t count = 0;
    xt::calls::GetListCount(item, &count);
    for (int32_t row = 0; row < count; ++row) {
        const std::string rowText = GetListItemText(item, row);
        if (rowText == name || (cut && rowText.compare(0, name.size(), name) == 0))
            return row;
    }
    // No match gives row 0, which in the settings dialog is the "Same font" or "No override" row.
    return 0;
}

int32_t popupSelection(int32_t item)
{
    int32_t row = -1;
    xt::calls::GetListSelection(item, &row);
    return row;
}

void copyName(char* name, size_t size, const std::string& text)
{
    std::memset(name, 0, size);
    // At most size - 1 bytes are copied after the zeroing, so the field always ends in a zero;
    // size must be at least 1.
    std::memcpy(name, text.data(), std::min(text.size(), size - 1));
}

uint16_t firstCharacter(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto isContinuation = [&](size_t i) { return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    const auto continuation = [&](size_t i) { return static_cast<unsigned char>(text[i]) & 0x3F; };
    if (lead < 0x80)
        return lead;
    // C2 BB gives (0x02 << 6) | 0x3B = 0xBB; a value below 0x80 is an overlong form and gives 0.
    if ((lead & 0xE0) == 0xC0 && isContinuation(1)) {
        const auto character = static_cast<uint16_t>(((lead & 0x1F) << 6) | continuation(1));
        return character >= 0x80 ? character : 0;
    }
    // E2 80 A2 gives 0x2000 | 0x22 = 0x2022; ED A0 80 gives 0xD800, a surrogate half, so 0. Bytes
    // after the first character are never looked at.
    if ((lead & 0xF0) == 0xE0 && isContinuation(1) && isContinuation(2)) {
        const auto character = static_cast<uint16_t>(((lead & 0x0F) << 12) | (continuation(1) << 6) | continuation(2));
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        return character >= 0x800 && !surrogate ? character : 0;
    }
    // Four-byte leads, a leading continuation byte and a sequence cut short all end here with 0.
    return 0;
}

std::string utf8Of(uint16_t character)
{
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}

} // namespace dotwise::ui
