// The tab pages' items as data: which CropSet field each item shows, and how. Filling a page from the
// working record and reading it back run over these tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "trimora/settings/crop_set.h"

namespace trimora::ui {

enum class FieldKind : uint8_t {
    Flag,      // a check box over a byte
    Length,    // a numeric field over a Fixed
    Count,     // a numeric field of whole numbers over a byte
    Text,      // a text field over a zero-terminated text
    Colour,    // a colour popup over a colour name
    Radio,     // two radio buttons over a byte: `item` shows 0, `second` shows 1
};

struct FieldBinding {
    int32_t item;
    FieldKind kind;
    size_t offset;        // of the field in CropSet
    size_t size = 0;      // a text field's bytes
    int32_t unit = 0;     // a numeric field's unit
    Fixed minimum = 0;
    Fixed maximum = 0;
    int32_t second = 0;   // the radio button that shows 1
};

/// The largest length a field takes: 9999 pt.
inline constexpr Fixed kLongestLength = 0x270F0000;

/// Sets up the numeric fields' units and ranges.
void setUpFields(std::span<const FieldBinding> fields);
/// Shows the record's values; the colour popups are filled with the document's colours first.
void fillFields(std::span<const FieldBinding> fields, const CropSet& record);
/// Takes the items' values into the record; a field the host cannot read keeps the record's value.
void readFields(std::span<const FieldBinding> fields, CropSet& record);

/// A byte flag of the record by its offset.
uint8_t flagAt(const CropSet& record, size_t offset);

} // namespace trimora::ui
