// The undo check of a session (layout-host --undo-report). After each command that made an undo step, Undo must
// give back the documents exactly as they were when the command began (the menu choice, the palette button, the
// tool click), and Redo exactly as the command left them, both as a save writes them and as their pages show
// them; the check undoes and redoes on the spot, then the session goes on. A command that made no step must have changed nothing, or be on a road named as not undoable;
// a command that changed nothing must leave the Undo offered before it on offer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/app/checks/pages_shown.h"
#include "host/app/checks/undo_roads.h"
#include "host/app/script/script.h"
#include "host/model/undo_steps.h"

namespace host {
class Host;
}

namespace host::app {

class UndoCheck {
public:
    /// The documents open now are those the first command begins with (see scriptStarting).
    explicit UndoCheck(Host& host);
    ~UndoCheck();
    UndoCheck(const UndoCheck&) = delete;
    UndoCheck& operator=(const UndoCheck&) = delete;

    /// The roads that may change documents without an undo step: the host's, and the plug-ins' added to them
    /// as they load.
    UndoRoads& roads() { return m_roads; }

    /// The plug-ins are loaded and the session started: the documents the first command begins with.
    void scriptStarting();
    /// Before each command: the road it takes and the Undo on offer.
    void commandStarting(const Command& command);
    /// After each command: checks the step it made, or that it needed none.
    void commandDone(const Command& command, bool failed);

    struct Checked {
        int line = 0;
        std::string step;       // the Edit menu's text, "Undo Amplex"
        std::string undoDiffers; // where the undone documents first differ from before the command; "" when equal
        std::string redoDiffers; // likewise the redone documents from after the command
        std::string undoShowsOtherwise; // the first page the undone documents show otherwise; "" when alike
        std::string redoShowsOtherwise;
        bool undoRefused = false;
        bool redoRefused = false;
    };
    const std::vector<Checked>& checked() const { return m_checked; }

    /// A command that made no step it should have, or lost the Undo offered before it.
    struct Problem {
        int line = 0;
        std::string road;
        std::string what;
    };
    const std::vector<Problem>& problems() const { return m_problems; }

    /// {"steps": [{"line", "step", "undo", "redo"}...], "problems": [{"line", "road", "problem"}...],
    /// "roads": [{"plugin", "table", "road", "taken"}...]}; a step's "undo" and "redo" are "same", "refused",
    /// where the documents differ, or else which page shows otherwise; "roads" lists each road a plug-in
    /// declared (its module's file name) with how many times its reason was taken.
    nlohmann::json report() const;
    bool writeReport(const std::filesystem::path& file) const;

private:
    /// The command made no step that Undo offers: it must have changed nothing, or taken a road named as not
    /// undoable; and when it changed nothing, the Undo offered before must still be offered.
    void checkWithoutStep(const Command& command, const std::string& before, const std::string& after);
    void checkStep(const Command& command, const std::string& before, const std::string& after,
        const std::vector<PageShown>& pagesBefore);
    /// While a command runs: who changed the documents, the host or the plug-in whose call ends or begins.
    void noteChanger(std::string_view changer);


    Host& m_host;
    UndoRoads m_roads;
    /// The documents as the next command begins.
    std::string m_documents;
    std::vector<PageShown> m_pages;
    std::string m_road;
    /// Whether a command is running, whose changes are told apart by who made them.
    bool m_watching = false;
    /// The documents as the last plug-in call began or ended, and the module files of those who changed
    /// them since the command began (UndoRoads::kTheHost for the host's own changes).
    std::string m_seen;
    std::set<std::string, std::less<>> m_changers;
    uint64_t m_commits = 0;
    /// How many brackets that cannot be undone had opened as the command began.
    int32_t m_brackets = 0;
    /// The layout in front as the command began, and the Undo it offered then.
    xt::DocumentRef m_offeredIn = 0;
    std::optional<model::UndoStep> m_offered;
    std::string m_offeredText;
    std::vector<Checked> m_checked;
    std::vector<Problem> m_problems;
};

} // namespace host::app
