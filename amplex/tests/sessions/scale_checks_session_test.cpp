// What the Amplex dialog does before it scales, as a user meets it in a session: a step amount that
// would make a copy's factor zero or negative, a scale past what the host holds and a page range that
// holds no page are refused before anything changes, and the "Fit to" entries that move the selection
// place it on the page and the bleed evenly.
#include <algorithm>
#include <array>

#include "amplex/tests/sessions/session_fixture.h"
#include "testing/test_document.h"

namespace amplex::testing {
namespace {

using namespace host::model::testdoc;

constexpr const char* kImproper = "Improper scaling number! Must be greater than zero.";

struct StepCase {
    const char* name;
    const char* repeat;
    const char* step;
    bool refused;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

const StepCase kStepCases[] = {
    {"third-copy-below-zero", "3", "-50%", true},       // 25 %, then -25 %: refused before the first copy
    {"third-copy-at-zero", "3", "-25%", true},          // 50 %, 25 %, 0 %
    {"third-page-below-zero", "-3", "-40%", true},      // pages at 75 %, 35 %, -5 %
    {"second-page-still-above-zero", "-2", "-50%", false}, // pages at 75 % and 25 %: the first page takes the factor as it is
    {"copies-that-shrink-but-stay", "3", "-20%", false},   // 55 %, 35 %, 15 %
};

class StepAmountSession : public AmplexSessionTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepAmountSession, ACopyFactorOfZeroOrLessIsRefusedBeforeAnythingChanges)
{
    const StepCase& c = GetParam();
    addBox(newDocument(), 0, rect(100, 100, 150, 200));
    std::vector<std::string> lines{"save before.json", "select all", "dialog click 1", "dialog click 4",
        "dialog set 19 \"75%\"", "dialog set 20 \"75%\"", std::string("dialog set 21 \"") + c.repeat + "\"",
        std::string("dialog set 22 \"") + c.step + "\"", "dialog ok", "menu VORNE > Amplex...", "save after.json"};
    if (c.refused)
        lines.insert(lines.end() - 1, std::string("expect-message ") + kImproper);
    const SessionOutcome outcome = run(c.name, lines);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    EXPECT_EQ(outcome.printed.find("could not finish"), std::string::npos) << outcome.printed;
    if (c.refused)
        EXPECT_EQ(outcome.saved("after.json"), outcome.saved("before.json"));
    else
        EXPECT_EQ(outcome.printed.find(kImproper), std::string::npos) << outcome.printed;
}

INSTANTIATE_TEST_SUITE_P(StepAmounts, StepAmountSession, ::testing::ValuesIn(kStepCases),
    [](const ::testing::TestParamInfo<StepCase>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

struct FitCase {
    const char* name;
    int row; // of the "Fit to" list
    std::array<double, 4> rect; // top, left, bottom, right on the 612 x 792 page
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

const FitCase kFitCases[] = {
    {"page", 0, {0, 0, 792, 612}},        // the page exactly, no overhang
    {"bleed", 2, {-9, -9, 801, 621}},     // 9 pt beyond every edge
};

class FitToSession : public AmplexSessionTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitToSession, TheSelectionCoversThePlaceItFitsAndUndoPutsItBack)
{
    const FitCase& c = GetParam();
    addBox(newDocument(), 0, rect(100, 100, 150, 200));
    const SessionOutcome outcome = run(c.name,
        scaleUndoRedo({"dialog check 6 off", "dialog check 7 on", "dialog choose 8 " + std::to_string(c.row)}));

    expectExactUndoRedo(outcome);
    const nlohmann::json scaled = outcome.document("scaled.json");
    ASSERT_EQ(scaled["layouts"][0]["items"].size(), 1u);
    const nlohmann::json& rect = scaled["layouts"][0]["items"][0]["rect"];
    for (size_t side = 0; side < 4; ++side)
        EXPECT_NEAR(rect[side].get<double>(), c.rect[side], 0.01) << "side " << side;
}

INSTANTIATE_TEST_SUITE_P(Entries, FitToSession, ::testing::ValuesIn(kFitCases),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

struct ReachCase {
    const char* name;
    int scaleFrom; // row of "Scale from:": 0 upper left, 1 centre of the selection
    double left;   // of the box, 144 pt wide and 216 pt high, its top at 72
    const char* factor;
    const char* repeat;
    const char* step;
    std::array<double, 4> rect; // the item reaching furthest down after the scale; all zero: refused
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

constexpr char kPastSpread[] = "Can't scale the selection that large: a layout holds no item larger than 32767 pt "
                               "or further than that from its spread's corner, so nothing was scaled.";

// The host holds positions and sizes up to 32767.99998 pt.
const ReachCase kReachCases[] = {
    {"corner-just-inside", 0, 72, "15100%", "1", "0%", {72, 72, 32688, 21816}},
    {"corner-just-past", 0, 72, "15200%", "1", "0%", {}}, // its bottom would be at 32904
    {"corner-past", 0, 22000, "10000%", "1", "0%", {}},    // 14400 pt wide, but reaching 36400
    {"far-past", 0, 72, "100000%", "1", "0%", {}},
    {"centre-where-the-corner-would-pass", 1, 22000, "14000%", "1", "0%", {-14940, 11992, 15300, 32152}},
    {"centre-just-past", 1, 22000, "15100%", "1", "0%", {}}, // its right edge would be at 32944
    {"too-large-to-hold", 1, 72, "15200%", "1", "0%", {}},    // 216 pt x 152, though it would lie within
    {"last-copy-past", 0, 72, "15000%", "2", "100%", {}},     // the second copy, 36 pt on at 152: 32940
    {"copies-inside", 0, 72, "14900%", "2", "100%", {108, 108, 32724, 21852}}, // the second copy, 36 pt on at 151
    {"last-page-copy-past", 0, 72, "15100%", "-2", "100%", {}}, // copies on new pages at 151, then 152
    {"page-copies-inside", 0, 72, "15000%", "-2", "100%", {72, 72, 32688, 21816}}, // at 150, then 151
};

class ReachSession : public AmplexSessionTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachSession, ASelectionScaledPastWhatTheHostHoldsIsRefusedBeforeAnythingChanges)
{
    const ReachCase& c = GetParam();
    addBox(newDocument(), 0, rect(72, c.left, 288, c.left + 144));
    std::vector<std::string> lines{"save before.json", "select all", "dialog click 1", "dialog click 4",
        "dialog check 6 off", std::string("dialog set 19 \"") + c.factor + "\"",
        std::string("dialog set 20 \"") + c.factor + "\"", "dialog choose 23 " + std::to_string(c.scaleFrom),
        std::string("dialog set 21 \"") + c.repeat + "\"", std::string("dialog set 22 \"") + c.step + "\"",
        "dialog ok", "menu VORNE > Amplex...", "save after.json"};
    const bool refused = c.rect == std::array<double, 4>{};
    if (refused)
        lines.insert(lines.end() - 1, std::string("expect-message ") + kPastSpread);
    const SessionOutcome outcome = run(c.name, lines);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    if (refused) {
        EXPECT_EQ(outcome.saved("after.json"), outcome.saved("before.json"));
        return;
    }
    EXPECT_EQ(outcome.printed.find(kPastSpread), std::string::npos) << outcome.printed;
    const nlohmann::json after = outcome.document("after.json");
    const nlohmann::json& items = after["layouts"][0]["items"];
    const auto furthest = std::max_element(items.begin(), items.end(),
        [](const nlohmann::json& a, const nlohmann::json& b) { return a["rect"][2] < b["rect"][2]; });
    ASSERT_NE(furthest, items.end());
    const nlohmann::json& rect = (*furthest)["rect"];
    for (size_t side = 0; side < 4; ++side)
        EXPECT_NEAR(rect[side].get<double>(), c.rect[side], 0.01) << "side " << side;
}

INSTANTIATE_TEST_SUITE_P(Factors, ReachSession, ::testing::ValuesIn(kReachCases),
    [](const ::testing::TestParamInfo<ReachCase>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

class PageRangeSession : public AmplexSessionTest {};

/// A "From page" range that holds no page of the layout is refused before anything changes: the page set-up
/// stays, and Edit > Undo still takes back the scale before it.
TEST_F(PageRangeSession, ARangeHoldingNoPageIsRefusedAndTheUndoBeforeItStays)
{
    addBox(newDocument(2), 0, rect(100, 100, 150, 200));
    std::vector<std::string> lines{"save before.json", "select all", "dialog click 1", "dialog click 4"};
    lines.insert(lines.end(), kHalf.begin(), kHalf.end());
    lines.insert(lines.end(), {"dialog ok", "menu VORNE > Amplex...", "save scaled.json", "select page 1",
                                  "dialog click 3", "dialog set 17 \"5\"", "dialog set 18 \"9\""});
    lines.insert(lines.end(), kHalf.begin(), kHalf.end());
    lines.insert(lines.end(), {"dialog ok", "menu VORNE > Amplex...",
                                  "expect-message There is no page 5: the layout has 2 pages.", "save refused.json",
                                  "undo", "save undone.json"});
    const SessionOutcome outcome = run("no-page", lines);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    EXPECT_NE(outcome.saved("scaled.json"), outcome.saved("before.json"));
    EXPECT_EQ(outcome.saved("refused.json"), outcome.saved("scaled.json"));
    EXPECT_EQ(outcome.saved("undone.json"), outcome.saved("before.json"));
}

class GroupLimitSession : public AmplexSessionTest {};

/// A group of more members than the host's 16-bit count holds is never scaled in part: the user is told,
/// and the document is as it was. (The host selects no more items than the count holds in the first place.)
TEST_F(GroupLimitSession, AGroupPastTheMemberCountIsToldAndLeftAlone)
{
    host::model::Layout& doc = newDocument();
    std::vector<int32_t> boxes;
    for (int i = 0; i < 32768; ++i)
        boxes.push_back(addBox(doc, 0, rect(100, 100, 150, 200)).ref());
    addGroup(doc, boxes);
    const SessionOutcome outcome = run("group",
        {"save before.json", "select all", "dialog click 1", "dialog click 4", "dialog set 19 \"50%\"",
            "dialog set 20 \"50%\"", "dialog ok", "menu VORNE > Amplex...",
            "expect-message Amplex could not finish scaling: the host refused a change, so some items may be left "
            "part scaled.",
            "save after.json"});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    EXPECT_NE(outcome.printed.find("[message] VORNE Amplex: Memory problem!"), std::string::npos) << outcome.printed;
    EXPECT_EQ(outcome.saved("after.json"), outcome.saved("before.json"));
}

class PageLimitSession : public AmplexSessionTest {};

/// Copies onto new pages that would pass the layout's 2000 pages are refused whole, before any page is
/// added, with one message; copies that reach the limit exactly are all made.
TEST_F(PageLimitSession, CopiesOntoNewPagesPastTheLayoutLimitAreRefusedBeforeAnythingChanges)
{
    struct Case {
        int32_t pages;
        const char* repeat;
        size_t pagesAfter; // 0: refused
    };
    for (const Case& c : {Case{1999, "-3", 0}, Case{1998, "-2", 2000}}) {
        SCOPED_TRACE(c.pages);
        addBox(newDocument(c.pages), 0, rect(100, 100, 150, 200));
        std::vector<std::string> lines{"save before.json", "select all", "dialog click 1", "dialog click 4",
            "dialog set 19 \"75%\"", "dialog set 20 \"75%\"", std::string("dialog set 21 \"") + c.repeat + "\"",
            "dialog set 22 \"10%\"", "dialog ok", "menu VORNE > Amplex...", "save scaled.json"};
        const std::string refusal = "A layout holds at most 2000 pages: " + std::string(c.repeat + 1)
            + " copies on new pages do not fit after its " + std::to_string(c.pages) + ", so none was made.";
        if (c.pagesAfter == 0)
            lines.insert(lines.end() - 1, "expect-message " + refusal);
        const SessionOutcome outcome = run("page-limit-" + std::to_string(c.pages), lines);

        ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
        EXPECT_EQ(outcome.printed.find("could not finish"), std::string::npos) << outcome.printed;
        EXPECT_EQ(outcome.printed.find("no page was added"), std::string::npos) << outcome.printed;
        if (c.pagesAfter == 0) {
            EXPECT_EQ(outcome.saved("scaled.json"), outcome.saved("before.json"));
        } else {
            EXPECT_EQ(outcome.printed.find(refusal), std::string::npos) << outcome.printed;
            EXPECT_EQ(outcome.document("scaled.json")["layouts"][0]["pages"].size(), c.pagesAfter);
        }
    }
}

class ScaledSizeSession : public AmplexSessionTest {};

/// The size line of the dialog as a session shows it (the dialog's items, listed when the actions run out):
/// the size the typed 50 % gives the 200 x 100 pt box, however often Constrain is clicked after it.
TEST_F(ScaledSizeSession, TheLineShowsTheSizeOfTheTypedValues)
{
    struct Case {
        const char* name;
        std::vector<std::string> typing;
    };
    const Case cases[] = {
        {"typed", {"dialog set 19 \"50%\""}},
        {"constrain-twice", {"dialog set 19 \"50%\"", "dialog click \"Constrain\"", "dialog click \"Constrain\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addBox(newDocument(), 0, rect(100, 100, 200, 300));
        std::vector<std::string> lines{"select all", "dialog click 1", "dialog click 4", "dialog check 6 on"};
        lines.insert(lines.end(), c.typing.begin(), c.typing.end());
        lines.emplace_back("menu VORNE > Amplex...");
        const SessionOutcome outcome = run(std::string("scaled-size-") + c.name, lines);

        EXPECT_NE(outcome.printed.find("16 text \"Scaled Size: 100 pt x 50 pt\""), std::string::npos) << outcome.printed;
    }
}

} // namespace
} // namespace amplex::testing
