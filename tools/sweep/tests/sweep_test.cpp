// The fault sweep: the runs it plans, how it judges them, and layout-host's side of it (--fail-call, the report).
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "host/app/checks/sweep_probe.h"
#include "host/host.h"
#include "testing/temporary_folder.h"
#include "tools/sweep/child_runs.h"
#include "tools/sweep/sweep_plan.h"
#include "tools/sweep/sweep_verdict.h"
#include "tools/sweep/testing/sound_runs.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

TEST(SweepPlan, OneRunPerCallAndASampleKeepsEveryOperation)
{
    // A call counted n times yields the runs 1 to n, ordered by call name; a call counted 0 times
    // yields none.
    const auto plan = planRuns({{"NewHandle", 3}, {"CreateFile", 1}, {"Unused", 0}});
    const std::vector<PlannedRun> all{{"CreateFile", 1}, {"NewHandle", 1}, {"NewHandle", 2}, {"NewHandle", 3}};
    EXPECT_EQ(plan, all);
    // A sample size of 0, or one at least as large as the plan, returns the whole plan.
    EXPECT_EQ(samplePlan(plan, 0), all);
    EXPECT_EQ(samplePlan(plan, 10), all);

    const auto two = samplePlan(plan, 2);
    // With 2, the sample is the first run of each call, so each call in the plan is still
    // exercised once.
    EXPECT_EQ(two, (std::vector<PlannedRun>{{"CreateFile", 1}, {"NewHandle", 1}}));
    EXPECT_EQ(samplePlan(plan, 3).size(), 3u);
}

TEST(FailCallOption, ReadsNameAndCount)
{
    struct Case {
        const char* text;
        bool valid;
        const char* name;
        int32_t nth;
    } cases[] = {
        {"NewHandle:3", true, "NewHandle", 3},
        {"Odd:Name:2", true, "Odd:Name", 2}, // the count follows the last colon
        {"NewHandle", false, "", 0},
        {":3", false, "", 0},
        {"NewHandle:0", false, "", 0},  // calls count from 1
        {"NewHandle:-1", false, "", 0},
        {"NewHandle:3x", false, "", 0},
        {"NewHandle:", false, "", 0},
    };
    // Besides the valid forms, the cases cover a missing count, an empty name, a zero or negative
    // count, trailing characters after the count, and an empty count.
    for (const Case& c : cases) {
        const auto parsed = host::app::parseFailCall(c.text);
        // ASSERT ends the test at the first wrong validity, so the fields are never read from a
        // parse that should have failed.
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->name, c.name);
        EXPECT_EQ(parsed->nth, c.nth);
    }
}

// Builds a report whose strike gives the script line, whether the command failed, whether a
// message was shown, and the documents before and after.
nlohmann::json reportWithStrike(int line, bool failed, bool message, const std::string& before, const std::string& after)
{
    return {{"strike", {{"line", line}, {"commandFailed", failed}, {"messageShown", message}, {"before", before},
                           {"after", after}}}};
}

