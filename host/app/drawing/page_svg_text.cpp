// Text lines at their tab stops, paragraph rules and table grid lines, drawn as SVG.
#include "host/app/drawing/page_svg_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/app/drawing/page_svg_colours.h"
#include "host/model/composer/chain_layout.h"
#include "host/model/composer/line_breaker.h"
#include "host/model/composer/vertical_drop.h"
#include "host/model/document_model.h"
#include "host/model/fonts/font_families.h"
#include "host/model/text/text_boxes.h"

namespace host::app {
namespace {

using model::Item;

constexpr char16_t kTab = 9;
/// A paragraph rule of this style is drawn as two lines, each a third of its weight.
constexpr int16_t kDoubleRuleStyle = 7;

/// A piece of a composed line in one colour and one font family.
struct TextPiece {
    std::string fill;
    std::string family;
    std::string text;
};

/// The SVG family of a font: the generic family of the widths the composer sets it with, so that a viewer
/// draws the text about as wide as it was laid out.
std::string svgFontFamily(int16_t font)
{
    static constexpr const char* kByMetrics[] = {"serif", "sans-serif", "monospace"}; // by MetricSet
    const model::FontFamily* family = model::findFontFamily(font);
    return kByMetrics[static_cast<size_t>(family ? family->metrics : model::MetricSet::Serif)];
}

/// The characters [start, end) as they read (controls as spaces), cut where the colour or the family changes.
std::vector<TextPiece> pieceText(const model::ColourTable& colours, const model::Story& story, int32_t start, int32_t end)
{
    const std::u16string& text = story.text();
    std::vector<TextPiece> pieces;
    std::u16string piece;
    std::string fill;
    std::string family;
    for (int32_t offset = start; offset < end; ++offset) {
        const model::CharacterAttributes& attributes = story.characterRuns().valueAt(offset);
        const std::string colour = svgColour(colours, attributes.colour, attributes.shade).value_or("none");
        const std::string own = svgFontFamily(attributes.font);
        if ((colour != fill || own != family) && !piece.empty()) {
            pieces.push_back({fill, family, utf8FromUtf16(piece)});
            piece.clear();
        }
        fill = colour;
        family = own;
        const char16_t c = text[static_cast<size_t>(offset)];
        piece += c < 0x20 ? u' ' : c;
    }
    pieces.push_back({fill.empty() ? "none" : fill, family.empty() ? svgFontFamily(0) : family, utf8FromUtf16(piece)});
    return pieces;
}

/// The line's family is its first piece's; a piece in another family says its own.
void drawPiece(const PageCanvas& canvas, SvgAttributes place, const std::vector<TextPiece>& pieces)
{
    const std::string& family = pieces.front().family;
    place.emplace_back("font-family", family);
    if (pieces.size() == 1) {
        place.emplace_back("fill", pieces.front().fill);
        canvas.svg.textElement("text", place, pieces.front().text);
        return;
    }
    std::vector<std::pair<SvgAttributes, std::string>> spans;
    for (const TextPiece& piece : pieces) {
        SvgAttributes span{{"fill", piece.fill}};
        if (piece.family != family)
            span.emplace_back("font-family", piece.family);
        spans.push_back({std::move(span), piece.text});
    }
    canvas.svg.spansElement("text", place, spans);
}

/// The line's characters, paragraph end dropped, each stretch between TABs set where the composer set it.
void drawLine(const PageCanvas& canvas, const Item& box, const model::Story& story, const model::ComposedLine& line)
{
    const std::u16string& text = story.text();
    const auto size = static_cast<int32_t>(text.size());
    const int32_t start = std::clamp<int32_t>(line.start, 0, size);
    int32_t end = std::clamp<int32_t>(line.end, start, size);
    while (end > start && xt::isParagraphEnd(text[static_cast<size_t>(end - 1)]))
        --end;
    const xt::Fixed fontSize = story.characterRuns().valueAt(line.start).size;
    for (int32_t from = start;;) {
        int32_t to = from;
        while (to < end && text[static_cast<size_t>(to)] != kTab)
            ++to;
        if (to > from) {
            // The TABs before the stretch have moved the pen to their stops.
            const xt::Fixed x = line.left + model::measure(story, start, from, line.tabOrigin);
            const SvgAttributes place{{"x", svgNumber(canvas.x(box.rect().left + x))},
                {"y", svgNumber(canvas.y(box.rect().top + line.baseline))}, {"font-size", svgNumber(xt::toPoints(fontSize))}};
            drawPiece(canvas, place, pieceText(canvas.layout.colours(), story, from, to));
        }
        if (to >= end)
            return;
        from = to + 1;
    }
}

/// Where a paragraph's column lies across the box: the line's place less its indent and its alignment.
struct ColumnEdges {
    xt::Fixed left = 0;
    xt::Fixed right = 0;
};

ColumnEdges columnOf(const model::ComposedLine& line, const model::ParagraphAttributes& paragraph)
{
    xt::Fixed shift = 0;
    if (paragraph.alignment == model::Alignment::Centre)
        shift = (line.width - line.usedWidth) / 2;
    else if (paragraph.alignment == model::Alignment::Right)
        shift = line.width - line.usedWidth;
    const xt::Fixed left = line.left - shift - line.tabOrigin;
    return {left, left + line.tabOrigin + line.width + paragraph.rightIndent};
}

/// A paragraph rule from its top edge down by its weight, across the column less the paragraph's and the
/// rule's indents (a negative indent reaches past the paragraph's).
void drawRule(const PageCanvas& canvas, const Item& box, const model::ParagraphRule& rule, const model::ParagraphAttributes& paragraph,
    const ColumnEdges& column, xt::Fixed top)
{
    const auto colour = svgColour(canvas.layout.colours(), rule.colour, rule.shade);
    if (!colour || rule.weight <= 0)
        return;
    const double left = canvas.x(box.rect().left + column.left + paragraph.leftIndent + rule.leftIndent);
    const double right = canvas.x(box.rect().left + column.right - paragraph.rightIndent - rule.rightIndent);
    if (right <= left)
        return;
    const double y = canvas.y(box.rect().top + top);
    const double weight = xt::toPoints(rule.weight);
    if (rule.style == kDoubleRuleStyle) {
        for (const double at : {y + weight / 6, y + weight * 5 / 6})
            canvas.svg.element("line", {{"class", "rule"}, {"x1", svgNumber(left)}, {"y1", svgNumber(at)}, {"x2", svgNumber(right)},
                                           {"y2", svgNumber(at)}, {"stroke", *colour}, {"stroke-width", svgNumber(weight / 3)}});
        return;
    }
    SvgAttributes attributes{{"class", "rule"}, {"x1", svgNumber(left)}, {"y1", svgNumber(y + weight / 2)}, {"x2", svgNumber(right)},
        {"y2", svgNumber(y + weight / 2)}, {"stroke", *colour}, {"stroke-width", svgNumber(weight)}};
    const SvgAttributes dashes = strokeDashes(static_cast<uint8_t>(std::clamp<int16_t>(rule.style, 0, 255)), weight);
    attributes.insert(attributes.end(), dashes.begin(), dashes.end());
    canvas.svg.element("line", attributes);
}

/// A rule above ends `offset` above the baseline of the paragraph's first line; a rule below starts
/// `offset` below the baseline of its last line (negative offsets go the other way).
void drawRules(const PageCanvas& canvas, const Item& box, const model::Story& story, const model::ComposedLine& line)
{
    const model::TextRange paragraphRange = story.paragraphAt(line.start);
    const model::ParagraphAttributes& paragraph = story.paragraphAttributesAt(line.start);
    const ColumnEdges column = columnOf(line, paragraph);
    if (line.start == paragraphRange.start && paragraph.ruleAbove.on)
        drawRule(canvas, box, paragraph.ruleAbove, paragraph, column, line.baseline - paragraph.ruleAbove.offset - paragraph.ruleAbove.weight);
    if (line.end >= paragraphRange.end && paragraph.ruleBelow.on)
        drawRule(canvas, box, paragraph.ruleBelow, paragraph, column, line.baseline + paragraph.ruleBelow.offset);
}

xt::Fixed sumBefore(const std::vector<xt::Fixed>& sizes, size_t count)
{
    xt::Fixed sum = 0;
    for (size_t i = 0; i < count && i < sizes.size(); ++i)
        sum += sizes[i];
    return sum;
}

void drawGridLine(const PageCanvas& canvas, const model::GridLine& line, double x1, double y1, double x2, double y2)
{
    const auto colour = svgColour(canvas.layout.colours(), line.colour, line.shade);
    if (!colour || line.weight <= 0)
        return;
    const double weight = xt::toPoints(line.weight);
    if (line.style == model::kDoubleGridLine) {
        // Two strokes a third of the weight each, a third apart, centred on the line.
        const bool across = y1 == y2;
        for (const double side : {-weight / 3, weight / 3}) {
            canvas.svg.element("line", {{"class", "grid-line"}, {"x1", svgNumber(across ? x1 : x1 + side)},
                                           {"y1", svgNumber(across ? y1 + side : y1)}, {"x2", svgNumber(across ? x2 : x2 + side)},
                                           {"y2", svgNumber(across ? y2 + side : y2)}, {"stroke", *colour}, {"stroke-width", svgNumber(weight / 3)}});
        }
        return;
    }
    SvgAttributes attributes{{"class", "grid-line"}, {"x1", svgNumber(x1)}, {"y1", svgNumber(y1)}, {"x2", svgNumber(x2)},
        {"y2", svgNumber(y2)}, {"stroke", *colour}, {"stroke-width", svgNumber(weight)}};
    const SvgAttributes dashes = strokeDashes(line.style, weight);
    attributes.insert(attributes.end(), dashes.begin(), dashes.end());
    canvas.svg.element("line", attributes);
}

} // namespace

void drawTextLines(const PageCanvas& canvas, const Item& box)
{
    // Every box of a chain draws from one composition of it.
    const auto chain = model::ChainLayout::of(canvas.layout.stories(), box.ref(),
        [&](int32_t ref) { return model::textFrameOf(canvas.layout, ref); }, &model::sharedCompositions());
    if (!chain)
        return;
    const auto& boxes = chain->boxes();
    const auto at = std::find(boxes.begin(), boxes.end(), box.ref());
    if (at == boxes.end())
        return;
    const size_t boxIndex = static_cast<size_t>(at - boxes.begin());
    const std::optional<model::TextFrame> frame = model::textFrameOf(canvas.layout, box.ref());
    if (!frame)
        return;
    const model::VerticalDrop drop(chain->composition(), boxIndex, *frame, box.text().verticalAlign);
    const model::Story& story = chain->story();
    for (const model::ComposedLine& composed : chain->composition().lines) {
        if (composed.boxIndex != boxIndex || composed.overset)
            continue;
        const model::ComposedLine line = model::dropped(composed, drop.of(composed));
        drawRules(canvas, box, story, line);
        // An empty story's one line has nothing to draw.
        if (line.start != line.end)
            drawLine(canvas, box, story, line);
    }
}

void drawTableGrid(const PageCanvas& canvas, const Item& table)
{
    const model::Table* grid = canvas.layout.items().table(table.ref());
    const auto corner = canvas.layout.items().tableCorner(table.ref());
    if (!grid || !corner)
        return;
    const double left = canvas.x(corner->h);
    const double top = canvas.y(corner->v);
    const double right = left + xt::toPoints(sumBefore(grid->widths(), grid->widths().size()));
    const double bottom = top + xt::toPoints(sumBefore(grid->heights(), grid->heights().size()));
    canvas.svg.openElement("g", {{"class", "grid"}});
    for (int32_t k = 0; k <= grid->rowCount(); ++k) {
        const double y = top + xt::toPoints(sumBefore(grid->heights(), static_cast<size_t>(k)));
        drawGridLine(canvas, grid->rowGridLine(k), left, y, right, y);
    }
    for (int32_t k = 0; k <= grid->columnCount(); ++k) {
        const double x = left + xt::toPoints(sumBefore(grid->widths(), static_cast<size_t>(k)));
        drawGridLine(canvas, grid->columnGridLine(k), x, top, x, bottom);
    }
    canvas.svg.closeElement();
}

} // namespace host::app
