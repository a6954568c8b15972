// What the undo check makes of one session's run: each step whose Undo or Redo did not give back the
// documents exactly, or the run itself failing under the check; and of all the runs together, the roads a
// plug-in declares that no session took.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sweep/child_end.h"

namespace sweep {

/// "line 14 (Undo Amplex): undo differs at [0].layouts[0].items[2].shadow", or "line 9 (menu VORNE > Twinnel...):
/// made an undo step ... but changed nothing"; empty when every step came back and every command was sound.
std::vector<std::string> undoFindings(const ChildEnd& end, const std::optional<nlohmann::json>& report);

/// The roads the plug-ins declare as not undoable or as keeping on Undo what they added, and whether any
/// session's change needed the reason: a road none took is a declaration nothing checks, stale or never run.
class RoadsTaken {
public:
    /// Takes in the "roads" of one run's report.
    void add(const nlohmann::json& report);
    /// "Rulora9.xnt \"print\" (not undoable)", one a road no session took, in the order of plug-in, table, road.
    std::vector<std::string> untaken() const;

private:
    std::map<std::tuple<std::string, std::string, std::string>, bool> m_taken;
};

} // namespace sweep
