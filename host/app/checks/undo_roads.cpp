// Naming a session command's road, and the roads that change documents without an undo step on purpose.
#include "host/app/checks/undo_roads.h"

#include <span>
#include <variant>

#include "host/host.h"

namespace host::app {
namespace {

struct Road {
    std::string_view road;
    std::string_view why;
    /// The road is not undoable only when the command ran a bracket that cannot be undone.
    bool inBracketOnly = false;
};

constexpr std::string_view kRuloraKeepsNoStep =
    "Rulora keeps no undo step: its grids and guides replace the page's guides, as the host's own guide commands do";

// Every road that may change the open documents without making an undo step. A road not named here
// that changes them without a step is a finding of the undo check.
constexpr Road kNotUndoable[] = {
    {"new", "a new document is added to the open ones, not an edit of one"},
    {"open", "an opened document is added to the open ones, not an edit of one"},
    {"select", "choosing items or text is not an edit of them"},
    {"undo", "Edit > Undo is the undoing itself"},
    {"redo", "Edit > Redo is the redoing itself"},
    {"menu VORNE > Amplex...", "a document or page range scale runs in a bracket that cannot be undone", true},
    {"palette Amplex", "a document or page range scale runs in a bracket that cannot be undone", true},
    {"menu VORNE > Dotwise...", "Dotwise keeps no undo step: a list is undone by hand (remove the markers, shift back)"},
    {"palette Dotwise", "Dotwise keeps no undo step: a list is undone by hand (remove the markers, shift back)"},
    {"menu VORNE > Twinnel...", "a clone into a layout the user already has, or into a project file, cannot be undone", true},
    {"colour edit", "the host's own colour dialog keeps no undo step, as its edits of the colour table never have"},
    {"palette VORNE Vettor", "Vettor switches colours between spot and process as the host's colour dialog does, without an undo step"},
    {"menu VORNE > Trimora > Trimora Settings...",
        "Trimora keeps no undo step: its marks are replaced by applying again and removed with Delete Trimora Items", true},
    {"menu VORNE > Trimora > Create Trimmed Document", "a new document is added to the open ones, not an edit of one"},
    {"menu VORNE > Trimora > Create Document from Selection",
        "a new document is added to the open ones, not an edit of one"},
    {"menu VORNE > Trimora > Delete Trimora Items",
        "Trimora keeps no undo step: the marks it deletes are made again by Trimora Settings...", true},
    {"menu VORNE > Grids and Guides > Grids...", kRuloraKeepsNoStep},
    {"menu VORNE > Grids and Guides > Guides...", kRuloraKeepsNoStep},
    {"menu VORNE > Grids and Guides > Print Guides...",
        "Rulora's Print Guides keeps no undo step: its rules are taken off again when the print is over, and "
        "those \"Convert grid/guides to rules\" leaves are items the user deletes as any other"},
    {"menu VORNE > Grids and Guides > Open Guides...", kRuloraKeepsNoStep},
    {"menu VORNE > Grids and Guides > Delete Guides", kRuloraKeepsNoStep},
    {"menu VORNE > Grids and Guides > Lock Guides", kRuloraKeepsNoStep},
    {"menu VORNE > Grids and Guides > Unlock Guides", kRuloraKeepsNoStep},
    {"guide event", "Rulora's Edit Guides, opened at the idle call after the event, keeps no undo step"},
    {"idle", "Rulora takes its Print Guides rules off, and makes the Edit Guides change, at an idle call"},
    {"print", "Rulora takes its Print Guides rules off again once the print is over"},
};

// Every road whose Undo puts back what the command changed but keeps what it added. The check then
// compares the undone documents, less the items, stories and pages that were not there before, with
// the documents before the command.
constexpr Road kUndoKeepsAdded[] = {
    {"menu VORNE > Amplex...", "step and repeat keeps its copies and the pages it added on Undo"},
    {"palette Amplex", "step and repeat keeps its copies and the pages it added on Undo"},
};

std::optional<std::string_view> findWhy(std::span<const Road> table, std::string_view road, Bracket bracket)
{
    for (const Road& entry : table) {
        if (entry.road == road && (!entry.inBracketOnly || bracket == Bracket::NotUndoable))
            return entry.why;
    }
    return std::nullopt;
}

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for the compilers that do not deduce an aggregate's arguments (clang before 17).
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::string lastPaletteTitle(Host& host)
{
    const auto palettes = host.windows().windowsOfKind(ui::WindowKind::Palette);
    return palettes.empty() ? std::string() : palettes.back()->title();
}

} // namespace

std::string roadOf(const Command& command, Host& host)
{
    return std::visit(Overloaded{
                          [](const ChooseMenuCommand& menu) { return "menu " + menu.title + " > " + menu.item; },
                          [&host](const PaletteCommand&) { return "palette " + lastPaletteTitle(host); },
                          [](const NewDocumentCommand&) { return std::string("new"); },
                          [](const OpenDocumentCommand&) { return std::string("open"); },
                          [](const UndoCommand& undo) { return std::string(undo.redo ? "redo" : "undo"); },
                          [](const SelectItemsCommand&) { return std::string("select"); },
                          [](const SelectTextCommand&) { return std::string("select"); },
                          [](const SelectAllCommand&) { return std::string("select"); },
                          [](const SelectPageCommand&) { return std::string("select"); },
                          [](const ClickCommand&) { return std::string("click"); },
                          [](const IdleCommand&) { return std::string("idle"); },
                          [](const GuideEventCommand&) { return std::string("guide event"); },
                          [](const PrintCommand&) { return std::string("print"); },
                          [](const ColourEditCommand&) { return std::string("colour edit"); },
                          [](const auto&) { return std::string("command"); },
                      },
        command.action);
}

std::optional<std::string_view> whyNotUndoable(std::string_view road, Bracket bracket)
{
    return findWhy(kNotUndoable, road, bracket);
}

std::optional<std::string_view> whyUndoKeepsWhatItAdded(std::string_view road)
{
    return findWhy(kUndoKeepsAdded, road, Bracket::None);
}

} // namespace host::app
