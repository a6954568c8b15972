// Pages drawn as SVG: the page and its guides, each kind of item where it lies, text made safe, and `draw`.
#include "host/app/drawing/page_svg.h"
#include "host/app/drawing/page_chain_marks.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "host/app/script/script_parser.h"
#include "host/app/program/script_runner.h"
#include "host/app/drawing/svg_writer.h"
#include "host/host.h"
#include "host/model/items/table.h"
#include "host/model/spread_layout.h"
#include "testing/temporary_folder.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace host::app {
namespace {

using namespace model::testdoc;
using model::Item;

/// The lines of the SVG that hold every one of `parts`: each element sits on a line of its own.
std::vector<std::string> linesWith(const std::string& svg, std::initializer_list<std::string_view> parts)
{
    // Splits the SVG at newlines and keeps each line that contains every part as a substring; with
    // no parts, or an empty part, every line matches.
    std::vector<std::string> found;
    std::istringstream lines(svg);
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        for (std::string_view part : parts)
            all = all && line.find(part) != std::string::npos;
        if (all)
            found.push_back(line);
    }
    return found;
}

// The search includes the closing quote, so ref 1 does not match `data-item="12"`. A count other
// than one fails the test without stopping it. An empty result makes the caller's `find` return
// npos, so its own check fails instead of reading past the end.
std::string itemLine(const std::string& svg, const model::Item& item)
{
    const auto found = linesWith(svg, {"data-item=\"" + std::to_string(item.ref()) + "\""});
    EXPECT_EQ(found.size(), 1u) << svg;
    return found.empty() ? std::string() : found.front();
}

// `m_model` is declared before `m_layout`, so it exists when the reference is bound to the
// document it creates. That document has two pages, indexes 0 and 1, as the later tests rely on.
class PageDrawing : public ::testing::Test {
protected:
    model::DocumentModel m_model;
    model::Layout& m_layout = m_model.newDocument({2, {}, "Brochure"});
};

