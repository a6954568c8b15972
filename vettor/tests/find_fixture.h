// A document of four pages with the colour "Signal" (a spot colour) used by items of every kind, the palette
// shown with Signal's row selected, and the searches run from its buttons.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "vettor/tests/vettor_fixture.h"
#include "xtapi/view_records.h"

namespace vettor::testing {

class FindTest : public VettorTest {
protected:
    void SetUp() override;

    /// A plain box 100 points high on page `page` (from 0), `top` points down, using Signal as named.
    int32_t usedAsFrame(size_t page, double top, xt::Fixed weight = xt::kFixedOne);
    int32_t usedAsBackground(size_t page, double top, xt::Fixed shade = xt::kFixedOne, double left = 100);
    /// A frame whose second colour (record bytes 74 and 82) is Signal.
    int32_t usedAsSecondFrameColour(size_t page, double top);
    /// A box carrying an "XQBK" block that names Signal, in use or not.
    int32_t usedByBlock(size_t page, double top, int32_t inUse = 1);
    int32_t usedByShortBlock(size_t page, double top);
    int32_t lineInColour(size_t page, double top);
    /// A group of two boxes, the second with a Signal background; returns that box.
    int32_t groupedBackground(size_t page, double top);
    int32_t plainBox(size_t page, double top);
    int32_t textBoxWithBackground(size_t page, double top);
    int32_t pictureWithBackground(size_t page, double top);
    /// A picture box printing its picture in Signal.
    int32_t pictureInColour(size_t page, double top);
    int32_t masterBoxWithBackground(size_t masterPage, double top);
    /// Sets record byte `offset` of the item to `bits` (or-ed in) and returns the item.
    int32_t withRecordByte(int32_t item, size_t offset, uint8_t bits);

    /// A text box holding `text` ("\r" ends a paragraph), in Black.
    int32_t textBox(size_t page, double top, std::string_view text, double height = 100);
    void colourCharacters(int32_t box, int32_t from, int32_t to);
    /// The rule above (or below) the paragraph holding `at`, in Signal.
    void ruleAbove(int32_t box, int32_t at);
    void ruleBelow(int32_t box, int32_t at);

    void clickFind(int32_t button) { click(button); }
    int32_t currentItem() { return items().current(); }
    /// The current item after each of `presses` presses of Find Any.
    std::vector<int32_t> findAnyOrder(int presses);
    /// The current text box and its story's selection: {box, start, end}.
    std::vector<int32_t> selectedText();
    /// After each press of Find Any: the current box and its selection.
    std::vector<std::vector<int32_t>> textFinds(int presses);
    xt::ViewPoint viewAt();

    int16_t m_signal = 0;
};

} // namespace vettor::testing
