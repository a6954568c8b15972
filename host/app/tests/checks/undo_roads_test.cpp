// The undo roads a plug-in declares in the file beside its module: each road with its reason, counted for that
// plug-in's changes alone, a road that is not undoable only inside a bracket that cannot be undone, the roads
// whose Undo keeps what they added, each listed with the times its reason was taken; and a file that is
// malformed refused whole, naming the file and the entry, so that the undo check never judges a plug-in by
// roads it did not mean.
#include "host/app/checks/undo_roads.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/temporary_folder.h"

namespace host::app {
namespace {

// Three roads are declared in two "not undoable" entries. The first entry's two roads count only
// inside a bracket that cannot be undone. The menu road also appears in the second table, and that
// entry is looked up apart from the first. The read declaration holds one "not undoable" item per
// road, three in all, as the file test below checks.
constexpr char kScaler[] = R"({
  "not undoable": [
    {"roads": ["menu VORNE > Scaler...", "palette Scaler"], "why": "a document scale cannot be undone",
     "only in a bracket that cannot be undone": true},
    {"roads": ["idle"], "why": "the scaler tidies up at an idle call"}
  ],
  "undo keeps what it added": [
    {"roads": ["menu VORNE > Scaler..."], "why": "step and repeat keeps its copies"}
  ]
})";

// Parses a declaration that the test expects to be well formed. On a parse error it records a
// non-fatal failure with the parser's message and returns an empty declaration, so the calling
// test goes on and fails at its own checks.
DeclaredRoads declared(const char* text)
{
    auto read = parseUndoRoads(text);
    if (const auto* wrong = std::get_if<std::string>(&read))
        ADD_FAILURE() << *wrong;
    // Checking the alternative first keeps std::get from throwing std::bad_variant_access when the
    // parse returned an error string.
    return std::holds_alternative<DeclaredRoads>(read) ? std::get<DeclaredRoads>(read) : DeclaredRoads{};
}

constexpr std::string_view kScalerFile = "/plugins/Scaler9.xnt";
constexpr std::string_view kOtherFile = "/plugins/Other9.xnt";
// The changer name for the host's own changes; a plug-in's declared roads never excuse a change
// made under this name.
constexpr std::string_view kHost = UndoRoads::kTheHost;

TEST(UndoRoadsTest, APlugInsReasonCountsForItsOwnChangesAloneAndTheHostsForAnyones)
{
    // Each declaration is added under its module's path, and that path is what a change's changer
    // is matched against.
    UndoRoads roads;
    roads.add(declared(kScaler), std::string(kScalerFile));
    roads.add(declared(R"({"not undoable": [{"roads": ["print"], "why": "the other takes its rules off"}]})"),
        std::string(kOtherFile));
    struct Case {
        const char* road;
        Bracket bracket;
        std::string_view changer;
        const char* why; // nullptr when the change must be undoable
    };
    // A reason counts only for its own plug-in's change: "idle" is excused for the Scaler and not
    // for the other plug-in or the host. The bracket-only "palette Scaler" is excused under
    // Bracket::NotUndoable and not under Bracket::None. An undeclared road stays unexcused even in
    // such a bracket. "new" and "undo" are excused with reasons that neither file gives, and
    // "undo" is excused even for the Scaler's change, so these reasons come from UndoRoads itself
    // and answer for any changer.
    const Case cases[] = {
        {"idle", Bracket::None, kScalerFile, "the scaler tidies up at an idle call"},
        {"idle", Bracket::None, kOtherFile, nullptr}, // told of the same idle call, but gave no reason for it
        {"idle", Bracket::None, kHost, nullptr},
        {"print", Bracket::None, kOtherFile, "the other takes its rules off"},
        {"print", Bracket::None, kScalerFile, nullptr},
        {"palette Scaler", Bracket::NotUndoable, kScalerFile, "a document scale cannot be undone"},
        {"palette Scaler", Bracket::None, kScalerFile, nullptr}, // a scale of the selection is undoable
        {"menu VORNE > Other...", Bracket::NotUndoable, kScalerFile, nullptr},
        {"new", Bracket::None, kHost, "a new document is added to the open ones, not an edit of one"},
        {"undo", Bracket::None, kScalerFile, "Edit > Undo is the undoing itself"}, // the step's creator undoes it
        {"click", Bracket::None, kHost, nullptr},
    };
    for (const Case& c : cases) {
        // One loop runs every case, so the trace names the road and changer of a failing one.
        SCOPED_TRACE(std::string(c.road) + " changed by " + std::string(c.changer));
        const auto why = roads.excuseNotUndoable(c.road, c.bracket, c.changer);
        // ASSERT ends the loop before the dereference below can touch an empty optional; value_or
        // prints any reason that was given when none was expected.
        ASSERT_EQ(why.has_value(), c.why != nullptr) << why.value_or("");
        if (c.why) {
            EXPECT_EQ(*why, c.why);
        }
    }
    // This table is also keyed by plug-in. "palette Scaler" appears only in the other table, so it
    // finds nothing here: the two tables never answer for each other.
    EXPECT_EQ(roads.excuseUndoKeepsWhatItAdded("menu VORNE > Scaler...", kScalerFile), "step and repeat keeps its copies");
    EXPECT_FALSE(roads.excuseUndoKeepsWhatItAdded("menu VORNE > Scaler...", kOtherFile)) << "the other's step";
    EXPECT_FALSE(roads.excuseUndoKeepsWhatItAdded("palette Scaler", kScalerFile));
}

