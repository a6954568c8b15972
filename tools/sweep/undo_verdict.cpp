// Judging an undo-check run from its exit and its report.
#include "tools/sweep/undo_verdict.h"

namespace sweep {

// The checks stop at the first one that matches, in this order: hang, signal, sanitizer exit code,
// other nonzero exit, missing report. Each of these returns a single finding, and the report is
// not read. Only a clean exit with a "steps" array gets to the per-step findings.
std::vector<std::string> undoFindings(const ChildEnd& end, const std::optional<nlohmann::json>& report)
{
    if (end.timedOut)
        return {"did not end in time (a hang)"};
    if (end.signalled)
        return {"crashed with signal " + std::to_string(end.code)};
    if (end.code == kSanitizerExitCode)
        return {"sanitizer finding (see the run's stderr)"};
    if (end.code != 0)
        return {"the session failed under the undo check (status " + std::to_string(end.code) + "; see its stderr)"};
    if (!report || !report->contains("steps") || !(*report)["steps"].is_array())
        return {"wrote no undo report"};
    std::vector<std::string> findings;
    if (report->contains("problems") && (*report)["problems"].is_array()) {
        for (const auto& problem : (*report)["problems"])
            findings.push_back("line " + std::to_string(problem.value("line", 0)) + " (" + problem.value("road", std::string())
                + "): " + problem.value("problem", std::string()));
    }
    for (const auto& step : (*report)["steps"]) {
        const std::string where = "line " + std::to_string(step.value("line", 0)) + " (" + step.value("step", std::string()) + ")";
        // Each step can give up to two findings, undo first. A missing verdict reads as an empty
        // string, which is not "same", so it gives the finding "undo " with nothing after it.
        for (const char* which : {"undo", "redo"}) {
            const std::string verdict = step.value(which, std::string());
            if (verdict != "same")
                findings.push_back(where + ": " + which + " " + verdict);
        }
    }
    return findings;
}

// A report without a "roads" array adds nothing, and entries that are not objects are skipped.
void RoadsTaken::add(const nlohmann::json& report)
{
    const auto roads = report.find("roads");
    if (roads == report.end() || !roads->is_array())
        return;
    for (const auto& road : *roads) {
        if (!road.is_object())
            continue;
        // operator[] adds a key not seen before as false, and missing fields become empty strings,
        // so every road listed in any report is kept.
        bool& taken = m_taken[{road.value("plugin", std::string()), road.value("table", std::string()), road.value("road", std::string())}];
        // OR-ed in, so once taken a road stays taken: counts 2 and then 0 give true. A count of 0
        // or a missing count leaves the value as it was.
        taken = taken || road.value("taken", 0) > 0;
    }
}

// std::map iterates in tuple order, so the list comes sorted by plug-in, then table, then road.
// The key ("Rulora9.xnt", "not undoable", "print") prints as Rulora9.xnt "print" (not undoable),
// with the name quoted and escaped by dump().
std::vector<std::string> RoadsTaken::untaken() const
{
    std::vector<std::string> roads;
    for (const auto& [road, taken] : m_taken) {
        if (!taken)
            roads.push_back(std::get<0>(road) + " " + nlohmann::json(std::get<2>(road)).dump() + " (" + std::get<1>(road) + ")");
    }
    return roads;
}

} // namespace sweep
