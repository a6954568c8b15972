// TableSettings, Cellora's one settings record: the table's rules, stripes, indents, columns and fitting,
// the new-table grid and the custom columns. Kept in ".prf" files as it lies in memory (1,528 bytes,
// little-endian).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "xtapi/types.h"

namespace cellora {

inline constexpr int kMaxColumns = 100;
inline constexpr size_t kFillTextSize = 256;
/// The fill text's characters after its length byte, before the zero that ends them.
inline constexpr size_t kMaxFillTextLength = 254;

enum TabType : int16_t {
    TabLeft = 0,
    TabCenter = 1,
    TabRight = 2,
    TabDecimal = 3,
    TabComma = 4,
};
inline constexpr int16_t kLastTabType = TabComma;

enum Delimiter : int16_t {
    DelimiterTab = 9,
    DelimiterComma = 44,
    DelimiterSemicolon = 59,
    DelimiterPipe = 124,
};

enum ColumnMode : uint8_t {
    ColumnsAuto = 0,
    ColumnsCustom = 1,
};

enum TableType : uint8_t {
    TableTypeTextBox = 0,
    TableTypeTableBox = 1,
};

enum TextFitting : int16_t {
    FitPointSize = 0,
    FitHorizontalScale = 1,
};

#pragma pack(push, 1)
struct TableSettings {
    uint8_t topRowCenterTabs;
    uint8_t spare1;
    int16_t addRules;
    int16_t backgroundStripes;
    int16_t adjustText;
    int16_t adjustTableWidth;
    int16_t doubleRuleFromBottom;
    int16_t horizontalRules;
    int16_t verticalRules;
    int16_t adjustIndents;
    int16_t limitColumnWidth;       // "Maximum column width:"
    int16_t spaceColumnsEvenly;
    int16_t defaultTabType;
    int16_t textFitting;            // any value but 1 fits by point size
    int16_t adjustTabs;
    int16_t fitToBox;               // 1 "Fit to box", 0 "Fit to:"
    int16_t insertTabsWhereNeeded;
    int16_t newTableRows;
    int16_t newTableColumns;
    int16_t reservedWords[6];
    xt::Fixed horizontalRuleWidth;
    xt::Fixed verticalRuleWidth;
    xt::Fixed reservedLength;
    xt::Fixed stripe1Shade;
    xt::Fixed ruleShade;
    xt::Fixed stripe2Shade;
    xt::Fixed leftIndent;
    xt::Fixed rightIndent;
    xt::Fixed maxColumnWidth;
    xt::Fixed halfGutter;
    xt::Fixed gutter;
    xt::Fixed fitToWidth;
    int16_t ruleColour;
    int16_t stripe1Colour;
    int16_t stripe2Colour;
    uint8_t fillText[kFillTextSize];  // length byte, characters, zero
    uint8_t columnMode;
    uint8_t spare359;
    xt::Fixed customWidths[kMaxColumns];
    int16_t customTabTypes[kMaxColumns];
    uint8_t wrapText;
    uint8_t fitBoxToTable;
    uint8_t spare962[2];
    xt::Fixed maxCellTextWidth;
    uint8_t stripeDirection;          // 0 horizontal, 1 vertical
    uint8_t tableType;
    uint8_t spare970[2];
    int16_t delimiter;
    int16_t verticalAlign;            // 0 top, 1 center, 2 bottom
    uint8_t spare976[4];
    int32_t stripe1Count;
    int32_t stripe2Count;
    uint8_t reserved988[540];
};
#pragma pack(pop)

static_assert(sizeof(TableSettings) == 1528);
static_assert(offsetof(TableSettings, addRules) == 2);
static_assert(offsetof(TableSettings, textFitting) == 24);
static_assert(offsetof(TableSettings, newTableRows) == 32);
static_assert(offsetof(TableSettings, newTableColumns) == 34);
static_assert(offsetof(TableSettings, reservedWords) == 36);
static_assert(offsetof(TableSettings, horizontalRuleWidth) == 48);
static_assert(offsetof(TableSettings, reservedLength) == 56);
static_assert(offsetof(TableSettings, stripe1Shade) == 60);
static_assert(offsetof(TableSettings, leftIndent) == 72);
static_assert(offsetof(TableSettings, maxColumnWidth) == 80);
static_assert(offsetof(TableSettings, halfGutter) == 84);
static_assert(offsetof(TableSettings, gutter) == 88);
static_assert(offsetof(TableSettings, fitToWidth) == 92);
static_assert(offsetof(TableSettings, ruleColour) == 96);
static_assert(offsetof(TableSettings, stripe2Colour) == 100);
static_assert(offsetof(TableSettings, fillText) == 102);
static_assert(offsetof(TableSettings, columnMode) == 358);
static_assert(offsetof(TableSettings, customWidths) == 360);
static_assert(offsetof(TableSettings, customTabTypes) == 760);
static_assert(offsetof(TableSettings, wrapText) == 960);
static_assert(offsetof(TableSettings, fitBoxToTable) == 961);
static_assert(offsetof(TableSettings, maxCellTextWidth) == 964);
static_assert(offsetof(TableSettings, stripeDirection) == 968);
static_assert(offsetof(TableSettings, tableType) == 969);
static_assert(offsetof(TableSettings, delimiter) == 972);
static_assert(offsetof(TableSettings, verticalAlign) == 974);
static_assert(offsetof(TableSettings, stripe1Count) == 980);
static_assert(offsetof(TableSettings, stripe2Count) == 984);
static_assert(offsetof(TableSettings, reserved988) == 988);

inline constexpr size_t kTableSettingsSize = sizeof(TableSettings);

/// The factory record.
TableSettings defaultTableSettings();

/// Writes the factory values into `settings`.
void SetDefaultTableSettings(TableSettings& settings);

/// Looks over a record read from a file before it is taken. A field whose value the dialog and the
/// engine cannot show or use (a delimiter, tab type, alignment or mode out of its list, a fill text
/// without its end) refuses the record as damaged; stripe counts below 1 are raised to 1.
bool settleTableSettings(TableSettings& settings);

/// The record a settings file of `size` bytes holds: only exactly one record that passes
/// settleTableSettings; empty otherwise.
std::optional<TableSettings> tableSettingsFromBytes(const void* bytes, size_t size);

/// The fill text as characters (its length byte honoured, cut at the first zero).
std::string_view fillText(const TableSettings& settings);

/// Stores `text` up to its first zero byte as the fill text, cut at 254 bytes (never inside a UTF-8
/// character), with its length byte and the ending zero.
void setFillText(TableSettings& settings, std::string_view text);

/// Whether `value` is one of the four delimiters the dialog offers.
bool isKnownDelimiter(int16_t value);

/// The working record of this plug-in.
TableSettings& tableSettings();

} // namespace cellora