TEST_F(PageDrawing, DrawsThePageItsMarginsColumnsAndGuides)
{
    // Two columns with a 12 pt gutter across the 540 pt between the 36 pt margins: (540 - 12) / 2
    // = 264, so the first column ends at 36 + 264 = 300 and the second starts at 312, each guide
    // running from 36 to 792 - 36 = 756.
    m_layout.setup().setColumns({2, pt(12)});
    // A vertical guide spans the whole page height, 0 to 792, and a horizontal one the whole
    // width. The fractional 250.5 checks that numbers are written without rounding to whole
    // points. The third guide is on page 1 and must not show on page 0.
    m_layout.guides().add({0, m_layout.page(0).ref()}, model::GuideKind::Vertical, {pt(100), {}, 0, 0, 0, {}, 0});
    m_layout.guides().add({0, m_layout.page(0).ref()}, model::GuideKind::Horizontal, {pt(250.5), {}, 0, 0, 0, {}, 0});
    m_layout.guides().add({0, m_layout.page(1).ref()}, model::GuideKind::Vertical, {pt(400), {}, 0, 0, 0, {}, 0});

    // The page is chosen by its zero-based index.
    const std::string svg = drawPageSvg(m_layout, 0);
    // `rfind` from position 0 checks that the output starts with the XML declaration.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    // The width and height in pt match the unitless viewBox, so one user unit is one point on the
    // 612 by 792 page.
    EXPECT_EQ(linesWith(svg, {"<svg ", "width=\"612pt\"", "height=\"792pt\"", "viewBox=\"0 0 612 792\""}).size(), 1u);
    EXPECT_EQ(linesWith(svg, {"class=\"page\"", "width=\"612\"", "height=\"792\""}).size(), 1u);
    EXPECT_EQ(linesWith(svg, {"class=\"margins\"", "x=\"36\" y=\"36\" width=\"540\" height=\"720\""}).size(), 1u);
    // Two columns of 264 pt with a 12 pt gutter between them.
    EXPECT_EQ(linesWith(svg, {"column-guide", "x1=\"300\" y1=\"36\" x2=\"300\" y2=\"756\""}).size(), 1u);
    EXPECT_EQ(linesWith(svg, {"column-guide", "x1=\"312\""}).size(), 1u);
    EXPECT_EQ(linesWith(svg, {"class=\"guide\"", "x1=\"100\" y1=\"0\" x2=\"100\" y2=\"792\""}).size(), 1u);
    EXPECT_EQ(linesWith(svg, {"class=\"guide\"", "x1=\"0\" y1=\"250.5\" x2=\"612\" y2=\"250.5\""}).size(), 1u);
    // No line at all may carry this coordinate.
    EXPECT_TRUE(linesWith(svg, {"x1=\"400\""}).empty()) << "page 2's guide is not page 1's";
    // The document ends with the closing tag and a newline.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST_F(PageDrawing, DrawsEachKindOfItemWhereItLies)
{
    // The helpers take the vertical coordinate first: `rect(100, 50, 200, 150)` is top, left,
    // bottom, right, giving x = 50, y = 100, width 150 - 50 = 100 and height 200 - 100 = 100.
    Item& box = addBox(m_layout, 0, rect(100, 50, 200, 150));
    box.setWeight(pt(2));
    // `rect(300, 100, 340, 200)` gives x 100, y 300, 100 wide and 40 tall, so its centre is (150,
    // 320), the pivot of the rotation. The angle is passed through `pt()` like a length and drawn
    // as 30 degrees.
    Item& turned = addBox(m_layout, 0, rect(300, 100, 340, 200));
    turned.setAngle(pt(30));
    // `rect(400, 100, 440, 200)` gives an ellipse centred at x 150, y 420, with radii 100 / 2 = 50
    // and 40 / 2 = 20.
    Item& oval = addBox(m_layout, 0, rect(400, 100, 440, 200), xt::BoxKind::Plain, xt::shape::kOval);
    // Points are vertical first too: `point(10, 20)` becomes x1 = 20, y1 = 10.
    Item& line = addLine(m_layout, 0, point(10, 20), point(30, 60));
    // Each vertex is swapped the same way, so (500, 100) is written "100,500".
    Item& polygon = addShape(m_layout, 0, {point(500, 100), point(500, 200), point(550, 150)});
    // The empty picture box spans x 300 to 400 and y 600 to 700, and its cross joins opposite
    // corners.
    Item& picture = addPictureBox(m_layout, 0, rect(600, 300, 700, 400));
    // On page 1, so absent from page 0's drawing.
    Item& elsewhere = addBox(m_layout, 1, rect(10, 10, 20, 20));

    const std::string svg = drawPageSvg(m_layout, 0);
    const std::string boxLine = itemLine(svg, box);
    EXPECT_NE(boxLine.find("<rect class=\"box\""), std::string::npos) << boxLine;
    EXPECT_NE(boxLine.find("x=\"50\" y=\"100\" width=\"100\" height=\"100\""), std::string::npos) << boxLine;
    EXPECT_NE(boxLine.find("stroke-width=\"2\""), std::string::npos) << boxLine;
    // Counter-clockwise on the page is a negative SVG rotation, about the box's centre.
    EXPECT_EQ(linesWith(svg, {"<g transform=\"rotate(-30 150 320)\">"}).size(), 1u);
    EXPECT_NE(itemLine(svg, turned).find("x=\"100\" y=\"300\" width=\"100\" height=\"40\""), std::string::npos);
    EXPECT_NE(itemLine(svg, oval).find("<ellipse class=\"box\" data-item=\"" + std::to_string(oval.ref())
                                           + "\" cx=\"150\" cy=\"420\" rx=\"50\" ry=\"20\""),
        std::string::npos);
    EXPECT_NE(itemLine(svg, line).find("x1=\"20\" y1=\"10\" x2=\"60\" y2=\"30\""), std::string::npos);
    EXPECT_NE(itemLine(svg, polygon).find("<polygon class=\"box\""), std::string::npos);
    EXPECT_NE(itemLine(svg, polygon).find("points=\"100,500 200,500 150,550\""), std::string::npos);
    EXPECT_NE(itemLine(svg, picture).find("<rect class=\"picture-box\""), std::string::npos);
    EXPECT_EQ(linesWith(svg, {"picture-cross", "x1=\"300\" y1=\"600\" x2=\"400\" y2=\"700\""}).size(), 1u);
    EXPECT_EQ(linesWith(svg, {"picture-cross", "x1=\"300\" y1=\"700\" x2=\"400\" y2=\"600\""}).size(), 1u);
    EXPECT_TRUE(linesWith(svg, {"data-item=\"" + std::to_string(elsewhere.ref()) + "\""}).empty());
}

TEST_F(PageDrawing, TurnedLineIsDrawnByItsEndPoints)
{
    // Starts at (100, 100), is 50 pt long and is turned 90 degrees.
    Item& line = addAngledLine(m_layout, 0, point(100, 100), pt(50), 90);
    const std::string svg = drawPageSvg(m_layout, 0);
    // Turned a quarter counter-clockwise about its first end, the line runs up the page, unrotated in SVG.
    EXPECT_NE(itemLine(svg, line).find("x1=\"100\" y1=\"100\" x2=\"100\" y2=\"50\""), std::string::npos)
        << itemLine(svg, line);
    // The end point is computed, so no rotate transform appears anywhere in the page.
    EXPECT_TRUE(linesWith(svg, {"rotate("}).empty());
}

/// A line's style draws as dashes in multiples of its weight, and its arrowheads at the ends the style names;
/// a box's frame takes its style too, and a picture box shows its image file from its top left corner.
TEST_F(PageDrawing, DrawsLineStylesArrowheadsAndPictureFiles)
{
    // `point(100, 100)` to `point(100, 200)` runs across the page from x 100 to x 200 at y 100.
    Item& fold = addLine(m_layout, 0, point(100, 100), point(100, 200));
    fold.setWeight(pt(2));
    fold.setLineStyle(3);
    fold.setArrowheads(xt::kArrowAtSecond);
    Item& dotted = addBox(m_layout, 0, rect(300, 100, 350, 200));
    dotted.setWeight(pt(1));
    dotted.setLineStyle(1);
    Item& picture = addPictureBox(m_layout, 0, rect(400, 100, 450, 200));
    // The `&` in the file name must come out escaped in the href. The image is 120 by 60, larger
    // than the 100 by 50 box it sits in.
    picture.setPictureFile({"logo & mark.png", {pt(120), pt(60)}});
    const std::string svg = drawPageSvg(m_layout, 0);
    // Style 3 at weight 2 writes dashes 8 4 2 4, that is 4 2 1 2 times the weight. Style 1 at
    // weight 1 writes 1 2.
    EXPECT_NE(itemLine(svg, fold).find("stroke-dasharray=\"8 4 2 4\""), std::string::npos) << itemLine(svg, fold);
    EXPECT_NE(itemLine(svg, dotted).find("stroke-dasharray=\"1 2\""), std::string::npos) << itemLine(svg, dotted);
    // One arrowhead, its tip at the second end (200, 100), reaching back 8 pt along the line.
    const auto arrows = linesWith(svg, {"class=\"arrowhead\""});
    ASSERT_EQ(arrows.size(), 1u) << svg;
    // The tip is at x 200 and the base at x 192, 3 pt either side of the line.
    EXPECT_NE(arrows.front().find("points=\"200,100 192,103 192,97\""), std::string::npos) << arrows.front();
    EXPECT_EQ(linesWith(svg, {"picture-cross"}).size(), 0u) << "a picture box with a picture shows no cross";
    EXPECT_EQ(linesWith(svg, {"<image href=\"logo &amp; mark.png\" width=\"120\" height=\"60\""}).size(), 1u) << svg;
    // `rect(400, 100, 450, 200)` puts the nested svg at x 100, y 400, 100 wide and 50 tall. The
    // image is drawn inside that viewport from its top left corner.
    EXPECT_EQ(linesWith(svg, {"<svg class=\"picture\" x=\"100\" y=\"400\" width=\"100\" height=\"50\""}).size(), 1u) << svg;
}

/// The linking tool's view: an arrow from each box to the next in its chain, one leaving the page for a
/// box on another page, and a mark on the box where a chain's text stops fitting; the report names them.
TEST_F(PageDrawing, DrawsChainArrowsAndTheOverflowMark)
{
    // The first box spans x 100 to 200 and y 100 to 150, the second x 300 to 400 and y 300 to 350.
    // The third is on page 1, so the second box's link leaves page 0.
    const int32_t first = addTextBox(m_layout, 0, rect(100, 100, 150, 200)).ref();
    const int32_t second = addTextBox(m_layout, 0, rect(300, 300, 350, 400)).ref();
    const int32_t third = addTextBox(m_layout, 1, rect(100, 100, 150, 200)).ref();
    const int32_t alone = addTextBox(m_layout, 0, rect(500, 100, 520, 200)).ref();
    // Only 20 pt wide and 10 pt tall, so the sentence given to it overflows.
    const int32_t full = addTextBox(m_layout, 0, rect(600, 100, 610, 120)).ref();
    setText(m_layout, alone, "Fits.");
    setText(m_layout, full, "This sentence cannot fit in a box this small.");
    // Before any linking, the only mark is the full box's overflow; the box whose text fits gets
    // none.
    const std::string before = drawPageSvg(m_layout, 0);
    EXPECT_TRUE(linesWith(before, {"chain-link"}).empty()) << "no chains yet";
    EXPECT_EQ(linesWith(before, {"class=\"overflow\""}).size(), 1u);

    // Everything after this depends on the chain, so a failed link stops the test.
    ASSERT_TRUE(linkChain(m_layout, {first, second, third}));
    setText(m_layout, first, "Short.");
    const std::string svg = drawPageSvg(m_layout, 0);
    const std::string f = std::to_string(first), s = std::to_string(second), t = std::to_string(third);
    const auto within = linesWith(svg, {"class=\"chain-link\"", "data-from=\"" + f + "\"", "data-to=\"" + s + "\""});
    ASSERT_EQ(within.size(), 1u) << svg;
    // From inside the first box's bottom right corner to inside the second's top left corner.
    EXPECT_NE(within.front().find("x1=\"196\" y1=\"146\" x2=\"304\" y2=\"304\""), std::string::npos) << within.front();
    const auto leaving = linesWith(svg, {"class=\"chain-link\"", "data-from=\"" + s + "\"", "data-to=\"" + t + "\""});
    ASSERT_EQ(leaving.size(), 1u) << svg;
    // From the second box's corner (400, 350), 4 pt inward gives (396, 346). Because its target is
    // on another page, the link is a stub 18 pt further right and down.
    EXPECT_NE(leaving.front().find("x1=\"396\" y1=\"346\" x2=\"414\" y2=\"364\""), std::string::npos) << leaving.front();
    // One head for each of the two links drawn on page 0.
    EXPECT_EQ(linesWith(svg, {"chain-link-head"}).size(), 2u);
    const auto overflow = linesWith(svg, {"class=\"overflow\""});
    ASSERT_EQ(overflow.size(), 1u) << "the chain's text fits; the full box's does not";
    EXPECT_NE(overflow.front().find("data-item=\"" + std::to_string(full) + "\""), std::string::npos);
    // The report starts with a space and lists links as "from > to" before overflows. With nothing
    // to report it is the empty string.
    EXPECT_EQ(describeChainMarks(chainMarksOf(m_layout, 0)),
        " (links: " + f + " > " + s + ", " + s + " > " + t + "; overflows: " + std::to_string(full) + ")");
    EXPECT_EQ(describeChainMarks(chainMarksOf(m_layout, 1)), "") << "the chain's last box holds its text";

    // Four hundred characters put at the start of the chain's story make the chain overflow. The
    // mark moves to the chain's last box on page 1, and page 0's report stays as it was.
    m_layout.stories().storyOfBox(first)->insert(0, std::u16string(400, u'x'));
    EXPECT_EQ(describeChainMarks(chainMarksOf(m_layout, 1)), " (overflows: " + t + ")") << "the mark sits on the last box";
    EXPECT_EQ(describeChainMarks(chainMarksOf(m_layout, 0)),
        " (links: " + f + " > " + s + ", " + s + " > " + t + "; overflows: " + std::to_string(full) + ")")
        << "the boxes the chain runs on from show no mark";
}

TEST_F(PageDrawing, DrawsGroupsAsTheirMembersAndTablesAsTheirCells)
{
    Item& a = addBox(m_layout, 0, rect(10, 10, 20, 20));
    Item& b = addBox(m_layout, 0, rect(30, 30, 40, 40));
    // The members are expected after the group's opening tag, which shows they are drawn inside
    // it.
    Item& group = addGroup(m_layout, {a.ref(), b.ref()});
    // A table at (100, 100) with columns 50 and 70 wide and one row 20 tall. Its cells are drawn
    // as text boxes at x 100 and x 150.
    Item& table = addTable(m_layout, 0, point(100, 100), {pt(50), pt(70)}, {pt(20)});
    // Selected together, two items stand in a pseudo-group: each is still drawn once, by itself.
    Item& c = addBox(m_layout, 0, rect(50, 50, 60, 60));
    Item& d = addBox(m_layout, 0, rect(70, 70, 80, 80));
    // Selecting two items puts them in a pseudo-group; it must not add a group element or draw
    // them twice.
    select(m_layout, {c.ref(), d.ref()});

    const std::string svg = drawPageSvg(m_layout, 0);
    const std::string open = "<g class=\"group\" data-item=\"" + std::to_string(group.ref()) + "\">";
    const size_t groupAt = svg.find(open);
    ASSERT_NE(groupAt, std::string::npos) << svg;
    EXPECT_GT(svg.find("data-item=\"" + std::to_string(a.ref()) + "\""), groupAt);
    EXPECT_GT(svg.find("data-item=\"" + std::to_string(b.ref()) + "\""), groupAt);
    EXPECT_EQ(linesWith(svg, {"<g class=\"table\" data-item=\"" + std::to_string(table.ref()) + "\">"}).size(), 1u);
    EXPECT_NE(itemLine(svg, c).find("x=\"50\" y=\"50\""), std::string::npos);
    EXPECT_NE(itemLine(svg, d).find("x=\"70\" y=\"70\""), std::string::npos);
    EXPECT_EQ(linesWith(svg, {"<rect class=\"text-box\"", "x=\"100\" y=\"100\" width=\"50\" height=\"20\""}).size(), 1u);
    EXPECT_EQ(linesWith(svg, {"<rect class=\"text-box\"", "x=\"150\" y=\"100\" width=\"70\" height=\"20\""}).size(), 1u);
}

TEST_F(PageDrawing, DrawsComposedTextLinesEscaped)
{
    Item& box = addTextBox(m_layout, 0, rect(100, 50, 300, 350));
    // The box's left edge is x 50, and a 4 pt frame inset puts the text at x 54.
    setTextFrame(m_layout, box.ref(), pt(4));
    setType(m_layout, box.ref(), 1, pt(12));
    // The `\r` breaks the text into two lines. Each of the five markup characters must come out as
    // its entity.
    setText(m_layout, box.ref(), "Tom & <Jerry>\r\"Quotes\" 'too'");

    const std::string svg = drawPageSvg(m_layout, 0);
    const auto texts = linesWith(svg, {"<text "});
    ASSERT_EQ(texts.size(), 2u) << svg;
    EXPECT_NE(texts[0].find("x=\"54\""), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("font-size=\"12\""), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find(">Tom &amp; &lt;Jerry&gt;</text>"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find(">&quot;Quotes&quot; &apos;too&apos;</text>"), std::string::npos) << texts[1];
    // The baselines lie inside the box, the second below the first.
    const auto baseline = [](const std::string& line) {
        // Reads the value of the first attribute written as ` y="`, up to its closing quote.
        const size_t at = line.find(" y=\"") + 4;
        return std::stod(line.substr(at, line.find('"', at) - at));
    };
    EXPECT_GT(baseline(texts[0]), 104);
    // The first baseline lies below the 104 inset, and above it by less than one and a half times
    // the 12 pt size.
    EXPECT_LT(baseline(texts[0]), 104 + 12 * 1.5);
    EXPECT_GT(baseline(texts[1]), baseline(texts[0]));
}

TEST_F(PageDrawing, DrawsEachCellsTextAtItsVerticalAlignment)
{
    // One row 60 pt tall: a line of 12-pt type leaves room that the alignment gives above or below it.
    Item& table = addTable(m_layout, 0, point(100, 100), {pt(50), pt(50), pt(50), pt(50)}, {pt(60)});
    const model::Table& grid = *m_layout.items().table(table.ref());
    // The value 7 is not one of the named alignments.
    const uint8_t alignments[] = {xt::kVerticalAlignTop, xt::kVerticalAlignCentre, xt::kVerticalAlignBottom, 7};
    const char* texts[] = {"Top", "Centre", "Bottom", "Odd"};
    for (int32_t column = 0; column < 4; ++column) {
        const int32_t cell = grid.cell(column, 0);
        setTextFrame(m_layout, cell, pt(2));
        setType(m_layout, cell, 1, pt(12));
        setText(m_layout, cell, texts[column]);
        // The alignment has no helper of its own. The item's text fields are copied, changed and
        // written back with `setText`; changing only the copy would have no effect.
        Item& item = *m_layout.items().find(cell);
        xt::TextFields fields = item.text();
        fields.verticalAlign = alignments[column];
        item.setText(fields);
    }

    const std::string svg = drawPageSvg(m_layout, 0);
    // Returns -1 when the word is not on exactly one text line, so the `ASSERT_GT` on the top word
    // catches a missing line.
    const auto baselineOf = [&](std::string_view text) {
        const auto found = linesWith(svg, {"<text ", ">" + std::string(text) + "</text>"});
        if (found.size() != 1)
            return -1.0;
        const size_t at = found.front().find(" y=\"") + 4;
        return std::stod(found.front().substr(at, found.front().find('"', at) - at));
    };
    const double top = baselineOf("Top");
    const double centre = baselineOf("Centre");
    const double bottom = baselineOf("Bottom");
    ASSERT_GT(top, 0) << svg;
    // The row runs from 100 to 160 with 2 pt inset: a 12-pt line's descent stays above 158 at the bottom.
    EXPECT_LT(top, 100 + 2 + 14) << "at the top, below the inset by the type's ascent";
    EXPECT_GT(bottom, 158 - 4) << "at the bottom, its descent on the bottom inset";
    EXPECT_LT(bottom, 158);
    // Centring leaves equal room above and below, so the centred baseline lies midway between the
    // top and bottom ones.
    EXPECT_NEAR(centre, (top + bottom) / 2, 0.01) << "centred: as much room above as below";
    // Unknown alignment 7 gives exactly the top baseline.
    EXPECT_EQ(baselineOf("Odd"), top) << "an alignment the host does not know stands at the top";
}

TEST_F(PageDrawing, DrawsFramesBackgroundsLinesAndTextInTheirColours)
{
    // The channels are 16-bit values; the SVG writes their high bytes, so Sky is #66b3ff.
    const int16_t sky = m_layout.colours().add("Sky", model::ColourValue::rgb({0x6666, 0xB333, 0xFFFF}), model::Ink::Spot).id;
    Item& box = addBox(m_layout, 0, rect(100, 50, 200, 150));
    box.setWeight(pt(2));
    box.setFrame({xt::kRedColour, xt::kFixedOne});
    // A background shade of 0.5 moves the colour halfway toward white, which gives #b3d9ff for
    // Sky. `kFixedOne` is full strength.
    box.setBackground({sky, pt(0.5)});
    Item& noFrameColour = addBox(m_layout, 0, rect(300, 50, 400, 150));
    noFrameColour.setWeight(pt(2));
    // A frame of no colour is drawn as a grey hairline 0.25 wide whatever the weight. A background
    // at shade 0 gives `fill="none"`.
    noFrameColour.setFrame({xt::kNoColour, xt::kFixedOne});
    noFrameColour.setBackground({xt::kYellowColour, 0});
    Item& noBackground = addBox(m_layout, 0, rect(500, 50, 600, 150));
    noBackground.setBackground({xt::kYellowColour, xt::kFixedOne});
    xt::BoxRecord record = noBackground.record();
    record.itemFlags = 0x01; // the no-background bit
    // With this flag set, the box has no fill even though its background is full yellow.
    noBackground.apply(record);
    Item& line = addLine(m_layout, 0, point(10, 20), point(30, 60));
    // Cyan at half shade comes out as #7fffff.
    line.setFrame({xt::kCyanColour, pt(0.5)});
    Item& text = addTextBox(m_layout, 0, rect(650, 50, 750, 550));
    model::Story& story = setText(m_layout, text.ref(), "Blue sky\rall black");
    // A copy of the first character's attributes, changed and then applied to a range.
    model::CharacterAttributes blue = story.characterRuns().valueAt(0);
    blue.colour = sky;
    // The range is half-open: {5, 8} covers characters 5 to 7, "sky" in "Blue sky". Each run of
    // one colour becomes its own tspan.
    story.setCharacterAttributes({5, 8}, blue);

    const std::string svg = drawPageSvg(m_layout, 0);
    EXPECT_NE(itemLine(svg, box).find("fill=\"#b3d9ff\" stroke=\"#ff0000\" stroke-width=\"2\""), std::string::npos)
        << itemLine(svg, box) << " (Sky at 50 % and Red)";
    EXPECT_NE(itemLine(svg, noFrameColour).find("fill=\"none\" stroke=\"#999999\" stroke-width=\"0.25\""), std::string::npos)
        << "a frame of no colour shows as a hairline, a background at 0 % not at all: " << itemLine(svg, noFrameColour);
    EXPECT_NE(itemLine(svg, noBackground).find("fill=\"none\""), std::string::npos) << itemLine(svg, noBackground);
    EXPECT_NE(itemLine(svg, line).find("stroke=\"#7fffff\""), std::string::npos) << itemLine(svg, line);
    const auto texts = linesWith(svg, {"<text "});
    ASSERT_EQ(texts.size(), 2u) << svg;
    EXPECT_NE(texts[0].find("><tspan fill=\"#000000\">Blue </tspan><tspan fill=\"#66b3ff\">sky</tspan></text>"), std::string::npos)
        << texts[0];
    EXPECT_NE(texts[1].find("fill=\"#000000\">all black</text>"), std::string::npos) << texts[1];
}

TEST_F(PageDrawing, DrawsEachFontWithTheFamilyOfItsWidths)
{
    struct Case {
        int16_t font;
        const char* family;
    };
    // Each font number is drawn with a generic family. Numbers outside the table fall back to
    // serif.
    const Case cases[] = {
        {1, "serif"},      // Times
        {2, "sans-serif"}, // Helvetica
        {3, "monospace"},  // Courier
        {5, "sans-serif"}, // Arial, set with the sans widths
        {7, "monospace"},  // Courier New
        {99, "serif"},     // a font the host does not know is set with the serif widths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        // Each case gets a fresh document, so one font's setting cannot carry into the next case.
        model::DocumentModel model;
        model::Layout& layout = model.newDocument({1, {}, "Fonts"});
        Item& box = addTextBox(layout, 0, rect(100, 50, 300, 350));
        setType(layout, box.ref(), c.font, pt(12));
        setText(layout, box.ref(), "Type");
        const auto texts = linesWith(drawPageSvg(layout, 0), {"<text "});
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(std::string("font-family=\"") + c.family + "\""), std::string::npos) << texts[0];
    }
}

TEST_F(PageDrawing, AFontChangeWithinALineIsDrawnInEachFamily)
{
    Item& box = addTextBox(m_layout, 0, rect(100, 50, 300, 350));
    setType(m_layout, box.ref(), 1, pt(12));
    model::Story& story = setText(m_layout, box.ref(), "Call code() here");
    // The half-open range {5, 11} covers "code()", characters 5 to 10.
    story.setCharacterValue({5, 11}, xt::kCharFont, 3);

    const auto texts = linesWith(drawPageSvg(m_layout, 0), {"<text "});
    ASSERT_EQ(texts.size(), 1u);
    // The line keeps the box's serif family, and only the changed run's tspan names monospace.
    EXPECT_NE(texts[0].find("font-family=\"serif\""), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("<tspan fill=\"#000000\" font-family=\"monospace\">code()</tspan>"), std::string::npos) << texts[0];
}

TEST_F(PageDrawing, DrawsARightPageInItsOwnCoordinates)
{
    model::setFacingPages(m_layout, true);
    // With facing pages, appending a third page gives indexes 0 to 2.
    m_layout.appendPage({});
    // Pages 2 and 3 share a spread; page 3 starts 612 pt across it.
    Item& box = addBox(m_layout, 2, rect(100, 700, 150, 750));
    const std::string svg = drawPageSvg(m_layout, 2);
    // The box's left edge at 700 on the spread, less the 612 where the page starts, is x 88 on the
    // page.
    EXPECT_NE(itemLine(svg, box).find("x=\"88\" y=\"100\" width=\"50\" height=\"50\""), std::string::npos)
        << itemLine(svg, box);
}

TEST_F(PageDrawing, RefusesAPageTheLayoutDoesNotHave)
{
    // The layout has pages 0 and 1, so index 2 throws.
    EXPECT_THROW(drawPageSvg(m_layout, 2), std::out_of_range);
}

TEST(SvgText, EscapesMarkupAndReplacesWhatXmlForbids)
{
    const struct {
        std::string_view text;
        std::string_view expected;
    } kCases[] = {
        {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
        {"tab\tand line\n", "tab\tand line\n"},
        {std::string_view("nul\0bell\x07", 9), "nul\xEF\xBF\xBD" "bell\xEF\xBF\xBD"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},    // well-formed UTF-8 kept
        {"bad \xC3 end", "bad \xEF\xBF\xBD end"},                      // a cut sequence
        {"over \xC0\xAF", "over \xEF\xBF\xBD\xEF\xBF\xBD"},            // an overlong '/'
        {"sur \xED\xA0\x80", "sur \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // an encoded surrogate
    };
    for (const auto& row : kCases) {
        // NUL and BEL become the replacement character while tab and newline stay. In bad UTF-8,
        // each byte that cannot be decoded becomes one replacement character: one for the cut
        // sequence, two for the overlong pair and three for the surrogate.
        SCOPED_TRACE(std::string(row.text));
        EXPECT_EQ(escapeXml(row.text), row.expected);
    }
    EXPECT_EQ(utf8FromUtf16(u"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
    // A lone high surrogate becomes one replacement character, and the character after it is kept.
    EXPECT_EQ(utf8FromUtf16(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(svgNumber(-0.0001), "0");
    EXPECT_EQ(svgNumber(12.5), "12.5");
    // At most three decimals, trailing zeros dropped, and a value that rounds to zero is written
    // "0" with no minus sign.
    EXPECT_EQ(svgNumber(1.0 / 3), "0.333");
}

TEST(SvgText, CommentsAndTextOfAnyContentStayWellFormed)
{
    // A 10 by 10 picture for testing the writer's escaping alone.
    SvgWriter svg(10, 10);
    svg.comment("a -- b --> c");
    svg.textElement("text", {{"data-name", "\"><script>"}}, "</text><script>");
    const std::string out = svg.finish();
    // Double hyphens in a comment are split with a space so the comment cannot close early, and
    // `>` is escaped.
    EXPECT_NE(out.find("<!-- a - - b - -&gt; c -->"), std::string::npos) << out;
    EXPECT_NE(out.find("data-name=\"&quot;&gt;&lt;script&gt;\""), std::string::npos) << out;
    // No raw script tag may come from the attribute value or the element text.
    EXPECT_EQ(out.find("<script>"), std::string::npos) << out;
}

/// A host with no plug-ins, for the `draw` command; the work directory is a fresh folder.
class DrawCommand : public ::testing::Test {
protected:
    // The host's system directory lies inside the temporary folder, which is why "system" shows in
    // each listing of the folder.
    void SetUp() override
    {
        HostOptions options;
        options.systemDirectory = m_folder.path() / "system";
        m_host = std::make_unique<Host>(options);
        m_host->startSession();
    }

    // Each call parses the text and runs it with a new runner on the same host, using the folder
    // as its work directory. "session.txt" is the name error messages give as the script's. A
    // script that does not parse fails the test and returns `BadInput`.
    ExitStatus run(const char* text)
    {
        const ParseResult parsed = parseScript(text);
        EXPECT_TRUE(parsed.script);
        if (!parsed.script)
            return ExitStatus::BadInput;
        ScriptRunner runner(*m_host, m_out, m_err, m_folder.path());
        return runner.run(*parsed.script, "session.txt");
    }

    std::string fileText(const std::string& name) const
    {
        // Reads the whole file as bytes; a missing file gives an empty string.
        std::ifstream in(m_folder.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Declared before the host, so the host is destroyed first and the folder last.
    xt_testing::TemporaryFolder m_folder;
    std::unique_ptr<Host> m_host;
    std::ostringstream m_out;
    // Both streams build up over every run; a test that runs twice clears `m_err` between runs.
    std::ostringstream m_err;
};

TEST_F(DrawCommand, WritesThePageAsAnSvgFile)
{
    // The command numbers pages from 1, so "draw 2" is the page at index 1.
    EXPECT_EQ(run("new pages 2 size 300 x 400\ndraw 2 page-2.svg\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("[document] drew page 2 as \"page-2.svg\"\n"), std::string::npos) << m_out.str();
    const std::string svg = fileText("page-2.svg");
    EXPECT_NE(svg.find("viewBox=\"0 0 300 400\""), std::string::npos) << svg;
    EXPECT_EQ(svg, drawPageSvg(*m_host->currentDocument(), 1));
    // The folder holds only the new file and the system folder.
    EXPECT_EQ(m_folder.fileNames(), (std::vector<std::string>{"page-2.svg", "system"}));
}

TEST_F(DrawCommand, RefusesABadPageNamingTheLineAndWritesNothing)
{
    EXPECT_EQ(run("new pages 2\n# then a page too far\ndraw 3 page-3.svg\necho not reached\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:3: draw: there is no page 3; the document has 2 pages\n");
    EXPECT_EQ(m_out.str().find("not reached"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "page-3.svg"));
}

TEST_F(DrawCommand, RefusesWithoutADocumentOrAFolderToWriteIn)
{
    EXPECT_EQ(run("draw 1 page-1.svg\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: draw: no document is open\n");

    m_err.str("");
    // A subfolder that does not exist cannot be written in. No file, partial or whole, is left
    // behind.
    EXPECT_EQ(run("new\ndraw 1 missing/page-1.svg\n"), ExitStatus::Failed);
    EXPECT_NE(m_err.str().find("session.txt:2: draw: cannot write"), std::string::npos) << m_err.str();
    EXPECT_EQ(m_folder.fileNames(), (std::vector<std::string>{"system"}));
}

TEST_F(DrawCommand, AFailedDrawLeavesTheEarlierFileWhole)
{
    ASSERT_EQ(run("new\ndraw 1 page.svg\n"), ExitStatus::Ok) << m_err.str();
    const std::string before = fileText("page.svg");
    // A folder where the new picture is written beside the old: the write fails and the picture drawn before stays.
    std::filesystem::create_directory(m_folder.path() / ("page.svg.writing-" + std::to_string(::getpid())));
    EXPECT_EQ(run("new size 100 x 100\ndraw 1 page.svg\n"), ExitStatus::Failed);
    EXPECT_EQ(fileText("page.svg"), before);
}

} // namespace
} // namespace host::app
