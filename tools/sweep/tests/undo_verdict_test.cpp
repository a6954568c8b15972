// What the undo check makes of its runs: each report's steps and problems as findings naming the line, and
// over all the runs, each road a plug-in declared that no session's change needed.
#include "tools/sweep/undo_verdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sweep {
namespace {

using Json = nlohmann::json;

// Every case runs undoFindings on its own, so each one pins a single rule. Exit checks are made
// before the report is read, report problems come before step verdicts, and each step gives its
// undo verdict before its redo verdict.
TEST(UndoVerdict, EachStepThatDidNotComeBackAndEachProblemIsAFindingNamingItsLine)
{
    // The test relies on ChildEnd taking its values as signalled, code, timedOut. For example,
    // {true, 11, false} must read as a signal 11 crash and {false, 0, true} as a hang.
    struct Case {
        const char* what;
        ChildEnd end;
        const char* report; // nullptr: the run wrote none
        std::vector<std::string> findings;
    };
    // Two cases show the exit winning over the report: the sanitizer and failing-session runs
    // write a report with an empty step list, yet give only the exit finding. A report with no
    // "steps" key counts the same as no report at all.
    const Case cases[] = {
        {"every step came back", {}, R"({"steps": [{"line": 4, "step": "Undo Amplex", "undo": "same", "redo": "same"}],
            "problems": [], "roads": []})", {}},
        {"an undo that differs and a redo refused", {},
            R"({"steps": [{"line": 4, "step": "Undo Amplex", "undo": "differs at [0].layouts[0].items[2]", "redo": "refused"}]})",
            {"line 4 (Undo Amplex): undo differs at [0].layouts[0].items[2]", "line 4 (Undo Amplex): redo refused"}},
        {"a change without a step", {},
            R"({"steps": [], "problems": [{"line": 9, "road": "idle", "problem": "changed the documents at [0] without an undo step, and its road is not named as not undoable by Dotwise9.xnt"}]})",
            {"line 9 (idle): changed the documents at [0] without an undo step, and its road is not named as not undoable by Dotwise9.xnt"}},
        {"no report", {}, nullptr, {"wrote no undo report"}},
        {"a report without steps", {}, R"({"problems": []})", {"wrote no undo report"}},
        {"a crash", {true, 11, false}, nullptr, {"crashed with signal 11"}},
        {"a hang", {false, 0, true}, nullptr, {"did not end in time (a hang)"}},
        {"a sanitizer finding", {false, kSanitizerExitCode, false}, R"({"steps": []})", {"sanitizer finding (see the run's stderr)"}},
        {"the session failing", {false, 3, false}, R"({"steps": []})",
            {"the session failed under the undo check (status 3; see its stderr)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null text stands for a run that left no undo.json, so it is passed as nullopt rather
        // than parsed.
        const std::optional<Json> report = c.report ? std::optional<Json>(Json::parse(c.report)) : std::nullopt;
        // The vectors are compared element by element, so the order of the findings is part of
        // what is checked.
        EXPECT_EQ(undoFindings(c.end, report), c.findings);
    }
}

// Roads are merged over many reports: a road counts as taken once any run took it, and only
// plug-in, table and road name together make it the same road.
TEST(UndoVerdict, ADeclaredRoadIsListedWhenNoRunTookIt)
{
    // Builds one road entry with exactly the four keys that RoadsTaken::add reads.
    const auto road = [](const char* plugin, const char* table, const char* name, int taken) {
        return Json{{"plugin", plugin}, {"table", table}, {"road", name}, {"taken", taken}};
    };
    struct Case {
        const char* what;
        std::vector<Json> reports;
        std::vector<std::string> untaken;
    };
    // The first-two-runs case shows that a later 0 does not clear an earlier 2. The other-table
    // case shows a differing table makes a separate entry. The expected text quotes the road name
    // the way a JSON string is written.
    const Case cases[] = {
        {"no run", {}, {}},
        {"taken in the first run of two", {
             Json{{"roads", {road("Rulora9.xnt", "not undoable", "idle", 2)}}},
             Json{{"roads", {road("Rulora9.xnt", "not undoable", "idle", 0)}}},
         },
            {}},
        {"taken by no run", {
             Json{{"roads", {road("Rulora9.xnt", "not undoable", "print", 0), road("Rulora9.xnt", "not undoable", "idle", 1)}}},
             Json{{"roads", {road("Rulora9.xnt", "not undoable", "print", 0)}}},
         },
            {"Rulora9.xnt \"print\" (not undoable)"}},
        // Each plug-in's road stands alone: another's taking the same road takes nothing of its.
        {"the same road, taken by another plug-in", {
             Json{{"roads", {road("Rulora9.xnt", "not undoable", "idle", 0), road("Dotwise9.xnt", "not undoable", "idle", 3)}}},
         },
            {"Rulora9.xnt \"idle\" (not undoable)"}},
        {"the same road in the other table", {
             Json{{"roads", {road("Amplex9.xnt", "not undoable", "palette Amplex", 1),
                 road("Amplex9.xnt", "undo keeps what it added", "palette Amplex", 0)}}},
         },
            {"Amplex9.xnt \"palette Amplex\" (undo keeps what it added)"}},
        {"a report of a run that wrote no roads", {Json{{"steps", Json::array()}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh RoadsTaken for each case, so no case sees another's roads.
        RoadsTaken roads;
        for (const Json& report : c.reports)
            roads.add(report);
        EXPECT_EQ(roads.untaken(), c.untaken);
    }
}

} // namespace
} // namespace sweep
