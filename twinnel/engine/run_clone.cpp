// The clone command's engine: from settings to copies.
#include "twinnel/engine/run_clone.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/host_failures.h"
#include "page_range/host_pages.h"
#include "twinnel/engine/common/project_names.h"
#include "twinnel/engine/copy/clone_pages.h"
#include "twinnel/engine/copy/clone_selection.h"
#include "twinnel/engine/destination/new_document.h"
#include "twinnel/engine/destination/project_file.h"
#include "twinnel/engine/split/split.h"
#include "twinnel/engine/undo/clone_undo.h"
#include "twinnel/resources/twinnel_id.h"
#include "xtapi/box_record.h"
#include "xtapi/tools.h"

namespace twinnel {
namespace {

Destination destinationOf(const CloneRun& run)
{
    const int32_t index = run.settings.destination;
    const int32_t firstLayout = static_cast<int32_t>(Destination::FirstOpenLayout);
    const int32_t lastLayout = firstLayout + static_cast<int32_t>(run.openLayouts.size()) - 1;
    // An entry past the open layouts names one closed since the popup was filled.
    if (index < static_cast<int32_t>(Destination::CurrentLayout) || (index >= firstLayout && index > lastLayout))
        return Destination::CurrentLayout;
    return static_cast<Destination>(index);
}

/// How the clone stands to Undo: a copy into the source or into a new layout or project is one step;
/// a copy into a layout the user already has (which may also take colours, layers and style sheets)
/// cannot be undone, and a split leaves the open documents as they were.
enum class UndoKind : uint8_t { Step, NotUndoable, None };

constexpr int32_t kCloneStep = 1;

/// The clone's undo bracket, opened just before its first change: a clone refused or cancelled before
/// then changes nothing, so it leaves the Undo offered before it, and the notes behind it, as they were.
class CloneBracket {
public:
    CloneBracket(UndoKind kind, LayoutRef source) : m_kind(kind), m_source(source) {}
    CloneBracket(const CloneBracket&) = delete;
    CloneBracket& operator=(const CloneBracket&) = delete;

    void open()
    {
        if (m_open || m_kind == UndoKind::None)
            return;
        m_open = true;
        beginCloneUndo(m_source.id, m_source.ref);
        if (m_kind == UndoKind::Step)
            xt::calls::UndoOp2951(0, kTwinnelId, kCloneStep);
        else
            xt::calls::UndoOp2958(1);
    }

