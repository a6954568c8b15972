// The live ScaleSettings record, its defaults and the range of every field.
#include "amplex/settings/settings.h"

#include <cstring>
#include <limits>

#include "foundation/settings/field_rules.h"

namespace amplex {
namespace {

// The whole int32 range, for rules that let a Fixed field hold any value.
constexpr int32_t kFixedMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kFixedMin = std::numeric_limits<int32_t>::min();

// Starts from a value-initialized record, so every field not set here, such as RoundFonts,
// SizeWarnings, StepFactor or KeepTextBoxesProportional, defaults to 0.
constexpr ScaleSettings makeDefaults()
{
    ScaleSettings s{};  // reserved and padding bytes stay 0
    s.ScaleText = 1;
    s.ScaleLeading = 1;
    s.ScaleTabs = 1;
    s.ScaleGutters = 1;
    s.ScaleRunaround = 1;
    s.ScaleLines = 1;
    s.ScaleLineWeights = 1;
    s.ScalePictureBoxes = 1;
    s.ScaleGraphics = 1;
    s.ScaleBezierShapes = 1;
    s.ScaleStyleSheets = 1;
    s.ScaleGuides = 1;
    s.ScaleDocumentSize = 1;
    s.KeepTextProportional = 1;
    s.KeepAnchoredProportional = 1;
    s.KeepGraphicsProportional = 1;
    s.ShowFitting = 1;
    s.ScaleDropShadows = 1;
    s.Constrain = 1;
    s.ScaleWhat = ScaleWhatSelection;
    s.ScaleByPercent = 1;
    s.ScaleFrom = FromUpperLeftOfSelection;
    s.HorizontalFactor = 0xC000;
    s.VerticalFactor = 0xC000;
    s.HorizontalEntry = 0xC000;
    s.VerticalEntry = 0xC000;
    s.FitToBox = 1;
    s.FitTextSize = 1;
    s.FitLeading = 1;
    s.FitSpaceBefore = 1;
    s.FitSpaceAfter = 1;
    s.FineTuneLeading = 1;
    s.FineTuneSpaceBefore = 1;
    s.FineTuneSpaceAfter = 1;
    s.TextSizeIncrement = 0x4000;
    s.LeadingIncrement = 0x8000;
    s.SpaceBeforeIncrement = 0x8000;
    s.SpaceAfterIncrement = 0x8000;
    s.TrackingIncrement = 0x10000;
    s.HorizontalScaleIncrement = 0x28F;
    s.IndentsIncrement = 0x8000;
    s.FitCommand = FitSelectionToBox;
    s.ScaleAnchoredBoxes = 1;
    s.ScaleShadowOffsets = 1;
    s.RoundFontsStep = 0x8000;
    return s;
}

// The single copy of the defaults: defaultSettings returns it whole and copyDefault copies slices
// of it by byte offset.
constexpr ScaleSettings kDefaults = makeDefaults();

// Shorthands that supply ScaleSettings as the record type; they are undefined right after the
// table.
#define AMPLEX_FLAG(field) XT_FIELD_FLAG(ScaleSettings, field)
#define AMPLEX_RANGE(field, lo, hi) XT_FIELD_RANGE(ScaleSettings, field, lo, hi)
#define AMPLEX_ZERO(field) XT_FIELD_ZERO(ScaleSettings, field)

using foundation::FieldRule;

// One rule per field in layout order, with each reserved or padding array as a zero rule; a new
// field in ScaleSettings needs its rule at the matching place here, or the check below fails to
// compile.
constexpr FieldRule kFieldRules[] = {
    AMPLEX_FLAG(ScaleText),
    AMPLEX_FLAG(ScaleLeading),
    AMPLEX_FLAG(ScaleTabs),
    AMPLEX_FLAG(ScaleGutters),
    AMPLEX_FLAG(ScaleRunaround),
    AMPLEX_FLAG(ScaleLines),
    AMPLEX_FLAG(ScaleLineWeights),
    AMPLEX_FLAG(ScalePictureBoxes),
    AMPLEX_FLAG(ScaleGraphics),
    AMPLEX_FLAG(ScaleBezierShapes),
    AMPLEX_FLAG(ScaleStyleSheets),
    AMPLEX_FLAG(ScaleGuides),
    AMPLEX_FLAG(ScaleDocumentSize),
    AMPLEX_FLAG(RoundFonts),
    AMPLEX_FLAG(SizeWarnings),
    AMPLEX_FLAG(KeepTextBoxesProportional),
    AMPLEX_FLAG(KeepTextProportional),
    AMPLEX_ZERO(reserved17),
    AMPLEX_FLAG(KeepAnchoredProportional),
    AMPLEX_ZERO(reserved20),
    AMPLEX_FLAG(KeepLinesProportional),
    AMPLEX_FLAG(KeepTextPathsProportional),
    AMPLEX_FLAG(KeepPictureBoxesProportional),
    AMPLEX_FLAG(KeepGraphicsProportional),
    AMPLEX_FLAG(KeepAllProportional),
    AMPLEX_FLAG(KeepBezierProportional),
    AMPLEX_ZERO(reserved27),
    AMPLEX_FLAG(ShowFitting),
    AMPLEX_FLAG(ScaleDropShadows),
    AMPLEX_FLAG(Constrain),
    AMPLEX_RANGE(FitToChoice, 0, kMaxFitToChoice),
    AMPLEX_RANGE(ScaleWhat, ScaleWhatDocument, ScaleWhatFromPage),
    AMPLEX_RANGE(ScaleByPercent, 0, 1),
    AMPLEX_RANGE(ScaleFrom, FromUpperLeftOfSelection, FromCenterOfItems),
    AMPLEX_ZERO(padding46),
    // The dialog accepts any factor and the commands refuse the unusable ones, so a file may too.
    AMPLEX_RANGE(HorizontalFactor, kFixedMin, kFixedMax),
    AMPLEX_RANGE(VerticalFactor, kFixedMin, kFixedMax),
    AMPLEX_RANGE(StepFactor, kFixedMin, kFixedMax),
    AMPLEX_RANGE(HorizontalEntry, kFixedMin, kFixedMax),
    AMPLEX_RANGE(VerticalEntry, kFixedMin, kFixedMax),
    AMPLEX_RANGE(StepEntry, kFixedMin, kFixedMax),
    AMPLEX_RANGE(FitToListKind, 0, 2),
    AMPLEX_ZERO(padding74),
    AMPLEX_RANGE(TargetWidth, 0, kFixedMax),
    AMPLEX_RANGE(TargetHeight, 0, kFixedMax),
    AMPLEX_FLAG(FitTextRequest),
    AMPLEX_FLAG(FitToBox),
    AMPLEX_FLAG(FitTextSize),
    AMPLEX_FLAG(FitLeading),
    AMPLEX_FLAG(FitSpaceBefore),
    AMPLEX_FLAG(FitSpaceAfter),
    AMPLEX_FLAG(FitTracking),
    AMPLEX_FLAG(FitHorizontalScale),
    AMPLEX_FLAG(FitIndents),
    AMPLEX_FLAG(FineTuneTextSize),
    AMPLEX_FLAG(FineTuneLeading),
    AMPLEX_FLAG(FineTuneSpaceBefore),
    AMPLEX_FLAG(FineTuneSpaceAfter),
    AMPLEX_FLAG(FineTuneTracking),
    AMPLEX_FLAG(FineTuneHorizontalScale),
    AMPLEX_FLAG(FineTuneIndents),
    // Fitting rounds to these steps, so none may be 0.
    AMPLEX_RANGE(TextSizeIncrement, 1, kFixedMax),
    AMPLEX_RANGE(LeadingIncrement, 1, kFixedMax),
    AMPLEX_RANGE(SpaceBeforeIncrement, 1, kFixedMax),
    AMPLEX_RANGE(SpaceAfterIncrement, 1, kFixedMax),
    AMPLEX_RANGE(TrackingIncrement, 1, kFixedMax),
    AMPLEX_RANGE(HorizontalScaleIncrement, 1, kFixedMax),
    AMPLEX_RANGE(IndentsIncrement, 1, kFixedMax),
    AMPLEX_RANGE(FitCommand, FitSelectionToBox, FitBoxToStory),
    AMPLEX_FLAG(FitPictureRequest),
    AMPLEX_FLAG(ScaleAnchoredBoxes),
    AMPLEX_FLAG(ScaleShadowOffsets),
    AMPLEX_ZERO(reserved135),
    AMPLEX_RANGE(RoundFontsStep, 1, kFixedMax),
    AMPLEX_ZERO(reserved144),
};

#undef AMPLEX_FLAG
#undef AMPLEX_RANGE
#undef AMPLEX_ZERO

static_assert(foundation::rulesCoverEveryByteOnce(kFieldRules, kScaleSettingsSize),
    "every byte of ScaleSettings has exactly one rule, in order");

// Copies the rule's whole span from kDefaults at the same offset, so a field moves as one unit
// whatever its width.
void copyDefault(ScaleSettings& settings, const FieldRule& rule)
{
    std::memcpy(reinterpret_cast<unsigned char*>(&settings) + rule.offset,
        reinterpret_cast<const unsigned char*>(&kDefaults) + rule.offset, rule.span());
}

// All zero until resetSettingsAtStartup fills it.
ScaleSettings g_current{};

} // namespace

ScaleSettings defaultSettings()
{
    return kDefaults;
}

ScaleSettings& currentSettings()
{
    return g_current;
}

void InitDefaultSettings()
{
    // Walking the rules instead of copying kDefaults whole is what leaves reserved and padding
    // bytes untouched, since zero rules are skipped.
    for (const auto& rule : kFieldRules) {
        if (rule.kind == FieldRule::ZeroBytes)
            continue;
        // The two keep-proportional fields are matched by offset and skipped; their defaults are
        // 0, so skipping them only lets a value already in the live record survive.
        if (rule.offset == offsetof(ScaleSettings, KeepTextBoxesProportional)
            || rule.offset == offsetof(ScaleSettings, KeepAllProportional))
            continue;
        copyDefault(g_current, rule);
    }
}

void resetSettingsAtStartup()
{
    auto* bytes = reinterpret_cast<unsigned char*>(&g_current);
    const size_t first = offsetof(ScaleSettings, KeepTextBoxesProportional);
    const size_t last = offsetof(ScaleSettings, KeepAllProportional);
    // Clears offsets 15 to 25 inclusive, 25 - 15 + 1 = 11 bytes, which also zeroes reserved17,
    // reserved20 and every keep field in between.
    std::memset(bytes + first, 0, last - first + 1);
    // Must follow the memset: it restores the non-zero defaults just cleared, such as
    // KeepTextProportional and KeepAnchoredProportional back to 1, while the skipped fields and
    // reserved bytes stay 0.
    InitDefaultSettings();
}

bool keepsEveryRange(const ScaleSettings& settings)
{
    // A null result means no rule failed, so a single bad byte anywhere fails the whole record.
    return foundation::firstBrokenRule(&settings, kFieldRules) == nullptr;
}

std::span<const std::byte, kScaleSettingsSize> bytesOf(const ScaleSettings& settings)
{
    // A view onto the record's own memory, not a copy; it is valid only while settings lives and
    // shows any later change to it.
    return std::as_bytes(std::span<const ScaleSettings, 1>(&settings, 1));
}

} // namespace amplex
