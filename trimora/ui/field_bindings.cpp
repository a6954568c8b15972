// Moving the working CropSet in and out of a page's items.
#include "trimora/ui/field_bindings.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/dialog/dialog_fields.h"
#include "foundation/text/text_helpers.h"
#include "trimora/ui/colour_popups.h"

namespace trimora::ui {
namespace {

using namespace foundation::dialog;

// Copies sizeof(T) bytes from the offsetof position with memcpy, so the field's alignment inside
// CropSet does not matter.
template <class T>
T valueAt(const CropSet& record, size_t offset)
{
    T value{};
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
    return value;
}

// The reverse of valueAt: writes sizeof(T) bytes at the offset.
template <class T>
void putAt(CropSet& record, size_t offset, T value)
{
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

// strnlen is bounded by field.size, so a text without a zero inside its field ends at the field's
// last byte.
std::string_view textAt(const CropSet& record, const FieldBinding& field)
{
    const char* start = reinterpret_cast<const char*>(&record) + field.offset;
    return {start, strnlen(start, field.size)};
}

/// The text into its field, cut to leave room for the zero and never inside a character.
void putText(CropSet& record, const FieldBinding& field, std::string_view text)
{
    char* start = reinterpret_cast<char*>(&record) + field.offset;
    // With a 32-byte field, at most 31 bytes are copied, so at least one zero always follows the
    // text.
    const size_t length = foundation::characterBoundary(text, field.size - 1);
    // The whole field is cleared first, so every byte after the copied text is zero.
    std::memset(start, 0, field.size);
    std::memcpy(start, text.data(), length);
}

} // namespace

uint8_t flagAt(const CropSet& record, size_t offset)
{
    return valueAt<uint8_t>(record, offset);
}

// Only Length and Count fields get a unit and a range; the other kinds need no setup here.
void setUpFields(std::span<const FieldBinding> fields)
{
    for (const FieldBinding& field : fields) {
        if (field.kind == FieldKind::Length || field.kind == FieldKind::Count)
            setUpNumberField(field.item, field.unit, field.minimum, field.maximum);
    }
}

void fillFields(std::span<const FieldBinding> fields, const CropSet& record)
{
    for (const FieldBinding& field : fields) {
        switch (field.kind) {
        case FieldKind::Flag:
            setChecked(field.item, valueAt<uint8_t>(record, field.offset) != 0);
            break;
        case FieldKind::Length:
            showNumber(field.item, valueAt<Fixed>(record, field.offset));
            break;
        case FieldKind::Count:
            // A Count is stored as a whole byte but shown as a Fixed: 3 is shown as 3 * kFixedOne.
            showNumber(field.item, valueAt<uint8_t>(record, field.offset) * xt::kFixedOne);
            break;
        case FieldKind::Text:
            setFieldText(field.item, textAt(record, field));
            break;
        case FieldKind::Colour:
            fillColourPopup(field.item, textAt(record, field));
            break;
        case FieldKind::Radio:
            // Selects `second` when the byte is non-zero, else `item`.
            setRadioGroup(field.item, field.second, valueAt<uint8_t>(record, field.offset) != 0 ? field.second : field.item);
            break;
        }
    }
}

void readFields(std::span<const FieldBinding> fields, CropSet& record)
{
    for (const FieldBinding& field : fields) {
        switch (field.kind) {
        case FieldKind::Flag:
            // The record's current value is passed as the default that isChecked may fall back to.
            putAt<uint8_t>(record, field.offset, isChecked(field.item, valueAt<uint8_t>(record, field.offset) != 0) ? 1 : 0);
            break;
        case FieldKind::Length:
            // The host reads a typed value only within the field's range; a value shown that it cannot
            // read (a box larger than the field takes, a box above its page) stays as it was shown.
            putAt<Fixed>(record, field.offset, readNumber(field.item, valueAt<Fixed>(record, field.offset)));
            break;
        case FieldKind::Count: {
            // The shown value is the default, so a field that cannot be read gives back the stored
            // count.
            const Fixed read = readNumber(field.item, valueAt<uint8_t>(record, field.offset) * xt::kFixedOne);
            // The division drops any fraction and the clamp keeps the result in a byte: a reading
            // of 300 stores 255 and one of -2 stores 0.
            putAt<uint8_t>(record, field.offset, static_cast<uint8_t>(std::clamp(read / xt::kFixedOne, 0, 255)));
            break;
        }
        case FieldKind::Text:
            putText(record, field, fieldText(field.item));
            break;
        case FieldKind::Colour: {
            const std::string chosen = chosenColourName(field.item);
            // With no colour chosen, the stored name is kept.
            if (!chosen.empty())
                putText(record, field, chosen);
            break;
        }
        case FieldKind::Radio: {
            // The button that now shows the stored value is the default for radioOn; the byte
            // becomes 1 only when `second` is the one on.
            const int32_t kept = valueAt<uint8_t>(record, field.offset) != 0 ? field.second : field.item;
            putAt<uint8_t>(record, field.offset, radioOn(field.item, kept) == field.second ? 1 : 0);
            break;
        }
        }
    }
}

} // namespace trimora::ui