TEST(SweepVerdict, JudgesHowTheRunEndedAndWhatTheUserWasLeftWith)
{
    const nlohmann::json baseline = {{"snapshots", {{{"line", 4}, {"documents", "B"}}}}};
    // ChildEnd is written here as signalled, code and timed-out, the fields the ChildRuns test
    // reads.
    struct Case {
        const char* what;
        ChildEnd end;
        std::optional<nlohmann::json> report;
        bool sound;
    } cases[] = {
        {"crash", {true, 11, false}, nlohmann::json::object(), false},
        {"hang", {true, 9, true}, nlohmann::json::object(), false},
        {"sanitizer", {false, kSanitizerExitCode, false}, nlohmann::json::object(), false},
        {"bad script status", {false, 2, false}, nlohmann::json::object(), false},
        {"no report", {false, 0, false}, std::nullopt, false},
        {"call never came", {false, 0, false}, nlohmann::json::object(), true},
        {"while loading", {false, 1, false}, reportWithStrike(0, false, false, "", ""), true},
        {"command failed", {false, 1, false}, reportWithStrike(4, true, false, "A", "C"), true},
        {"message shown", {false, 0, false}, reportWithStrike(4, false, true, "A", "C"), true},
        {"document unchanged", {false, 0, false}, reportWithStrike(4, false, false, "A", "A"), true},
        {"absorbed: as the clean run", {false, 0, false}, reportWithStrike(4, false, false, "A", "B"), true},
        {"silent change", {false, 0, false}, reportWithStrike(4, false, false, "A", "C"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeRun(c.end, c.report, baseline).sound, c.sound) << c.what;
}

TEST(ChildRuns, ACrashingOrHangingChildIsReportedAndTheSweepGoesOn)
{
    const xt_testing::TemporaryFolder folder("sweep-children");
    // Three children: one kills itself with SIGSEGV, one prints and exits with status 1, and one
    // outlasts the one-second limit.
    const std::vector<ChildJob> jobs{
        {{"/bin/sh", "-c", "kill -SEGV $$"}, folder / "crash"},
        {{"/bin/sh", "-c", "echo said; exit 1"}, folder / "fails"},
        {{"/bin/sh", "-c", "sleep 30"}, folder / "hangs"},
    };
    std::vector<ChildEnd> ends(jobs.size());
    // Up to three run at once; the callback receives each job's index, so `ends` lines up with
    // `jobs`.
    runChildren(jobs, 3, std::chrono::seconds(1), [&](size_t index, const ChildEnd& end) { ends[index] = end; });
    EXPECT_TRUE(ends[0].signalled);
    EXPECT_EQ(ends[0].code, SIGSEGV);
    EXPECT_FALSE(ends[1].signalled);
    EXPECT_EQ(ends[1].code, 1);
    EXPECT_TRUE(ends[2].timedOut);
    // Each child's standard output is kept in stdout.txt in its own folder.
    std::ifstream said(folder / "fails" / "stdout.txt");
    std::string line;
    std::getline(said, line);
    EXPECT_EQ(line, "said");
}

nlohmann::json runHost(const fs::path& folder, const std::string& script, const std::string& failCall)
{
    // The script is written into the run's folder and run there with the test plug-ins.
    std::ofstream(folder / "session.txt") << script;
    return runSession(folder, folder / "session.txt", XT_TEST_PLUGINS, failCall).report;
}

TEST(LayoutHostSweepReport, CountsCallsSnapshotsDocumentsAndPlacesTheFailure)
{
    const xt_testing::TemporaryFolder folder("sweep-host");
    const std::string script = "new pages 2\nsave a.json\necho done\n";
    const auto clean = runHost(folder.path(), script, "");
    ASSERT_FALSE(clean.is_discarded());
    EXPECT_EQ(clean["exitStatus"], 0);
    ASSERT_EQ(clean["snapshots"].size(), 3u);
    EXPECT_EQ(clean["snapshots"][0]["line"], 1);
    EXPECT_NE(clean["snapshots"][0]["documents"].get<std::string>().find("Layout"), std::string::npos);
    EXPECT_FALSE(clean.contains("strike"));
    ASSERT_TRUE(clean["calls"].is_object());
    // The calls object holds the host calls the run made, keyed by call name.
    EXPECT_GT(clean["calls"].size(), 0u);

    // The first call the run makes, failed: the report says where it struck.
    const std::string call = clean["calls"].begin().key();
    // Failing the first occurrence of that call (":1") must leave a strike and echo the failed
    // call's name.
    const auto failed = runHost(folder.path(), script, call + ":1");
    ASSERT_FALSE(failed.is_discarded());
    ASSERT_TRUE(failed.contains("strike"));
    EXPECT_EQ(failed["failCall"]["name"], call);
    // A failing run records no snapshots.
    EXPECT_TRUE(failed["snapshots"].empty()) << "a failing run is judged by its strike alone; the clean run is the baseline";
}

// Serialising every open document after every command costs as much as saving them all: a run that writes
// no report keeps nothing.
TEST(LayoutHostSweepReport, OnlyARunThatWritesAReportKeepsTheDocuments)
{
    const xt_testing::TemporaryFolder folder("sweep-probe");
    // A host of its own, with its system directory in a temporary folder and one new document.
    host::HostOptions options;
    options.systemDirectory = folder.path();
    host::Host host(options);
    host.newDocument({});
    for (const host::app::SweepRecording recording : {host::app::SweepRecording::Off, host::app::SweepRecording::On}) {
        // The same script events are replayed with each recording setting and no fail call; only
        // On keeps one snapshot per command, two here.
        host::app::SweepProbe probe(host, std::nullopt, recording);
        probe.scriptStarting();
        probe.commandDone({1, host::app::EchoCommand{}}, false);
        probe.commandDone({2, host::app::EchoCommand{}}, false);
        EXPECT_EQ(probe.report(0)["snapshots"].size(), recording == host::app::SweepRecording::On ? 2u : 0u);
    }
}

} // namespace
} // namespace sweep
