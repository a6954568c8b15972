// The find fixture's document: items of each kind that use Signal, built in a line each.
#include "vettor/tests/find_fixture.h"

#include <cstring>

#include "host/api/view/view_geometry.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_text.h"
#include "xtapi/box_record.h"

namespace vettor::testing {
namespace {

// The four-letter code under which `usedByBlock` and `usedByShortBlock` attach their data blocks
// to a box.
constexpr xt::FourLetterCode kColourBlock = 0x4B425158;

// Builds a zeroed block of `size` bytes. It writes `inUse` as four bytes at 0x12 and the colour
// index as two bytes at 0x1A, but only where the block is long enough to hold each field.
host::model::DataBlock colourBlock(int16_t colour, int32_t inUse, size_t size = 0x1C)
{
    host::model::DataBlock bytes(size, 0);
    // A field is written only when it fits. At the short size 0x1B, `inUse` (ending at 0x16) is
    // written, while the colour (ending at 0x1C) is left out, so the block holds no colour.
    if (size >= 0x16)
        std::memcpy(bytes.data() + 0x12, &inUse, sizeof inUse);
    if (size >= 0x1C)
        std::memcpy(bytes.data() + 0x1A, &colour, sizeof colour);
    return bytes;
}

} // namespace

// Gives every test a four-page document and chooses Signal's row in the palette. `m_signal` holds
// Signal's colour index and is the colour each builder below applies.
void FindTest::SetUp()
{
    VettorTest::SetUp();
    newDocument(4);
    m_signal = addRgbColour("Signal", 100, 30, 0, true);
    ASSERT_NO_FATAL_FAILURE(chooseVettorItem());
    const int32_t row = rowOf("Signal");
    ASSERT_GE(row, 0);
    chooseRow(row);
}

// A 100-high, 200-wide box at `top` with no background colour. The other box builders start from
// it, so a box uses Signal only through what they add.
int32_t FindTest::plainBox(size_t page, double top)
{
    host::model::Item& box = host::model::testdoc::addBox(layout(), page, rect(top, 100, top + 100, 300));
    box.setBackground({xt::kNoColour, 0});
    return box.ref();
}

// A zero `weight` gives a frame that is coloured but has no width; the item tests expect the
// search to skip it.
int32_t FindTest::usedAsFrame(size_t page, double top, xt::Fixed weight)
{
    host::model::Item& box = item(plainBox(page, top));
    box.setWeight(weight);
    box.setFrame({m_signal, xt::kFixedOne});
    return box.ref();
}

// Resets the box's rectangle so `left` can move it sideways. `shade` 0 gives a Signal background
// of no shade, which the search skips.
int32_t FindTest::usedAsBackground(size_t page, double top, xt::Fixed shade, double left)
{
    host::model::Item& box = item(plainBox(page, top));
    box.setRect(rect(top, left, top + 100, left + 200));
    box.setBackground({m_signal, shade});
    return box.ref();
}

// Sets a width first, then writes a full value at byte 74 and Signal's index at byte 82 of the raw
// box record before applying it back.
int32_t FindTest::usedAsSecondFrameColour(size_t page, double top)
{
    host::model::Item& box = item(plainBox(page, top));
    box.setWeight(xt::kFixedOne);
    xt::BoxRecord record = box.record();
    xt::writeAt(&record, int32_t{xt::kFixedOne}, 74);
    xt::writeAt(&record, m_signal, 82);
    box.apply(record);
    return box.ref();
}

// Attaches a full-size block to the box's holder. `inUse` 0 gives the block that reports its
// colour unused.
int32_t FindTest::usedByBlock(size_t page, double top, int32_t inUse)
{
    const int32_t box = plainBox(page, top);
    auto& blocks = layout().dataBlocks();
    blocks.setBlock(blocks.holderRef(host::model::HolderKind::Box, box), kColourBlock, colourBlock(m_signal, inUse));
    return box;
}

int32_t FindTest::usedByShortBlock(size_t page, double top)
{
    const int32_t box = plainBox(page, top);
    auto& blocks = layout().dataBlocks();
    blocks.setBlock(blocks.holderRef(host::model::HolderKind::Box, box), kColourBlock, colourBlock(m_signal, 1, 0x1B));
    return box;
}

// A line with both frame and background in Signal. The item tests expect it never to be found,
// because lines are not among the kinds searched.
int32_t FindTest::lineInColour(size_t page, double top)
{
    host::model::Item& line = host::model::testdoc::addLine(layout(), page, host::model::testdoc::point(top, 100),
        host::model::testdoc::point(top, 400));
    line.setWeight(xt::kFixedOne);
    line.setFrame({m_signal, xt::kFixedOne});
    line.setBackground({m_signal, xt::kFixedOne});
    return line.ref();
}

// Two overlapping boxes, 20 apart, grouped together. Only the second has a Signal background, and
// it is returned as the grouped item the search must pass over.
int32_t FindTest::groupedBackground(size_t page, double top)
{
    const int32_t first = plainBox(page, top);
    const int32_t second = plainBox(page, top + 20);
    item(second).setBackground({m_signal, xt::kFixedOne});
    host::model::testdoc::addGroup(layout(), {first, second});
    return second;
}

int32_t FindTest::textBoxWithBackground(size_t page, double top)
{
    host::model::Item& box = host::model::testdoc::addTextBox(layout(), page, rect(top, 100, top + 100, 300));
    box.setBackground({m_signal, xt::kFixedOne});
    return box.ref();
}

int32_t FindTest::pictureWithBackground(size_t page, double top)
{
    host::model::Item& box = host::model::testdoc::addPictureBox(layout(), page, rect(top, 100, top + 100, 300));
    box.setBackground({m_signal, xt::kFixedOne});
    return box.ref();
}

// The background is cleared, so only the picture colour ties this box to Signal.
int32_t FindTest::pictureInColour(size_t page, double top)
{
    host::model::Item& box = host::model::testdoc::addPictureBox(layout(), page, rect(top, 100, top + 100, 300));
    box.setBackground({xt::kNoColour, 0});
    box.setPictureColour(m_signal);
    return box.ref();
}

int32_t FindTest::masterBoxWithBackground(size_t masterPage, double top)
{
    host::model::Item& box = layout().items().addItem(layout().masters().page(masterPage).ref(), xt::BoxKind::Plain,
        xt::shape::kRectangle, rect(top, 100, top + 100, 300));
    box.setBackground({m_signal, xt::kFixedOne});
    return box.ref();
}

// ORs `bits` into the byte at `offset` of the raw record. `offset` must lie within
// `xt::BoxRecord`. Example: offset 4 with 0x01 gives the turned-off background case.
int32_t FindTest::withRecordByte(int32_t ref, size_t offset, uint8_t bits)
{
    host::model::Item& box = item(ref);
    xt::BoxRecord record = box.record();
    reinterpret_cast<uint8_t*>(&record)[offset] |= bits;
    box.apply(record);
    return ref;
}

int32_t FindTest::textBox(size_t page, double top, std::string_view text, double height)
{
    host::model::Item& box = host::model::testdoc::addTextBox(layout(), page, rect(top, 72, top + height, 540));
    box.setBackground({xt::kNoColour, 0});
    host::model::testdoc::setText(layout(), box.ref(), text);
    return box.ref();
}

// Colours the characters from `from` up to `to`. For example, 0 to 3 covers "red", and a search
// selects the same span back as {box, 0, 3}.
void FindTest::colourCharacters(int32_t box, int32_t from, int32_t to)
{
    host::model::storyOfTextBox(layout(), box)->setCharacterValue({from, to}, xt::kCharColour, m_signal);
}

void FindTest::ruleAbove(int32_t box, int32_t at)
{
    host::model::Story& story = *host::model::storyOfTextBox(layout(), box);
    // An empty range at `at` marks the paragraph holding that character. The rule is turned on
    // first, then given Signal's colour.
    story.setParagraphValue({at, at}, xt::kParaRuleAboveOn, 1);
    story.setParagraphValue({at, at}, xt::kParaRuleAboveColour, m_signal);
}

void FindTest::ruleBelow(int32_t box, int32_t at)
{
    host::model::Story& story = *host::model::storyOfTextBox(layout(), box);
    story.setParagraphValue({at, at}, xt::kParaRuleBelowOn, 1);
    story.setParagraphValue({at, at}, xt::kParaRuleBelowColour, m_signal);
}

std::vector<int32_t> FindTest::findAnyOrder(int presses)
{
    std::vector<int32_t> found;
    for (int i = 0; i < presses; ++i) {
        clickFind(kFindAny);
        found.push_back(currentItem());
    }
    return found;
}

std::vector<int32_t> FindTest::selectedText()
{
    const int32_t box = currentItem();
    // Item 0 means nothing current, so no story is looked up. A picture box also has no story, and
    // both cases yield the item alone.
    const host::model::Story* story = box != 0 ? host::model::storyOfTextBox(layout(), box) : nullptr;
    if (!story)
        return {box};
    return {box, story->selection().start, story->selection().end};
}

// Presses Find Any `presses` times and records, after each press, the current box and its selected
// span. A press that beeps repeats the previous entry.
std::vector<std::vector<int32_t>> FindTest::textFinds(int presses)
{
    std::vector<std::vector<int32_t>> found;
    for (int i = 0; i < presses; ++i) {
        clickFind(kFindAny);
        found.push_back(selectedText());
    }
    return found;
}

xt::ViewPoint FindTest::viewAt()
{
    // The layout's scroll position, compared in the tests against spread offsets of 2377 pixels
    // each.
    return host::api::scrollPosition(layout());
}

} // namespace vettor::testing