TEST(UndoRoadsTest, EachDeclaredRoadIsListedWithTheTimesItsReasonWasTaken)
{
    UndoRoads roads;
    // Nothing is listed before any plug-in is added, although the host's own roads already answer
    // lookups.
    EXPECT_TRUE(roads.taken().empty()) << "the host's own roads are not listed";
    roads.add(declared(kScaler), std::string(kScalerFile));
    // Two excused idle calls give "idle" a count of 2 below.
    ASSERT_TRUE(roads.excuseNotUndoable("idle", Bracket::None, kScalerFile));
    ASSERT_TRUE(roads.excuseNotUndoable("idle", Bracket::None, kScalerFile));
    // Lookups that find no reason leave every count unchanged: the bracket-only road asked outside
    // a bracket, and the same road changed by another plug-in.
    ASSERT_FALSE(roads.excuseNotUndoable("palette Scaler", Bracket::None, kScalerFile)) << "not in a bracket: not taken";
    ASSERT_FALSE(roads.excuseNotUndoable("idle", Bracket::None, kOtherFile)) << "another's change: not taken";
    ASSERT_TRUE(roads.excuseUndoKeepsWhatItAdded("menu VORNE > Scaler...", kScalerFile));

    std::vector<std::string> listed;
    for (const UndoRoads::Taken& road : roads.taken())
        listed.push_back(std::string(road.table) + ": " + road.road + " " + std::to_string(road.times));
    // The list follows the file's order: each road of the "not undoable" entries in turn, then the
    // second table. The menu road appears twice, and its counts are kept apart: 0 where it was
    // never asked, 1 where the lookup on the line above excused it.
    EXPECT_EQ(listed, (std::vector<std::string>{"not undoable: menu VORNE > Scaler... 0", "not undoable: palette Scaler 0",
                          "not undoable: idle 2", "undo keeps what it added: menu VORNE > Scaler... 1"}));
    // Each listed road carries the path of the plug-in that declared it.
    EXPECT_EQ(roads.taken().front().plugin, kScalerFile);
}

