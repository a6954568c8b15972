// Undo and Redo checked after every step a session makes, against the documents as the command began and as
// it ended, byte for byte and page by page as drawn; and the commands that made no step, against the table of
// roads not undoable.
#include "host/app/checks/undo_check.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "host/app/checks/documents_text.h"
#include "host/app/checks/undo_roads.h"
#include "host/app/script/script_words.h"
#include "host/host.h"
#include "host/host_context.h"
#include "host/loader/plugin_registry.h"
#include "host/ui/dialogs/dialog_runner.h"

namespace host::app {
namespace {

std::string verdict(bool refused, const std::string& differs, const std::string& showsOtherwise)
{
    if (refused)
        return "refused";
    if (!differs.empty())
        return "differs at " + differs;
    return showsOtherwise.empty() ? "same" : "shows otherwise: " + showsOtherwise;
}

using Json = nlohmann::ordered_json;

/// The operation that opens and closes a change that cannot be undone; the host counts its calls.
constexpr char kNotUndoableBracket[] = "UndoOp2958";

/// The refs of a layout's items (top level and inside groups alike: a table's cells are listed with it).
std::set<int64_t> itemRefs(const Json& layout)
{
    std::set<int64_t> refs;
    for (const Json& item : layout.value("items", Json::array()))
        refs.insert(item.value("ref", int64_t{0}));
    return refs;
}

/// `undone` without what is not in `before`: the items of each layout whose refs `before` lacks, the
/// stories shown only by such items, and the pages past the count `before` has.
std::string withoutWhatWasAdded(const std::string& undone, const std::string& before)
{
    Json kept = Json::parse(undone, nullptr, false);
    const Json was = Json::parse(before, nullptr, false);
    if (kept.is_discarded() || was.is_discarded() || !kept.is_array() || !was.is_array())
        return undone;
    for (size_t p = 0; p < kept.size() && p < was.size(); ++p) {
        Json& layouts = kept[p]["layouts"];
        const Json& wasLayouts = was[p]["layouts"];
        for (size_t l = 0; l < layouts.size() && l < wasLayouts.size(); ++l) {
            Json& layout = layouts[l];
            const std::set<int64_t> refs = itemRefs(wasLayouts[l]);
            const auto added = [&refs](const Json& ref) { return refs.count(ref.get<int64_t>()) == 0; };
            if (layout.contains("items"))
                layout["items"].erase(std::remove_if(layout["items"].begin(), layout["items"].end(),
                                          [&](const Json& item) { return added(item.value("ref", Json(0))); }),
                    layout["items"].end());
            if (layout.contains("stories"))
                layout["stories"].erase(std::remove_if(layout["stories"].begin(), layout["stories"].end(),
                                            [&](const Json& story) {
                                                const Json& boxes = story.value("boxes", Json::array());
                                                return !boxes.empty() && std::all_of(boxes.begin(), boxes.end(), added);
                                            }),
                    layout["stories"].end());
            const size_t pages = wasLayouts[l].value("pages", Json::array()).size();
            if (layout.contains("pages") && layout["pages"].size() > pages)
                layout["pages"].erase(layout["pages"].begin() + static_cast<std::ptrdiff_t>(pages), layout["pages"].end());
        }
    }
    return kept.dump();
}

/// "Dotwise9.xnt or the host": who changed the documents, named as a user finds them.
std::string changersNamed(const std::vector<std::string>& changers)
{
    std::string named;
    for (const std::string& changer : changers) {
        named += named.empty() ? "" : " or ";
        named += changer == UndoRoads::kTheHost ? std::string("the host") : std::filesystem::path(changer).filename().string();
    }
    return named;
}

} // namespace

UndoCheck::UndoCheck(Host& host) : m_host(host)
{
    scriptStarting();
    // A plug-in's reason excuses only its own changes, so each outermost call into a plug-in while a command
    // runs is measured: a change found as it begins is the host's, one found as it ends the plug-in's.
    context().plugins().watchOutermostCalls([this](const loader::LoadedModule& module, loader::PluginRegistry::CallEdge edge) {
        if (!m_watching)
            return;
        noteChanger(edge == loader::PluginRegistry::CallEdge::Entering ? UndoRoads::kTheHost : std::string_view(module.file));
    });
}

UndoCheck::~UndoCheck()
{
    context().plugins().watchOutermostCalls(nullptr);
}

void UndoCheck::noteChanger(std::string_view changer)
{
    std::string now = documentsText(m_host);
    if (now == m_seen)
        return;
    m_seen = std::move(now);
    m_changers.emplace(changer);
}

void UndoCheck::scriptStarting()
{
    m_documents = documentsText(m_host);
    m_pages = pagesShown(m_host);
    m_commits = m_host.documents().undoSteps().commitCount();
}

void UndoCheck::commandStarting(const Command& command)
{
    m_road = roadOf(command, m_host);
    m_commits = m_host.documents().undoSteps().commitCount();
    m_brackets = m_host.faults().callCount(kNotUndoableBracket);
    // Each layout keeps its own Undo: a command is held to the one of the layout in front as it began,
    // whichever layout is in front when it ends.
    const model::Layout* layout = m_host.currentDocument();
    m_offeredIn = layout ? layout->ref() : 0;
    m_offered = m_host.documents().undoSteps().undoable(m_offeredIn);
    m_offeredText = m_host.undoText();
    m_seen = m_documents;
    m_changers.clear();
    m_watching = true;
}

void UndoCheck::commandDone(const Command& command, bool failed)
{
    if (m_watching)
        noteChanger(UndoRoads::kTheHost);
    m_watching = false;
    const std::string before = std::exchange(m_documents, documentsText(m_host));
    const std::string& after = m_documents;
    const std::vector<PageShown> pagesBefore = std::exchange(m_pages, pagesShown(m_host));
    const uint64_t commits = m_host.documents().undoSteps().commitCount();
    const bool madeStep = commits != m_commits;
    m_commits = commits;
    // A failed command ends the session; what it left is not the user's to undo.
    if (failed)
        return;
    if (!madeStep || m_host.undoText().empty()) {
        checkWithoutStep(command, before, after);
    } else {
        checkStep(command, before, after, pagesBefore);
        m_documents = documentsText(m_host);
        m_pages = pagesShown(m_host);
        // Redo leaves a step on offer again; what the session does next is measured from here.
        m_commits = m_host.documents().undoSteps().commitCount();
    }
    m_road.clear();
    m_offered.reset();
    m_offeredText.clear();
}

void UndoCheck::checkWithoutStep(const Command& command, const std::string& before, const std::string& after)
{
    if (after != before) {
        const Bracket bracket = m_host.faults().callCount(kNotUndoableBracket) > m_brackets ? Bracket::NotUndoable : Bracket::None;
        std::vector<std::string> unexcused;
        for (const std::string& changer : m_changers) {
            if (!m_roads.excuseNotUndoable(m_road, bracket, changer))
                unexcused.push_back(changer);
        }
        if (!unexcused.empty())
            m_problems.push_back({command.line, m_road,
                "changed the documents at " + firstDifference(before, after)
                    + " without an undo step, and its road is not named as not undoable by " + changersNamed(unexcused)});
        return;
    }
    // Undo and Redo move the step on offer by their nature.
    const bool movesTheStep = m_road == "undo" || m_road == "redo";
    if (!movesTheStep && m_offered && m_host.documents().undoSteps().undoable(m_offeredIn) != m_offered) {
        const model::Layout* front = m_host.currentDocument();
        const std::string now = front && front->ref() == m_offeredIn ? m_host.undoText() : std::string();
        m_problems.push_back({command.line, m_road,
            "changed nothing, yet the Undo offered before it (" + inQuotes(m_offeredText) + ") is "
                + (now.empty() ? std::string("gone") : "replaced by " + inQuotes(now))});
    }
}

void UndoCheck::checkStep(const Command& command, const std::string& before, const std::string& after,
    const std::vector<PageShown>& pagesBefore)
{
    Checked check;
    check.line = command.line;
    check.step = m_host.undoText();
    if (after == before) {
        m_problems.push_back({command.line, m_road,
            "made an undo step (" + inQuotes(check.step) + ") but changed nothing"
                + (m_offeredText.empty() ? std::string() : ": the Undo offered before (" + inQuotes(m_offeredText) + ") is lost")});
    }
    const std::optional<model::UndoStep> step = m_host.documents().undoSteps().undoable(m_host.currentDocument() ? m_host.currentDocument()->ref() : 0);
    const loader::LoadedModule* creator = step ? context().plugins().findActive(step->creator) : nullptr;
    const std::string creatorFile = creator ? creator->file : std::string(UndoRoads::kTheHost);
    check.undoRefused = !m_host.undo();
    ui::notifySelectionChanged();
    if (!check.undoRefused) {
        const std::string undone = documentsText(m_host);
        check.undoDiffers = firstDifference(before, undone);
        // What such a road's Undo keeps shows on its pages, so they are not compared; its documents are, without it.
        const bool keptWhatItAdded = !check.undoDiffers.empty() && m_roads.excuseUndoKeepsWhatItAdded(m_road, creatorFile);
        if (keptWhatItAdded)
            check.undoDiffers = firstDifference(Json::parse(before, nullptr, false).dump(), withoutWhatWasAdded(undone, before));
        else
            check.undoShowsOtherwise = firstPageDifference(pagesBefore, pagesShown(m_host));
    }
    if (!check.undoRefused) {
        check.redoRefused = !m_host.redo();
        ui::notifySelectionChanged();
        if (!check.redoRefused) {
            check.redoDiffers = firstDifference(after, documentsText(m_host));
            check.redoShowsOtherwise = firstPageDifference(m_pages, pagesShown(m_host));
        }
    }
    m_checked.push_back(std::move(check));
}

nlohmann::json UndoCheck::report() const
{
    nlohmann::json steps = nlohmann::json::array();
    for (const Checked& check : m_checked) {
        steps.push_back({{"line", check.line}, {"step", check.step},
            {"undo", verdict(check.undoRefused, check.undoDiffers, check.undoShowsOtherwise)},
            {"redo", verdict(check.redoRefused, check.redoDiffers, check.redoShowsOtherwise)}});
    }
    nlohmann::json problems = nlohmann::json::array();
    for (const Problem& problem : m_problems)
        problems.push_back({{"line", problem.line}, {"road", problem.road}, {"problem", problem.what}});
    nlohmann::json roads = nlohmann::json::array();
    for (const UndoRoads::Taken& road : m_roads.taken())
        roads.push_back({{"plugin", std::filesystem::path(road.plugin).filename().string()}, {"table", road.table},
            {"road", road.road}, {"taken", road.times}});
    return {{"steps", steps}, {"problems", problems}, {"roads", roads}};
}

bool UndoCheck::writeReport(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << report().dump(1) << "\n";
    out.flush();
    return static_cast<bool>(out);
}

} // namespace host::app
