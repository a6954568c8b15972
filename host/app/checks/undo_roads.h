// The roads by which a session's user changes documents, as the undo check names them, and the roads that
// make no undo step on purpose: the host's own, and those each plug-in declares in a file beside its module.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/app/script/script.h"

namespace host {
class Host;
}

namespace host::app {

/// What the user did, as one text: "menu VORNE > Amplex...", "palette Dotwise" (the palette opened
/// last, which a palette action acts on), or the script's command word ("new", "undo", "click").
/// Called before the command runs, while the palette it acts on is still open.
std::string roadOf(const Command& command, Host& host);

/// Whether the command ran a change inside a bracket that cannot be undone (UndoOp2958).
enum class Bracket { None, NotUndoable };

/// A road named as making no undo step, or as keeping on Undo what it added, and why it does so.
struct NamedRoad {
    std::string road;
    std::string why;
    /// The road is not undoable only when the command ran a bracket that cannot be undone.
    bool inBracketOnly = false;
};

/// What one plug-in's undo roads file declares.
struct DeclaredRoads {
    std::vector<NamedRoad> notUndoable;
    std::vector<NamedRoad> undoKeepsAdded;
};

/// The roads a plug-in's undo roads file declares (its text), or why the file is malformed, naming the
/// entry; a malformed file declares nothing.
std::variant<DeclaredRoads, std::string> parseUndoRoads(std::string_view text);

/// The undo roads file of a module: "Rulora9.undo-roads.json" beside "Rulora9.xnt".
std::filesystem::path undoRoadsFileOf(const std::filesystem::path& module);

/// The roads declared in the undo roads file beside `module`, none when it has no such file (its commands
/// all make undo steps); or why the file cannot be read or is malformed, naming it.
std::variant<DeclaredRoads, std::string> readUndoRoadsOf(const std::filesystem::path& module);

/// The roads the undo check lets change documents without an undo step, or keep on Undo what they added.
class UndoRoads {
public:
    /// The host's own roads: a new or opened document, a selection, Undo and Redo, the host's colour dialog.
    UndoRoads();

    /// A plug-in's roads, with the host's.
    void add(DeclaredRoads declared);

    /// Why a road changes documents without an undo step, when it does so on purpose; nullopt for every
    /// other road, whose changes must be undoable. Some roads are not undoable only for the commands that
    /// say so by a bracket that cannot be undone (a document scale, but not a scale of the selection).
    std::optional<std::string_view> whyNotUndoable(std::string_view road, Bracket bracket) const;

    /// Why the Undo of a road's step keeps the items and pages the command added, when it does so on
    /// purpose (Amplex's step and repeat keeps its copies); nullopt for every other road, whose Undo takes
    /// them away.
    std::optional<std::string_view> whyUndoKeepsWhatItAdded(std::string_view road) const;

private:
    std::vector<NamedRoad> m_notUndoable;
    std::vector<NamedRoad> m_undoKeepsAdded;
};

} // namespace host::app
