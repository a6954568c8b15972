// Crop marks, guides and dimension arrows.
#include "trimora/engine/edge_marks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "foundation/binding/calls/guides.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/text/measurement_text.h"
#include "foundation/text/text_helpers.h"
#include "trimora/bookkeeping/fit_text_box.h"
#include "trimora/bookkeeping/mark_tags.h"
#include "trimora/engine/folds.h"
#include "trimora/engine/mark_items.h"
#include "trimora/resources/trimora_id.h"
#include "xtapi/dialogs.h"
#include "xtapi/page_records.h"

namespace trimora {
namespace {

constexpr Fixed kSpreadEdgeGap = 3 * xt::kFixedOne;
constexpr Fixed kLabelHalfHeight = 5 * xt::kFixedOne;
/// A label's half width per character, and the point added to it.
constexpr Fixed kLabelCharacterHalfWidth = 0x2A000;  // 2.625 pt
constexpr Fixed kLabelSpare = xt::kFixedOne;
constexpr Fixed kLabelSize = 7 * xt::kFixedOne;
constexpr Fixed kQuarterTurn = 90 * xt::kFixedOne;

xt::FourLetterCode guideKindOf(const MarkRun& run)
{
    const auto offset = static_cast<xt::FourLetterCode>(static_cast<int16_t>(run.markClass) - 1);
    return (run.boxMode() ? kGuideKindBoxTrim : kGuideKindTrim) + offset;
}

void addCropLine(MarkRun& run, xt::FixedPoint first, xt::FixedPoint second)
{
    ClampToSpread(run, first, second);
    // Back into the run's coordinates for addMarkLine, which takes them there.
    const xt::FixedPoint origin = run.toSpread(0, 0);
    const LineLook look{colourNamed(run, run.colourName()), run.folds ? kFoldLineStyle : uint8_t{0}, false};
    addMarkLine(run, first.h - origin.h, first.v - origin.v, second.h - origin.h, second.v - origin.v, look, MarkCrop);
}

bool hasHorizontalFolds(const CropSet& s)
{
    if (s.foldMode != 0)
        return std::any_of(std::begin(s.customHorizontalFolds), std::end(s.customHorizontalFolds), [](Fixed v) { return v != 0; });
    return s.evenHorizontalFolds != 0 && s.horizontalFoldCount != 0;
}

/// A number in Fixed units as the host shows plain numbers. Past what a Fixed holds (a real length of
/// 32,768 or more at a drawing scale) the whole part is written here and only the fraction is the host's,
/// so that the label shows the true value in the host's own form.
std::string plainNumberText(int64_t value)
{
    if (value >= INT32_MIN && value <= INT32_MAX)
        return foundation::MeasurementToCString(xt::UnitPlainNumber, static_cast<Fixed>(value));
    const int64_t magnitude = value < 0 ? -value : value;
    int64_t whole = magnitude / xt::kFixedOne;
    std::string fraction = foundation::MeasurementToCString(xt::UnitPlainNumber, static_cast<Fixed>(magnitude % xt::kFixedOne));
    // The host rounds the fraction: one that rounds up to a whole carries into the whole part.
    if (fraction == "1") {
        ++whole;
        fraction = "0";
    }
    const std::string decimals = fraction.size() > 1 && fraction[0] == '0' ? fraction.substr(1) : "";
    return (value < 0 ? "-" : "") + std::to_string(whole) + decimals;
}

std::string lengthText(const MarkRun& run, Fixed length, bool vertical)
{
    std::string measurement = run.s.scaleOn != 0 && run.s.scalePageLength > 0
        ? FormatScaledLength(run.s, length)
        : foundation::MeasurementToCString(vertical ? xt::UnitVertical : xt::UnitHorizontal, length);
    const std::string_view label = run.label();
    if (label.empty())
        return measurement;
    return std::string(label) + ": " + measurement;
}

} // namespace

void ClampToSpread(const MarkRun& run, xt::FixedPoint& first, xt::FixedPoint& second)
{
    // A mark off the spread would stand on the pasteboard, where nothing prints: it is brought onto the
    // spread's edge instead. Only the line moves; the edge it marks keeps its place for the guides.
    const Fixed right = run.spread.right - kSpreadEdgeGap;
    const Fixed bottom = run.spread.bottom - kSpreadEdgeGap;
    for (xt::FixedPoint* point : {&first, &second}) {
        point->h = std::min(std::max(point->h, run.spread.left), right);
        point->v = std::min(std::max(point->v, run.spread.top), bottom);
    }
}

bool IsOutsidePageBounds(const MarkRun& run, Fixed position, Edge edge)
{
    if (edge == Edge::Horizontal)
        return position < 0 || position > run.pageHeight;
    return position < 0 || position > run.pageWidth;
}

void AddEdgeMarks(MarkRun& run, Fixed position, Edge edge)
{
    const Fixed spacing = run.s.markSpacing;
    const Fixed length = run.s.markLength;
    if (run.s.noCrops == 0 && run.crops) {
        if (edge == Edge::Horizontal) {
            const Fixed left = run.outerLeft() - spacing;
            const Fixed right = run.outerRight() + spacing;
            addCropLine(run, run.toSpread(left - length, position), run.toSpread(left, position));
            addCropLine(run, run.toSpread(right, position), run.toSpread(right + length, position));
        } else {
            const Fixed top = run.outerTop() - spacing;
            const Fixed bottom = run.outerBottom() + spacing;
            addCropLine(run, run.toSpread(position, top - length), run.toSpread(position, top));
            addCropLine(run, run.toSpread(position, bottom), run.toSpread(position, bottom + length));
        }
    }
    if (run.guides)
        AddMarkGuide(run, position, edge);
}

void AddMarkGuide(MarkRun& run, Fixed position, Edge edge)
{
    const bool onSpread = run.inSpread || IsOutsidePageBounds(run, position, edge);
    const xt::FixedPoint spreadPoint = run.toSpread(position, position);
    xt::GuideEntry entry{};
    entry.position = edge == Edge::Horizontal ? spreadPoint.v : spreadPoint.h;
    entry.colour = guideKindOf(run);
    entry.flags = run.s.lockGuides != 0 ? xt::kGuideLocked : 0;
    const int32_t kind = edge == Edge::Horizontal ? xt::kGuideHorizontal : xt::kGuideVertical;
    const int32_t set = onSpread ? xt::kGuideSpreadSet : xt::kGuidePageSet;
    if (guideStands(run.document, run.page, kind, set, entry))
        return;
    int16_t indexOffset = 0;
    xt::calls::GetPageIndexOffset(run.document, &indexOffset);
    int16_t index = 0;
    xt::calls::GuideOp3598(run.document, run.page + indexOffset, kind, &entry, set, &index);
}

std::string FormatScaledLength(const CropSet& s, Fixed length)
{
    static constexpr const char* kSuffixes[] = {" \"", " cm", " '", " m"};
    // The most a length and a scale can make is far within what 64 bits hold; a stored scale of no page
    // length is held there too.
    const double real = std::clamp(static_cast<double>(length) / s.scalePageLength * s.scaleRealLength, -9.0e18, 9.0e18);
    const char* suffix = s.scaleUnit < std::size(kSuffixes) ? kSuffixes[s.scaleUnit] : "";
    return plainNumberText(static_cast<int64_t>(real)) + suffix;
}

void AddDimensionArrow(MarkRun& run, Fixed x1, Fixed y1, Fixed x2, Fixed y2, bool fold)
{
    const CropSet& s = run.s;
    const bool centreMarks = s.registrationMarks != 0 && s.regCenters != 0;
    Fixed across = 0;  // moves a vertical arrow right
    Fixed down = 0;    // moves a horizontal arrow up
    if (fold) {
        across = down = centreMarks ? -s.markLength / 2 : 0;
    } else {
        across = down = centreMarks ? s.markLength : 0;
        if (hasHorizontalFolds(s))
            across = s.markLength;
        if (hasVerticalFolds(s))
            down = s.markLength;
    }
    const bool vertical = x1 == x2;
    if (vertical) {
        x1 += across;
        x2 += across;
    } else {
        y1 -= down;
        y2 -= down;
    }
    const LineLook look{colourNamed(run, run.colourName()), 0, true};
    addMarkLine(run, x1, y1, x2, y2, look, MarkArrow);

    const std::string text = lengthText(run, vertical ? y2 - y1 : x2 - x1, vertical);
    const auto characters = static_cast<Fixed>(foundation::storyCharacters(text).size());
    const Fixed halfWidth = characters * kLabelCharacterHalfWidth + kLabelSpare;
    const Fixed midX = x1 + (x2 - x1) / 2;
    const Fixed midY = y1 + (y2 - y1) / 2;
    const xt::FixedRect rect{midY - kLabelHalfHeight, midX - halfWidth, midY + kLabelHalfHeight, midX + halfWidth};
    const int16_t font = s.fontOn != 0 ? foundation::FontIdFromName(textOf(s.labelFont)) : foundation::kNoFont;
    const TextPiece piece{text, kLabelSize, look.colour, font > 0 ? font : foundation::kNoFont};
    const int32_t box = addMarkText(run, rect, vertical ? kQuarterTurn : 0, {piece}, MarkArrow, true);
    if (box != 0)
        FitTextBoxHeight(box);
}

} // namespace trimora
