// The host's check of what a user typed into a numeric field: text it cannot read and values outside the
// range the plug-in gave are refused with a message naming the range; what the plug-in put there is its own.
#include <gtest/gtest.h>

#include <climits>

#include "host/tests/host_fixture.h"
#include "host/ui/dialogs/field_check.h"
#include "xtapi/dialogs.h"

namespace host_tests {
namespace {

using host::ui::FieldFormat;
using host::ui::ItemKind;
using host::ui::WindowItem;

// Ranges are given in fixed point, so 1000 * kOne is the value 1000.
constexpr xt::Fixed kOne = xt::kFixedOne;
// INT32_MIN and INT32_MAX as bounds leave that side open. With both open, a refusal names only the
// unit ("Enter a percentage, such as 75%.") and no range.
constexpr FieldFormat kAnyPercent{xt::UnitPercent, INT32_MIN, INT32_MAX};
constexpr FieldFormat kAnyWidth{xt::UnitHorizontal, INT32_MIN, INT32_MAX};
constexpr FieldFormat kRepeatCount{xt::UnitPlainNumber, -1000 * kOne, 1000 * kOne};
// A range of 0 to 1000 that a page number shown by the plug-in may lie outside of.
constexpr FieldFormat kPageNumber{xt::UnitPlainNumber, 0, 1000 * kOne};
constexpr FieldFormat kIncrement{xt::UnitPoints, 0, 1000 * kOne};
// A text field: its bounds of 0 and 0 do not limit what it takes, and "abc" is accepted.
constexpr FieldFormat kFreeText{xt::UnitText, 0, 0};

// `typed` picks between typeText, as the user does, and setText, as the plug-in does. Only typed
// text is checked, and a disabled field is not checked at all.
struct FieldCase {
    const char* what;
    FieldFormat format;
    const char* text;
    bool typed;
    bool enabled;
    const char* message; // nullptr: the field takes its text
};

// The bounds are inclusive: "-1000" is taken at the edge of ±1000, while "2000" is refused. "-1
// pt" is below 0 pt, and its message gives the range in the field's unit. A comma as decimal mark
// is not read, so "1,5%" is refused.
const FieldCase kCases[] = {
    {"letters in a percentage", kAnyPercent, "abc", true, true,
        "\"abc\" is not a value this field takes. Enter a percentage, such as 75%."},
    {"an empty percentage", kAnyPercent, "", true, true,
        "\"\" is not a value this field takes. Enter a percentage, such as 75%."},
    {"a decimal comma", kAnyPercent, "1,5%", true, true,
        "\"1,5%\" is not a value this field takes. Enter a percentage, such as 75%."},
    {"a percentage in a width", kAnyWidth, "50%", true, true,
        "\"50%\" is not a value this field takes. Enter a measurement, such as 12 pt, 1.5 in or 10 mm."},
    {"a repeat count past its range", kRepeatCount, "2000", true, true,
        "\"2000\" is not a value this field takes. Enter a value between -1000 and 1000."},
    {"an increment below its range", kIncrement, "-1 pt", true, true,
        "\"-1 pt\" is not a value this field takes. Enter a value between 0 pt and 1000 pt."},
    {"a repeat count in range", kRepeatCount, "-1000", true, true, nullptr},
    {"a width in inches", kAnyWidth, "1.5 in", true, true, nullptr},
    {"a percentage past 100", kAnyPercent, "400%", true, true, nullptr},
    // The plug-in showed the document's last page, beyond the range it gave: the user typed nothing there.
    {"a page the plug-in showed", kPageNumber, "1999", false, true, nullptr},
    {"a page the user typed", kPageNumber, "1999", true, true,
        "\"1999\" is not a value this field takes. Enter a value between 0 and 1000."},
    {"a disabled field", kRepeatCount, "2000", true, false, nullptr},
    {"a text field", kFreeText, "abc", true, true, nullptr},
};

TEST(FieldCheckTest, TypedTextIsRefusedWhenTheFieldCannotTakeIt)
{
    for (const FieldCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh field for each case, so the text and enabled state of one case never reach the
        // next.
        WindowItem field(ItemKind::EditText);
        field.setFieldFormat(c.format);
        if (c.typed)
            field.typeText(c.text);
        else
            field.setText(c.text);
        field.setEnabled(c.enabled);
        const auto message = host::ui::fieldRefusal(field);
        // value_or turns a missing refusal into "(taken)", so a field wrongly taken fails with a
        // readable value.
        if (c.message)
            EXPECT_EQ(message.value_or("(taken)"), c.message);
        else
            EXPECT_FALSE(message) << *message;
    }
}

TEST(FieldCheckTest, TheRangeIsNamedBySideWhenOnlyOneIsGiven)
{
    // With only one side bounded, the message names that side. 4 * kOne in percent reads as 400%,
    // so one fixed unit is 100%.
    EXPECT_EQ(host::ui::rangeWords({xt::UnitWholeNumber, 2 * kOne, INT32_MAX}), "Enter a value of at least 2.");
    EXPECT_EQ(host::ui::rangeWords({xt::UnitPercent, INT32_MIN, 4 * kOne}), "Enter a value of at most 400%.");
    EXPECT_EQ(host::ui::rangeWords({xt::UnitWholeNumber, INT32_MIN, INT32_MAX}), "Enter a whole number.");
}

TEST_F(HostTest, ARefusedFieldGetsTheFocusWithItsTextSelectedAfterTheMessage)
{
    host::ui::Window& window = host().windows().open(501, 7);
    // Item 3 holds text within its range and item 4 text past it, so only item 4 should be
    // refused.
    window.addItem(3, ItemKind::EditText).setFieldFormat(kRepeatCount);
    window.item(3)->typeText("12");
    window.addItem(4, ItemKind::EditText).setFieldFormat(kRepeatCount);
    window.item(4)->typeText("2000");

    // The fields are checked in the order given, and the first one refused is reported with its
    // item.
    const auto refused = host::ui::refuseFirstUnreadable({{501, 3}, {501, 4}});

    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->item, 4);
    ASSERT_EQ(host().messageBoxes().size(), 1u);
    EXPECT_EQ(host().messageBoxes().back().text,
        "\"2000\" is not a value this field takes. Enter a value between -1000 and 1000.");
    EXPECT_EQ(window.focusedItem(), 4);
    // The selection from 0 to 0x7FFF covers the whole text, so the user's next keystroke replaces
    // the refused value.
    EXPECT_EQ(window.item(4)->setupValue("selection start"), 0);
    EXPECT_EQ(window.item(4)->setupValue("selection end"), 0x7FFF);
    // Item 3 alone holds acceptable text, so no field is refused and nothing comes back.
    EXPECT_FALSE(host::ui::refuseFirstUnreadable({{501, 3}}));
}

} // namespace
} // namespace host_tests
