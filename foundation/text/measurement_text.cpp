// Measurement texts and font look-up through the host.
#include "foundation/text/measurement_text.h"

#include <algorithm>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/fonts.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/colour_records.h"

namespace foundation {
namespace {

constexpr size_t kMeasurementLength = 255;
constexpr char kHostNonBreakingSpace = static_cast<char>(0xCA);

} // namespace

std::string MeasurementToCString(int32_t unit, xt::Fixed value)
{
    xt::TextObject text = nullptr;
    uint8_t ok = 0;
    xt::calls::FormatMeasurement(value, &text, unit, 0, &ok);
    // takeText disposes of the host's text whatever `ok` says, so the text is freed even when
    // formatting failed; at most 255 characters are kept.
    std::string formatted = takeText(text, kMeasurementLength);
    // Any flag other than 1 counts as a failure, so the caller gets an empty string.
    if (ok != 1)
        formatted.clear();
    std::replace(formatted.begin(), formatted.end(), kHostNonBreakingSpace, ' ');
    return formatted;
}

int16_t FontIdFromName(std::string_view name)
{
    // Copied into a std::string because a string_view need not end in a zero, and c_str() does.
    const std::string family(name);
    xt::TextObject text = xt::calls::NewFontNameText(family.c_str(), 0, static_cast<int32_t>(family.size()));
    if (!text)
        return kNoFont;
    int16_t id = kNoFont;
    uint8_t found = 0;
    const int32_t status = xt::calls::XfuOp4952(&id, text, xt::kFontFamilyName, 0, &found);
    // Disposed of before the result is judged, so no path leaks the text.
    xt::calls::DisposeFontNameText(text);
    // Both checks are needed: a zero status with `found` unset still gives kNoFont.
    return status == 0 && found != 0 ? id : kNoFont;
}

} // namespace foundation
