// Attribute names of document files.
#include "host/model/document_file/text_json_fields.h"

#include <array>

#include "xtapi/text_records.h"

namespace host::model {
namespace {

// The order of each table is the order in which the writer emits the keys, and the reader builds
// its list of allowed keys from the same table. Adding an entry here therefore makes a character
// attribute both accepted on reading and written out. Names must differ within a table, because
// the reader looks each field up by name.
constexpr std::array kCharacterFields{
    JsonField{"font", xt::kCharFont, JsonValue::Whole},
    JsonField{"style", xt::kCharStyle, JsonValue::Whole},
    JsonField{"size", xt::kCharSize, JsonValue::Fixed},
    JsonField{"horizontalScale", xt::kCharHorizontalScale, JsonValue::Fixed},
    JsonField{"verticalScale", xt::kCharVerticalScale, JsonValue::Fixed},
    JsonField{"colour", xt::kCharColour, JsonValue::Colour},
    JsonField{"shade", xt::kCharShade, JsonValue::Fixed},
    JsonField{"baselineShift", xt::kCharBaselineShift, JsonValue::Fixed},
    JsonField{"tracking", xt::kCharTracking, JsonValue::Fixed},
    JsonField{"leading", xt::kCharLeading, JsonValue::Fixed},
    JsonField{"widthLocked", xt::kCharWidthLocked, JsonValue::Whole},
};

// The reader accepts these keys next to "length", "ruleAbove", "ruleBelow", "tabs" and the style
// sheet key, and writes them in this order.
constexpr std::array kParagraphFields{
    JsonField{"leftIndent", xt::kParaLeftIndent, JsonValue::Fixed},
    JsonField{"firstLineIndent", xt::kParaFirstLineIndent, JsonValue::Fixed},
    JsonField{"rightIndent", xt::kParaRightIndent, JsonValue::Fixed},
    JsonField{"leading", xt::kParaLeading, JsonValue::Fixed},
    JsonField{"spaceBefore", xt::kParaSpaceBefore, JsonValue::Fixed},
    JsonField{"spaceAfter", xt::kParaSpaceAfter, JsonValue::Fixed},
    JsonField{"alignment", xt::kParaAlignment, JsonValue::Whole},
};

// One table serves both rule objects. These codes are the rule-above codes, and the rule below
// reaches its own codes only through ruleBelowCode, so this table must list rule-above codes.
constexpr std::array kRuleFields{
    JsonField{"on", xt::kParaRuleAboveOn, JsonValue::Whole},
    JsonField{"offsetIsPercent", xt::kParaRuleAboveOffsetIsPercent, JsonValue::Whole},
    JsonField{"weight", xt::kParaRuleAboveWeight, JsonValue::Fixed},
    JsonField{"style", xt::kParaRuleAboveStyle, JsonValue::Whole},
    JsonField{"colour", xt::kParaRuleAboveColour, JsonValue::Colour},
    JsonField{"shade", xt::kParaRuleAboveShade, JsonValue::Fixed},
    JsonField{"leftIndent", xt::kParaRuleAboveLeftIndent, JsonValue::Fixed},
    JsonField{"rightIndent", xt::kParaRuleAboveRightIndent, JsonValue::Fixed},
    JsonField{"offset", xt::kParaRuleAboveOffset, JsonValue::Fixed},
};

} // namespace

std::span<const JsonField> characterJsonFields()
{
    return kCharacterFields;
}

std::span<const JsonField> paragraphJsonFields()
{
    return kParagraphFields;
}

std::span<const JsonField> ruleAboveJsonFields()
{
    return kRuleFields;
}

// Maps a rule-above attribute code to the matching rule-below code. Both reading and writing use
// it, so the two directions always agree.
int32_t ruleBelowCode(int32_t ruleAboveCode)
{
    // The on and percent switches sit one apart (6/7, 0x0A/0x0B); the rule fields seven apart.
    if (ruleAboveCode == xt::kParaRuleAboveOn || ruleAboveCode == xt::kParaRuleAboveOffsetIsPercent)
        return ruleAboveCode + 1;
    // Every other rule field moves by the distance between the two weight codes. This holds only
    // while the rule-below codes keep the same layout as the rule-above ones.
    return ruleAboveCode + (xt::kParaRuleBelowWeight - xt::kParaRuleAboveWeight);
}

} // namespace host::model