    void close()
    {
        if (!std::exchange(m_open, false))
            return;
        if (m_kind == UndoKind::Step)
            xt::calls::UndoOp2952();
        else
            xt::calls::UndoOp2958(0);
    }

private:
    UndoKind m_kind;
    LayoutRef m_source;
    bool m_open = false;
};

/// The pages the run copies: the typed list read against the source, or the selected box's page.
bool readSourcePages(CloneRun& run, CloneOutcome& outcome)
{
    if (run.settings.source == CloneSource::Selection) {
        xt::PlaceRecord place{};
        if (run.box == 0) {
            outcome.add(SnagKind::NoSelection);
            return false;
        }
        if (xt::calls::GetBoxBounds(run.box, 0, &place) != 0)
            return false;
        run.pages = {place.pageNumber};
        return true;
    }
    const auto numbering = run.settings.bySectionNumber ? page_range::Numbering::Section : page_range::Numbering::Sequence;
    auto parsed = page_range::parsePageRange(run.settings.pageText, numbering, page_range::HostPages(run.source.ref));
    if (const auto* refused = std::get_if<page_range::Refusal>(&parsed)) {
        outcome.add(SnagKind::PageListRefused, refused->message);
        return false;
    }
    run.pages = std::move(std::get<page_range::PageNumbers>(parsed));
    return true;
}

std::optional<Target> newTarget(const CloneRun& run, NewDocumentKind kind)
{
    const auto made = newDocumentLike(run.source.ref, kind, cloneName(projectNameOf(run.source.ref)));
    if (!made) {
        foundation::noteHostFailure();
        return std::nullopt;
    }
    cloneUndo().noteNewLayout(made->ref, kind == NewDocumentKind::Project);
    if (run.settings.source == CloneSource::Pages && !copyMasterSpreads(run.source.ref, made->ref))
        foundation::noteHostFailure();
    return Target{*made, true};
}

std::optional<Target> prepareTarget(CloneRun& run, Destination destination, const CloneQuestions& questions,
    CloneOutcome& outcome)
{
    switch (destination) {
    case Destination::CurrentLayout:
        return Target{run.source, false};
    case Destination::ProjectFile: {
        const auto file = questions.chooseProjectFile();
        if (!file)
            return std::nullopt;
        const ProjectFileDestination opened = openProjectFile(*file);
        if (opened.snag)
            outcome.add(*opened.snag);
        if (opened.layout)
            return Target{*opened.layout, false};
        return std::nullopt;
    }
    case Destination::NewProject:
    case Destination::SplitToPages:
        return newTarget(run, NewDocumentKind::Project);
    case Destination::NewLayout:
        return newTarget(run, NewDocumentKind::LayoutInSourceProject);
    default:
        break;
    }
    const auto entry = static_cast<size_t>(static_cast<int32_t>(destination) - static_cast<int32_t>(Destination::FirstOpenLayout));
    if (entry >= run.openLayouts.size())
        return std::nullopt;
    const int16_t id = run.openLayouts[entry];
    return Target{{id, xt::calls::GetDocumentRef(id)}, false};
}

/// A box cloned into a layout the user already has asks before pages are added there.
bool roomForCopies(const CloneRun& run, const Target& target, const CloneQuestions& questions, CloneBracket& bracket,
    CloneOutcome& outcome)
{
    const int32_t needed = run.settings.toPage - 1 + std::max(run.settings.copies, 1);
    const int32_t missing = needed - pageCountOf(target.layout.ref);
    if (missing <= 0)
        return true;
    if (!questions.confirmInsert())
        return false;
    bracket.open();
    if (addPagesAtEnd(target.layout.ref, missing))
        return true;
    outcome.add(SnagKind::PagesNotAdded);
    return false;
}

void copyInto(const CloneRun& run, const Target& target, CloneOutcome& outcome)
{
    if (run.settings.source == CloneSource::Pages) {
        if (!ClonePages(run, target))
            outcome.add(SnagKind::PagesNotCopied);
        return;
    }
    if (!CloneSelection(run, target))
        outcome.add(SnagKind::PagesNotAdded);
}

void split(const CloneRun& run, Destination destination, const CloneQuestions& questions, CloneOutcome& outcome)
{
    const bool byPage = destination == Destination::SplitToPages;
    const auto folder = questions.chooseSaveFolder(byPage ? "Save pages here..." : "Save layouts here...");
    if (!folder)
        return;
    std::vector<Snag> snags = byPage ? SplitPagesToProjects(run, *folder) : SplitLayoutsToProjects(run, *folder);
    outcome.snags.insert(outcome.snags.end(), std::make_move_iterator(snags.begin()), std::make_move_iterator(snags.end()));
}

/// Destinations made for the clone: making them is its first change.
bool makesDestination(Destination destination)
{
    return destination == Destination::NewProject || destination == Destination::NewLayout
        || destination == Destination::SplitToPages;
}

void runDestination(CloneRun& run, const CloneQuestions& questions, CloneBracket& bracket, CloneOutcome& outcome)
{
    const Destination destination = destinationOf(run);
    const bool selection = run.settings.source == CloneSource::Selection;
    // A box has nowhere to go in a split of layouts, and the separator names no destination.
    if (selection && (destination == Destination::SplitLayoutsToProjects || destination == Destination::Separator)) {
        outcome.add(SnagKind::NoPlaceForBox);
        return;
    }
    if (!readSourcePages(run, outcome))
        return;
    if (!selection && (destination == Destination::SplitToPages || destination == Destination::SplitLayoutsToProjects)) {
        split(run, destination, questions, outcome);
        return;
    }
    if (destination == Destination::AllOpenLayouts) {
        bracket.open();
        for (const int16_t id : run.openLayouts)
            copyInto(run, Target{{id, xt::calls::GetDocumentRef(id)}, false}, outcome);
        return;
    }
    if (makesDestination(destination))
        bracket.open();
    const auto target = prepareTarget(run, destination, questions, outcome);
    if (!target)
        return;
    const bool asks = selection && (destination == Destination::CurrentLayout || destination >= Destination::FirstOpenLayout);
    if (asks && (!makeCurrent(target->layout.id) || !roomForCopies(run, *target, questions, bracket, outcome)))
        return;
    bracket.open();
    copyInto(run, *target, outcome);
}

UndoKind undoKindOf(const CloneRun& run)
{
    const Destination destination = destinationOf(run);
    const bool selection = run.settings.source == CloneSource::Selection;
    switch (destination) {
    case Destination::CurrentLayout:
    case Destination::NewProject:
    case Destination::NewLayout:
        return UndoKind::Step;
    case Destination::SplitToPages:
        return selection ? UndoKind::Step : UndoKind::None;
    case Destination::SplitLayoutsToProjects:
    case Destination::Separator:
        return UndoKind::None;
    default:
        return UndoKind::NotUndoable;
    }
}

} // namespace

CloneOutcome RunClone(const CloneSettings& settings, LayoutRef source, int32_t box, const CloneQuestions& questions)
{
    const foundation::HostFailureWatch watch;
    CloneOutcome outcome;
    CloneRun run{source, box, {}, settings, otherOpenLayouts(source.id)};
    // A split changes no open document, so the Undo offered before it still stands, notes and all.
    CloneBracket bracket(undoKindOf(run), source);
    if (makeCurrent(source.id))
        runDestination(run, questions, bracket, outcome);
    makeCurrent(source.id);
    bracket.close();
    xt::calls::SetCurrentTool(xt::kContentTool);
    outcome.hostRefused = watch.failed();
    return outcome;
}

} // namespace twinnel
