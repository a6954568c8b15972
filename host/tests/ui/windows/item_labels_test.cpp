// Items by their labels: which label each item of a dialog gets, and which item a script's label names.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "host/ui/windows/dialog_resource.h"
#include "host/ui/windows/item_labels.h"
#include "host/ui/windows/window_model.h"

namespace host_tests {
namespace {

using host::ui::DialogActionKind;
using Kind = xt::DialogItemKind;

// Each item sits at 0,0 with size 40 by 12, no flags and value 0. The text is bounded one byte
// short of its buffer, so it always ends.
xt::DialogItemTemplate labelItem(int16_t id, Kind kind, const char* text = "")
{
    xt::DialogItemTemplate made{id, kind, 0, 0, 0, 40, 12, 0, {}};
    std::strncpy(made.text, text, sizeof made.text - 1);
    return made;
}

/// A window built from the items in the order given, as a dialog resource lists them.
host::ui::Window windowOf(std::vector<xt::DialogItemTemplate> items)
{
    // Items are built in the order given, and this order decides labelling, since a field can take
    // its label from the items just before it.
    host::ui::Window window(1, 1);
    host::ui::DialogTemplate dialog;
    dialog.title = "Test";
    dialog.items = std::move(items);
    host::ui::buildWindow(window, 1, dialog);
    return window;
}

/// The labels of the items that have one, by number.
using Labels = std::map<int32_t, std::string>;

// itemLabels maps item number to label only for items that get one. Unlabelled items are absent,
// not mapped to an empty string.
TEST(ItemLabelsTest, AnItemShowsItsLabelOrTakesTheOneBeforeIt)
{
    struct Case {
        const char* what;
        std::vector<xt::DialogItemTemplate> items;
        Labels labels;
    };
    // Traces: three texts followed by three fields pair up one to one, in order. When a check box
    // is followed by a text, the text names field 11, and popup 16 takes "Color:" while popup 17
    // gets nothing. Counts that disagree, as with two radio buttons before three fields or three
    // texts before one popup, label nothing. "to" lacks a colon. The picture after "Scale by:"
    // stops it from naming field 19.
    const Case cases[] = {
        {"buttons, boxes and texts show their own; a field's text is what was typed, not its label",
            {labelItem(1, Kind::Button, "OK"), labelItem(4, Kind::CheckBox, "Wrap text"), labelItem(5, Kind::RadioButton, "Auto"),
                labelItem(6, Kind::StaticText, "Count"), labelItem(7, Kind::EditText, "12 pt"), labelItem(8, Kind::Frame, "Range"),
                labelItem(9, Kind::PopupMenu, "Presets:")},
            {{1, "OK"}, {4, "Wrap text"}, {5, "Auto"}, {6, "Count"}, {8, "Range"}, {9, "Presets:"}}},
        {"a row of texts before as many fields names them in order",
            {labelItem(3, Kind::StaticText, "Rows:"), labelItem(4, Kind::StaticText, "Columns:"),
                labelItem(5, Kind::StaticText, "Fill Table with:"), labelItem(6, Kind::EditText), labelItem(7, Kind::EditText),
                labelItem(8, Kind::EditText)},
            {{3, "Rows:"}, {4, "Columns:"}, {5, "Fill Table with:"}, {6, "Rows:"}, {7, "Columns:"}, {8, "Fill Table with:"}}},
        {"a check box before a text: the text names the field; a second popup keeps its number",
            {labelItem(9, Kind::CheckBox, "Adjust Indents:"), labelItem(10, Kind::StaticText, "Left:"), labelItem(11, Kind::EditText),
                labelItem(14, Kind::CheckBox, "Add Rules:"), labelItem(15, Kind::StaticText, "Color:"),
                labelItem(16, Kind::PopupMenu), labelItem(17, Kind::PopupMenu)},
            {{9, "Adjust Indents:"}, {10, "Left:"}, {11, "Left:"}, {14, "Add Rules:"}, {15, "Color:"}, {16, "Color:"}}},
        {"a check box or radio button ending with a colon names the field after it",
            {labelItem(9, Kind::CheckBox, "Maximum column width:"), labelItem(10, Kind::EditText),
                labelItem(13, Kind::RadioButton, "Fit to:"), labelItem(14, Kind::EditText)},
            {{9, "Maximum column width:"}, {10, "Maximum column width:"}, {13, "Fit to:"}, {14, "Fit to:"}}},
        {"two radio buttons before seven fields say nothing sure of any",
            {labelItem(3, Kind::RadioButton, "R:"), labelItem(4, Kind::RadioButton, "C:"), labelItem(5, Kind::EditText),
                labelItem(6, Kind::EditText), labelItem(7, Kind::EditText)},
            {{3, "R:"}, {4, "C:"}}},
        {"several texts before one popup say nothing sure of it",
            {labelItem(19, Kind::StaticText, "Auto fit:"), labelItem(20, Kind::StaticText, "Start:"),
                labelItem(24, Kind::StaticText, "Color:"), labelItem(25, Kind::PopupMenu)},
            {{19, "Auto fit:"}, {20, "Start:"}, {24, "Color:"}}},
        {"a text without a colon, or one before a picture, names nothing",
            {labelItem(3, Kind::RadioButton, "From page"), labelItem(17, Kind::EditText), labelItem(25, Kind::StaticText, "to"),
                labelItem(18, Kind::EditText), labelItem(15, Kind::StaticText, "Scale by:"), labelItem(11, Kind::Picture),
                labelItem(19, Kind::EditText)},
            {{3, "From page"}, {25, "to"}, {15, "Scale by:"}}},
    };
    for (const auto& c : cases) {
        // Tags any failure with the case's description.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::ui::itemLabels(windowOf(c.items)), c.labels);
    }
}

TEST(ItemLabelsTest, ALabelNamesTheItemItsActionTakes)
{
    // Fields 20 and 23 share the label "Thickness:". Items 30 and 31 differ only in case, which
    // sets up the ambiguity cases below.
    const host::ui::Window window = windowOf({labelItem(1, Kind::Button, "OK"), labelItem(5, Kind::Button, "New Table..."),
        labelItem(9, Kind::CheckBox, "Maximum column width:"), labelItem(10, Kind::EditText), labelItem(19, Kind::StaticText, "Thickness:"),
        labelItem(20, Kind::EditText), labelItem(22, Kind::StaticText, "Thickness:"), labelItem(23, Kind::EditText),
        labelItem(30, Kind::CheckBox, "Vertical"), labelItem(31, Kind::RadioButton, "vertical")});
    struct Case {
        const char* label;
        DialogActionKind action;
        std::optional<int32_t> item;
        const char* problem;
    };
    // Traces: "New Table" and "Maximum column width" match with their trailing "..." or ":"
    // dropped. "Vertical" equals item 30 exactly, so that match wins. "VERTICAL" equals neither
    // exactly but both ignoring case, so it is refused. The action picks the item kind, so "OK"
    // fails as a field. A found item comes with an empty problem.
    const Case cases[] = {
        {"OK", DialogActionKind::Click, 1, ""},
        {"New Table", DialogActionKind::Click, 5, ""},              // without its "..."
        {"new table...", DialogActionKind::Click, 5, ""},           // without regard to case, where one item fits
        {"Maximum column width:", DialogActionKind::Check, 9, ""},  // the check box...
        {"Maximum column width", DialogActionKind::SetText, 10, ""}, // ...and the field it stands before
        {"Vertical", DialogActionKind::Check, 30, ""},              // the exact text decides before case does
        {"VERTICAL", DialogActionKind::Check, std::nullopt,
            "\"VERTICAL\" labels more than one check box or radio button (items 30 and 31): name it by its number"},
        {"Thickness:", DialogActionKind::SetText, std::nullopt,
            "\"Thickness:\" labels more than one field (items 20 and 23): name it by its number"},
        {"OK", DialogActionKind::SetText, std::nullopt, "no field is labelled \"OK\""},
        {"Thickness", DialogActionKind::Choose, std::nullopt, "no popup or list is labelled \"Thickness\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Returns the item number, or an empty optional with the reason in problem.
        const auto match = host::ui::findLabelled(window, c.label, c.action);
        EXPECT_EQ(match.item, c.item);
        EXPECT_EQ(match.problem, c.problem);
    }
}

} // namespace
} // namespace host_tests
