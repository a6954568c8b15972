// The factory TableSettings and the checks a record read from a file must pass.
#include "cellora/settings/table_settings.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/text_helpers.h"

namespace cellora {
namespace {

constexpr xt::Fixed pt(int32_t points)
{
    // Points to Fixed by scaling with kFixedOne, so pt(6) is 6 * kFixedOne.
    return points * xt::kFixedOne;
}

bool isFlagByte(uint8_t value)
{
    // Flag bytes hold 0 or 1; any larger value makes settleTableSettings refuse the record.
    return value <= 1;
}

bool isTabType(int16_t value)
{
    return value >= TabLeft && value <= kLastTabType;
}

bool fillTextEnds(const TableSettings& settings)
{
    const uint8_t length = settings.fillText[0];
    // The length is tested first, so with at most 254 characters the index 1 + length is at most
    // 255 and stays inside the 256-byte array. For "--" the length byte is 2, so fillText[3] must
    // be zero.
    return length <= kMaxFillTextLength && settings.fillText[1 + length] == 0;
}

} // namespace

void SetDefaultTableSettings(TableSettings& s)
{
    // Zeroing the whole record first leaves every field not named below at zero, the spare and
    // reserved bytes included, so a saved factory record has no stray bytes.
    std::memset(&s, 0, sizeof s);
    s.addRules = 1;
    s.adjustText = 1;
    s.adjustTableWidth = 1;
    s.horizontalRules = 1;
    s.verticalRules = 1;
    s.adjustIndents = 1;
    s.limitColumnWidth = 1;
    s.defaultTabType = TabLeft;
    // The original factory value 2 is known to neither radio button; 0 is "Size Type to fit".
    s.textFitting = FitPointSize;
    s.adjustTabs = 1;
    s.fitToBox = 1;
    s.insertTabsWhereNeeded = 1;
    s.newTableRows = 5;
    s.newTableColumns = 5;
    s.reservedWords[3] = 1;
    s.horizontalRuleWidth = 0x8000;
    s.verticalRuleWidth = 0x8000;
    s.reservedLength = pt(2);
    s.stripe1Shade = 0x3333;
    s.ruleShade = xt::kFixedOne;
    s.stripe2Shade = xt::kFixedOne;
    s.leftIndent = pt(6);
    s.rightIndent = pt(6);
    s.maxColumnWidth = pt(144);
    s.gutter = pt(12);
    // Derived from the gutter and so set after it: a 12 pt gutter gives a 6 pt half gutter.
    s.halfGutter = s.gutter / 2;
    s.fitToWidth = pt(432);
    s.ruleColour = 1;
    s.stripe1Colour = 1;
    s.stripe2Colour = 0;
    // This runs after the memset, so only the length byte and the two characters are written and
    // the rest of the array stays zero.
    setFillText(s, "--");
    s.columnMode = ColumnsAuto;
    s.wrapText = 1;
    s.delimiter = DelimiterTab;
    s.verticalAlign = 1;
    s.stripe1Count = 1;
    s.stripe2Count = 1;
}

TableSettings defaultTableSettings()
{
    TableSettings settings;
    SetDefaultTableSettings(settings);
    return settings;
}

bool isKnownDelimiter(int16_t value)
{
    return value == DelimiterTab || value == DelimiterComma || value == DelimiterSemicolon || value == DelimiterPipe;
}

bool settleTableSettings(TableSettings& s)
{
    // A single bad field refuses the whole record. The function returns before anything is
    // changed, so a refused record is left exactly as it was read.
    const bool known = isKnownDelimiter(s.delimiter) && isTabType(s.defaultTabType)
        && std::all_of(std::begin(s.customTabTypes), std::end(s.customTabTypes), isTabType)
        && s.verticalAlign >= 0 && s.verticalAlign <= 2 && isFlagByte(s.columnMode)
        && isFlagByte(s.stripeDirection) && isFlagByte(s.tableType) && fillTextEnds(s);
    if (!known)
        return false;
    // Only a record that passed is adjusted here: a count of 0 or -3 becomes 1, and a count of 2
    // stays 2.
    s.stripe1Count = std::max(s.stripe1Count, 1);
    s.stripe2Count = std::max(s.stripe2Count, 1);
    return true;
}

std::optional<TableSettings> tableSettingsFromBytes(const void* bytes, size_t size)
{
    // The size must match exactly: a file of 1,527 or 1,529 bytes is refused, as is a null
    // pointer.
    if (!bytes || size != sizeof(TableSettings))
        return std::nullopt;
    TableSettings read;
    // The bytes are read into a local copy, so a file that fails the checks never reaches the
    // caller's record.
    std::memcpy(&read, bytes, sizeof read);
    if (!settleTableSettings(read))
        return std::nullopt;
    return read;
}

std::string_view fillText(const TableSettings& settings)
{
    const auto* characters = reinterpret_cast<const char*>(settings.fillText + 1);
    // The length byte is capped at 254, and strnlen stops at an earlier zero. A length byte of 5
    // with a zero at the third character gives 2 characters.
    const size_t length = std::min<size_t>(settings.fillText[0], kMaxFillTextLength);
    return std::string_view(characters, strnlen(characters, length));
}

void setFillText(TableSettings& settings, std::string_view text)
{
    // Anything from the first zero byte on is dropped before the length is chosen.
    // characterBoundary then picks at most 254 bytes without splitting a character. The array is
    // cleared first, so no bytes from a longer earlier text are left behind the ending zero.
    text = text.substr(0, text.find('\0'));
    const size_t length = foundation::characterBoundary(text, kMaxFillTextLength);
    std::memset(settings.fillText, 0, sizeof settings.fillText);
    std::memcpy(settings.fillText + 1, text.data(), length);
    settings.fillText[0] = static_cast<uint8_t>(length);
}

TableSettings& tableSettings()
{
    // Built from the factory values on the first call; later calls return the same record.
    static TableSettings settings = defaultTableSettings();
    return settings;
}

} // namespace cellora
