// undo-check: runs each session script once under layout-host's undo check and reports every step whose
// Undo did not give back the documents as they were before it, or whose Redo not as they were after it.
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/sweep/child_runs.h"
#include "tools/sweep/run_options.h"
#include "tools/sweep/undo_verdict.h"

namespace {

namespace fs = std::filesystem;

using Options = sweep::RunOptions;
using sweep::readReport;

// Gives each script a folder named after its file stem. Anything there from an earlier run is
// removed first, so an old undo.json cannot be read as this run's report.
sweep::ChildJob checkJob(const Options& options, const fs::path& script)
{
    const fs::path folder = options.out / script.stem();
    fs::remove_all(folder);
    const fs::path work = sweep::prepareWorkDirectory(options, folder);
    // The argument list for layout-host: the script path is made absolute, and the report goes
    // into the folder that the finish callback reads again.
    return {{options.host.string(), "--plugins", options.plugins.string(), "--script", fs::absolute(script).string(),
                "--work-dir", work.string(), "--undo-report", (folder / "undo.json").string()},
        folder};
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app{"Runs session scripts with Undo and Redo tried after every step they make, and reports each step "
                 "that did not give back the documents exactly as they were before and after it.",
        "undo-check"};
    // The run time limit is 120 seconds unless the options read below give another value.
    options.timeoutSeconds = 120;
    sweep::addRunOptions(app, options, "Folder for the runs; a run with findings is kept there");
    CLI11_PARSE(app, argc, argv);

    sweep::makePathsAbsolute(options);
    sweep::setSanitizerEnvironment();
    std::vector<sweep::ChildJob> jobs;
    for (const fs::path& script : options.scripts)
        jobs.push_back(checkJob(options, script));

    // These totals are built up in the finish callback below and printed once every run has ended.
    size_t findings = 0;
    size_t steps = 0;
    sweep::RoadsTaken roads;
    sweep::runChildren(jobs, options.jobs, std::chrono::seconds(options.timeoutSeconds),
        [&](size_t index, const sweep::ChildEnd& end) {
            // Reads the report from the path that checkJob gave the host, using the job's index.
            const auto report = readReport(jobs[index].folder / "undo.json");
            // Steps are counted only when the report holds a "steps" array, the same test
            // undoFindings makes before it reads the steps.
            if (report && report->contains("steps") && (*report)["steps"].is_array())
                steps += (*report)["steps"].size();
            // Roads are taken in from every report that exists, even a failed run's, so a road it
            // took still counts as taken.
            if (report)
                roads.add(*report);
            const auto found = sweep::undoFindings(end, report);
            for (const std::string& finding : found)
                std::cout << "FINDING " << options.scripts[index].filename().string() << " " << finding << " ("
                          << jobs[index].folder.string() << ")\n";
            findings += found.size();
            // A run with no findings leaves nothing behind, while a run with findings keeps its
            // folder, whose path each FINDING line prints.
            if (found.empty())
                fs::remove_all(jobs[index].folder);
        });
    // Worked out only after every run has been added, because one run taking a road is enough to
    // clear it.
    const std::vector<std::string> untaken = roads.untaken();
    for (const std::string& road : untaken)
        std::cout << "NOT TAKEN " << road << ": no session's change needed its reason\n";
    std::cout << "undo check: " << options.scripts.size() << " sessions, " << steps << " steps undone and redone, "
              << findings << (findings == 1 ? " finding, " : " findings, ") << untaken.size()
              << (untaken.size() == 1 ? " declared road" : " declared roads") << " no session took\n";
    // Only findings change the exit status; untaken roads are printed but still leave it 0.
    return findings == 0 ? 0 : 1;
}