TEST(UndoRoadsTest, AMalformedDeclarationIsRefusedWholeNamingTheEntry)
{
    struct Case {
        const char* text;
        const char* why;
    };
    // Entries are numbered from 1, so a fault in the second one reads "entry 2". A menu road needs
    // " > " between title and item. A palette road needs a name after "palette ". Road names are
    // matched by case, so "Idle" is refused. A value that is not a string is quoted as written, as
    // with 7.
    const Case cases[] = {
        {"", "not JSON: "},
        {R"({"not undoable": [)", "not JSON: "},
        {R"(["menu VORNE > A..."])", R"(not an object with "not undoable" or "undo keeps what it added")"},
        {R"({"not undoabel": []})", R"(unknown key "not undoabel")"}, // a misspelt table
        {R"({"not undoable": {"roads": ["idle"], "why": "w"}})", R"("not undoable" must be a list of entries)"},
        {R"({"not undoable": ["idle"]})", R"("not undoable" entry 1: not an object with "roads" and "why")"},
        {R"({"not undoable": [{"roads": ["idle"], "why": "w"}, {"why": "w"}]})",
            R"("not undoable" entry 2: "roads" must be a list of one or more roads)"},
        {R"({"not undoable": [{"roads": [], "why": "w"}]})", R"("not undoable" entry 1: "roads" must be a list of one or more roads)"},
        {R"({"not undoable": [{"roads": "idle", "why": "w"}]})", R"("not undoable" entry 1: "roads" must be a list of one or more roads)"},
        {R"({"not undoable": [{"roads": ["idle"]}]})", R"("not undoable" entry 1: "why" must give the reason in words)"},
        {R"({"not undoable": [{"roads": ["idle"], "why": ""}]})", R"("not undoable" entry 1: "why" must give the reason in words)"},
        {R"({"not undoable": [{"roads": ["idle"], "why": 3}]})", R"("not undoable" entry 1: "why" must give the reason in words)"},
        {R"({"not undoable": [{"roads": ["idle"], "why": "w", "only in a bracket that cannot be undone": "yes"}]})",
            R"("not undoable" entry 1: "only in a bracket that cannot be undone" must be true or false)"},
        {R"({"not undoable": [{"roads": ["idle"], "why": "w", "reason": "x"}]})", R"("not undoable" entry 1: unknown key "reason")"},
        // Undo keeps what it added whatever the bracket: the flag belongs to the other table only.
        {R"({"undo keeps what it added": [{"roads": ["idle"], "why": "w", "only in a bracket that cannot be undone": true}]})",
            R"("undo keeps what it added" entry 1: unknown key "only in a bracket that cannot be undone")"},
        {R"({"not undoable": [{"roads": ["menu VORNE Scaler..."], "why": "w"}]})",
            R"("not undoable" entry 1: "menu VORNE Scaler..." is no road)"}, // no " > " between title and item
        {R"({"not undoable": [{"roads": ["palette "], "why": "w"}]})", R"("not undoable" entry 1: "palette " is no road)"},
        {R"({"not undoable": [{"roads": ["command"], "why": "w"}]})", R"("not undoable" entry 1: "command" is no road)"},
        {R"({"not undoable": [{"roads": ["Idle"], "why": "w"}]})", R"("not undoable" entry 1: "Idle" is no road)"},
        {R"({"not undoable": [{"roads": [7], "why": "w"}]})", R"("not undoable" entry 1: 7 is no road)"},
    };
    // Only the start of each message is checked, so parser detail may follow, as after "not JSON:
    // ".
    for (const Case& c : cases) {
        const auto read = parseUndoRoads(c.text);
        // ASSERT so that std::get below never meets a successful parse.
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        EXPECT_TRUE(std::get<std::string>(read).starts_with(c.why)) << c.text << "\n" << std::get<std::string>(read);
    }
    // An empty object is well formed and declares no roads.
    EXPECT_TRUE(declared("{}").notUndoable.empty()) << "a file may declare nothing";
}

TEST(UndoRoadsTest, TheFileBesideTheModuleIsReadAndNamedWhenMalformed)
{
    xt_testing::TemporaryFolder folder("undo-roads");
    const std::filesystem::path module = folder / "Scaler9.xnt";
    // The declaration sits in the module's folder and takes the module's name with its extension
    // replaced.
    EXPECT_EQ(undoRoadsFileOf(module), folder / "Scaler9.undo-roads.json");

    // A module without the file is not an error; it simply declares nothing.
    const auto none = readUndoRoadsOf(module);
    ASSERT_TRUE(std::holds_alternative<DeclaredRoads>(none)) << "a module with no file declares no roads";
    EXPECT_TRUE(std::get<DeclaredRoads>(none).notUndoable.empty());

    xt_testing::writeFile(undoRoadsFileOf(module), kScaler);
    const auto read = readUndoRoadsOf(module);
    ASSERT_TRUE(std::holds_alternative<DeclaredRoads>(read));
    EXPECT_EQ(std::get<DeclaredRoads>(read).notUndoable.size(), 3u);
    EXPECT_EQ(std::get<DeclaredRoads>(read).undoKeepsAdded.size(), 1u);

    // A malformed file is refused with the parser's message behind the quoted path of the file.
    // Unlike the cases above, the whole message is compared here.
    xt_testing::writeFile(undoRoadsFileOf(module), R"({"not undoable": [{"roads": ["idle"]}]})");
    const auto malformed = readUndoRoadsOf(module);
    ASSERT_TRUE(std::holds_alternative<std::string>(malformed));
    EXPECT_EQ(std::get<std::string>(malformed), "the undo roads file \"" + undoRoadsFileOf(module).string()
            + "\": \"not undoable\" entry 1: \"why\" must give the reason in words");
}

} // namespace
} // namespace host::app
