// The ListSettings defaults, the overrides reset, and the bounds a stored record keeps before use.
#include "dotwise/settings/list_settings.h"

#include <array>
#include <cstring>
#include <limits>

#include "foundation/settings/field_rules.h"

namespace dotwise {
namespace {

// Converts whole points to xt::Fixed by multiplying by xt::kFixedOne, so each table below holds
// exact point values at compile time.
constexpr xt::Fixed points(int32_t value)
{
    return value * xt::kFixedOne;
}

// Level n's default indent is n times 36 pt, from 0 at level 0 to 144 at level 4; the same value
// goes to both the left and the right indent.
constexpr std::array<xt::Fixed, kLevelCount> kDefaultIndents = {points(0), points(36), points(72), points(108), points(144)};
// Each level's default number type, indexed by level. With these defaults, level 1 counts "1.",
// "2.", and level 2 counts "a.", "b.".
constexpr std::array<int16_t, kLevelCount> kDefaultNumberTypes = {
    NumberDecimalPoint, NumberDecimalPoint, NumberLowerLetterPoint, NumberDecimalParen, NumberLowerRoman};
/// Indexed by the gap kind; slot 0 is not a kind.
constexpr std::array<uint16_t, 4> kGapCharacters = {0, 160, 32, 9};

// Zeroes all kNameSize bytes before copying at most kNameSize - 1 characters. Because of this, the
// last byte is always 0, even when strncpy cuts a longer text, and every byte after the name is 0.
void setName(char (&name)[kNameSize], const char* text)
{
    std::memset(name, 0, kNameSize);
    std::strncpy(name, text, kNameSize - 1);
}

// The highest row or style id an int16_t field can hold. It is the upper bound for the font index
// and the two style-id rules.
constexpr int64_t kLargestRow = std::numeric_limits<int16_t>::max();
// Characters below this are control characters. Both the bullet range rule and isBulletCharacter
// use it as their lower bound.
constexpr uint16_t kFirstTextCharacter = 32;

/// The values the settings dialog's items can give each field; level 0, which the dialog does not show,
/// keeps the bounds of the other levels.
constexpr foundation::FieldRule kDialogBounds[] = {
    XT_FIELD_RANGE(ListSettings, leftIndent, 0, kLargestAmount),
    XT_FIELD_RANGE(ListSettings, rightIndent, 0, kLargestAmount),
    XT_FIELD_RANGE(ListSettings, gapKind, GapEnSpace, GapTab),
    XT_FIELD_RANGE(ListSettings, leadAmount, 0, kLargestAmount),
    XT_FIELD_RANGE(ListSettings, gapAmount, 0, kLargestAmount),
    XT_FIELD_RANGE(ListSettings, bulletFontIndex, 0, kLargestRow),
    XT_FIELD_TEXT(ListSettings, bulletFont),
    XT_FIELD_RANGE(ListSettings, bulletStyleId, kNoStyle, kLargestRow),
    XT_FIELD_TEXT(ListSettings, bulletStyleName),
    XT_FIELD_RANGE(ListSettings, bulletChar, kFirstTextCharacter, 0xFFFF),
    XT_FIELD_RANGE(ListSettings, numberType, kFirstNumberType, kLastNumberType),
    XT_FIELD_RANGE(ListSettings, levelStyleId, kNoStyle, kLargestRow),
    XT_FIELD_TEXT(ListSettings, levelStyleName),
    XT_FIELD_FLAG(ListSettings, hangIndents),
    XT_FIELD_FLAG(ListSettings, boldMarkers),
    XT_FIELD_FLAG(ListSettings, autoIndent),
};

// Built from defaultListSettings when the program starts; listSettings hands out this one record
// by reference.
ListSettings g_settings = defaultListSettings();

} // namespace

// Starts from a zero-initialised record, so the reserved bytes and the unused tails of names stay
// 0. It clears the overrides through ResetStyleOverrides, the same step start-up runs.
ListSettings defaultListSettings()
{
    ListSettings settings{};
    for (int level = 0; level < kLevelCount; ++level) {
        settings.leftIndent[level] = kDefaultIndents[static_cast<size_t>(level)];
        settings.rightIndent[level] = kDefaultIndents[static_cast<size_t>(level)];
        settings.numberType[level] = kDefaultNumberTypes[static_cast<size_t>(level)];
    }
    settings.gapKind = GapTab;
    // Lead and gap add up from the level's indent. At level 1 the marker stops fall at 36 + 12 =
    // 48 pt and 48 + 9 = 57 pt.
    settings.leadAmount = points(12);
    settings.gapAmount = points(9);
    settings.bulletFontIndex = 0;
    setName(settings.bulletFont, kSameFont);
    settings.bulletChar = kDefaultBullet;
    settings.hangIndents = 1;
    settings.boldMarkers = 0;
    settings.autoIndent = 1;
    ResetStyleOverrides(settings);
    return settings;
}

// Sets each level's style id and the bullet's to kNoStyle. setName zeroes each name completely.
void ResetStyleOverrides(ListSettings& settings)
{
    for (int level = 0; level < kLevelCount; ++level) {
        settings.levelStyleId[level] = kNoStyle;
        setName(settings.levelStyleName[level], "");
    }
    settings.bulletStyleId = kNoStyle;
    setName(settings.bulletStyleName, "");
}

// Rejects everything below 32 and the range 0xD800 to 0xDFFF. For example, 0x2022 passes, while 9
// (a tab) and 0xD83D fail.
bool isBulletCharacter(uint16_t character)
{
    const bool surrogateHalf = character >= 0xD800 && character <= 0xDFFF;
    return character >= kFirstTextCharacter && !surrogateHalf;
}

// The range rule for bulletChar still admits surrogate halves, so isBulletCharacter must hold too.
// A null result from firstBrokenRule means no rule was broken.
bool keepsDialogBounds(const ListSettings& settings)
{
    return foundation::firstBrokenRule(&settings, kDialogBounds) == nullptr && isBulletCharacter(settings.bulletChar);
}

// Null bytes, or fewer than kListSettingsSize of them, fail before any copy. Only the first
// record's bytes are read, and the check runs on a local copy, so `out` changes only when the
// whole record passes.
bool listSettingsFromBytes(const void* bytes, size_t size, ListSettings& out)
{
    if (!bytes || size < kListSettingsSize)
        return false;
    ListSettings stored{};
    std::memcpy(&stored, bytes, kListSettingsSize);
    if (!keepsDialogBounds(stored))
        return false;
    out = stored;
    return true;
}

ListSettings& listSettings()
{
    return g_settings;
}

// Kinds outside GapEnSpace to GapTab fall back to the tab. A gapKind of 0 or 4 gives 9, never slot
// 0's value of 0.
uint16_t gapCharacter(int16_t gapKind)
{
    if (gapKind < GapEnSpace || gapKind > GapTab)
        return kGapCharacters[GapTab];
    return kGapCharacters[static_cast<size_t>(gapKind)];
}

} // namespace dotwise
