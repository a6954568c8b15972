// A selection that holds a text box and an item anchored in its text, scaled as a user scales it: the
// anchored item scales once, with its text, and its nominal place does not move the selection's corner.
#include "amplex/tests/sessions/session_fixture.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace amplex::testing {
namespace {

using namespace host::model::testdoc;

class AnchoredSelectionSession : public AmplexSessionTest {};

TEST_F(AnchoredSelectionSession, AnAnchoredBoxSelectedWithItsTextBoxScalesOnceAndLeavesTheCornerAlone)
{
    host::model::Layout& doc = newDocument();
    host::model::Item& textBox = addTextBox(doc, 0, rect(100, 100, 200, 300));
    textBox.setName("Text");
    setText(doc, textBox.ref(), "ab");
    host::model::Item& anchoredBox = addBox(doc, 0, rect(0, 0, 20, 40));
    anchoredBox.setName("Anchored");
    host::model::storyOfTextBox(doc, textBox.ref())->insertAnchor(1, anchoredBox.ref());
    // An item anchored in a story is no page item, so only a selection by name reaches it with its box.
    std::vector<std::string> lines{"save before.json", "select Text Anchored",
        "dialog click 1", "dialog click 4", "dialog set 19 \"50%\"", "dialog set 20 \"50%\""};
    for (const char* line : {"dialog ok", "menu VORNE > Amplex...", "save scaled.json", "undo", "save undone.json",
             "redo", "save redone.json", "undo", "save undone-again.json"})
        lines.emplace_back(line);
    const SessionOutcome outcome = run("anchored", lines);

    expectExactUndoRedo(outcome);
    const nlohmann::json items = outcome.document("scaled.json")["layouts"][0]["items"];
    const auto rectOf = [&](const char* name) {
        for (const nlohmann::json& item : items)
            if (item.value("name", "") == name)
                return item["rect"];
        return nlohmann::json();
    };
    EXPECT_EQ(rectOf("Text"), nlohmann::json::parse("[100, 100, 150, 200]")) << "about its own upper left";
    const nlohmann::json box = rectOf("Anchored");
    ASSERT_TRUE(box.is_array()) << items.dump();
    EXPECT_EQ(box[2].get<double>() - box[0].get<double>(), 10.0) << "20 pt high at 50 %, once";
    EXPECT_EQ(box[3].get<double>() - box[1].get<double>(), 20.0) << "40 pt wide at 50 %, once";
}

} // namespace
} // namespace amplex::testing
