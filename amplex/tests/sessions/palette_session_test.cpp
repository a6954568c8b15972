// The Amplex palette as a session drives it: its buttons are named by what they do, so a script clicks them
// by label as it would by number.
#include "amplex/tests/sessions/session_fixture.h"
#include "testing/test_document.h"

namespace amplex::testing {
namespace {

using namespace host::model::testdoc;

class PaletteSession : public AmplexSessionTest {};

// Both cases run the same script and differ only in whether the fourth button is clicked by number
// or by label. Equal saved files show that the label reaches that button.
TEST_F(PaletteSession, AButtonClickedByItsLabelDoesWhatItsNumberDoes)
{
    struct Case {
        const char* name;
        const char* click;
    };
    const Case cases[] = {{"by-number", "palette click 4"}, {"by-label", "palette click \"Scale with Preset\""}};
    std::vector<std::string> saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new document with the same 200 pt wide, 100 pt high box, so the
        // two saves can be compared byte for byte.
        addBox(newDocument(), 0, rect(100, 100, 200, 300));
        const SessionOutcome outcome = run(c.name, {"menu View > Show Amplex Palette", "select all", c.click, "save scaled.json"});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
        saved.push_back(outcome.saved("scaled.json"));
    }
    EXPECT_EQ(saved[0], saved[1]);
    // At 75 % from the upper left, the 100 pt height becomes 75 (bottom 100+75=175) and the 200 pt
    // width becomes 150 (right 100+150=250).
    EXPECT_EQ(nlohmann::json::parse(saved[1])["layouts"][0]["items"][0]["rect"], nlohmann::json::parse("[100, 100, 175, 250]"))
        << "the palette's \"Current\" settings scale to 75 %";
}

// An unknown label fails the run with a nonzero exit code, and the printout then lists each button
// by number, kind and label, marking disabled ones.
TEST_F(PaletteSession, ALabelThePaletteLacksListsItsButtonsByWhatTheyDo)
{
    addBox(newDocument(), 0, rect(100, 100, 200, 300));
    const SessionOutcome outcome = run("listing", {"menu View > Show Amplex Palette", "select all", "palette click \"Zoom\""});
    EXPECT_NE(outcome.exitCode, 0);
    for (const char* line : {"  1 picture \"Scale...\"\n", "  2 picture \"Fit\" (disabled)\n", "  4 picture \"Scale with Preset\"\n"})
        EXPECT_NE(outcome.printed.find(line), std::string::npos) << line << " in\n" << outcome.printed;
}

} // namespace
} // namespace amplex::testing
