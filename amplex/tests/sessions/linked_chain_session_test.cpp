// The linked-chain question answered No, as a user meets it after an undoable change: nothing is
// scaled, and the Edit menu still offers the Undo it offered before, which still gives back that change.
#include "amplex/tests/sessions/session_fixture.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace amplex::testing {
namespace {

using namespace host::model::testdoc;

constexpr const char* kLinkedChainQuestion =
    "Scaling within a linked text chain can cause unpredictable results. We suggest first unlinking "
    "using VORNE Threadix. Would you like to continue scaling?";

struct RoadCase {
    const char* name;
    std::vector<std::string> scaleLinked; // the lines that scale the selected linked box
};

void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> dialogScale()
{
    std::vector<std::string> lines{"dialog click 1", "dialog click 4"};
    lines.insert(lines.end(), kHalf.begin(), kHalf.end());
    lines.insert(lines.end(), {"dialog ok", "menu VORNE > Amplex..."});
    return lines;
}

const RoadCase kRoads[] = {
    {"menu", dialogScale()},
    // The palette's button scales with the settings the dialog left: 50 %.
    {"palette", {"palette click 4"}},
    // "Fit to" the page would move the box before it scaled.
    {"fit_to", {"dialog click 1", "dialog click 4", "dialog check 6 off", "dialog check 7 on", "dialog choose 8 0",
                   "dialog ok", "menu VORNE > Amplex..."}},
};

/// Two text boxes of one chain; the first is named "First".
void addChainOfTwo(host::model::Layout& doc)
{
    host::model::Item& first = addTextBox(doc, 0, rect(100, 100, 200, 300));
    first.setName("First");
    setText(doc, first.ref(), "A story that runs on into the next box.");
    const int32_t next = addTextBox(doc, 0, rect(300, 100, 400, 300)).ref();
    doc.stories().addTextBox(next);
    ASSERT_TRUE(doc.stories().link(first.ref(), next));
}

class DeclinedChainScale : public AmplexSessionTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(DeclinedChainScale, NoLeavesTheDocumentAndTheEarlierUndoAsTheyWere)
{
    host::model::Layout& doc = newDocument();
    addChainOfTwo(doc);
    addBox(doc, 0, rect(500, 100, 550, 200)).setName("Plain");

    // The earlier undoable change: the plain box scaled to 50 %.
    std::vector<std::string> lines{"menu View > Show Amplex Palette", "save before.json", "select Plain"};
    const std::vector<std::string> scale = dialogScale();
    lines.insert(lines.end(), scale.begin(), scale.end());
    lines.insert(lines.end(), {"save scaled.json", "select First", "answer No"});
    lines.insert(lines.end(), GetParam().scaleLinked.begin(), GetParam().scaleLinked.end());
    lines.insert(lines.end(), {std::string("expect-message ") + kLinkedChainQuestion, "save declined.json", "undo",
                                  "save undone.json"});
    const SessionOutcome outcome = run(GetParam().name, lines);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    const std::string scaled = outcome.saved("scaled.json");
    ASSERT_NE(scaled, outcome.saved("before.json")) << "the earlier scale changed nothing";
    EXPECT_EQ(outcome.saved("declined.json"), scaled) << "No changed the document";
    // Edit > Undo names the step it takes back as the Edit menu offered it.
    const size_t declined = outcome.printed.find("saved \"Session\" as \"declined.json\"");
    ASSERT_NE(declined, std::string::npos) << outcome.printed;
    EXPECT_NE(outcome.printed.find("[document] Undo Amplex\n", declined), std::string::npos) << outcome.printed;
    EXPECT_EQ(outcome.saved("undone.json"), outcome.saved("before.json")) << "Undo no longer gives back the earlier scale";
}

INSTANTIATE_TEST_SUITE_P(Roads, DeclinedChainScale, ::testing::ValuesIn(kRoads),
    [](const ::testing::TestParamInfo<RoadCase>& param) { return std::string(param.param.name); });

// Step and repeat scales copies, which hold no links, and leaves the chained box itself alone: nothing to ask.
using ChainedBoxCopies = AmplexSessionTest;

TEST_F(ChainedBoxCopies, AreMadeWithoutTheQuestion)
{
    addChainOfTwo(newDocument());
    std::vector<std::string> lines{"select First", "dialog click 1", "dialog click 4"};
    lines.insert(lines.end(), kHalf.begin(), kHalf.end());
    lines.insert(lines.end(), {"dialog set 21 \"2\"", "dialog ok", "menu VORNE > Amplex...", "save copied.json"});
    const SessionOutcome outcome = run("copies", lines);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    EXPECT_EQ(outcome.printed.find("[message]"), std::string::npos) << outcome.printed;
    EXPECT_EQ(outcome.document("copied.json")["layouts"][0]["items"].size(), 4u) << outcome.printed;
}

} // namespace
} // namespace amplex::testing
