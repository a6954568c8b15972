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

/// The roads the undo check lets change documents without an undo step, or keep on Undo what they added. A
/// plug-in's reason counts only for the changes that plug-in makes; the host's roads are no edits whoever
/// carries them out (the creator of the step Edit > Undo undoes, a plug-in told of a new document).
class UndoRoads {
public:
    /// The host's own roads: a new or opened document, a selection, Undo and Redo, the host's colour dialog.
    UndoRoads();

    /// The roads `plugin` (its module's file) declares, beside the host's.
    void add(DeclaredRoads declared, std::string plugin);

    /// Why `changer` (a plug-in's module file, or kTheHost) changes documents on `road` without an undo step,
    /// when it declared that it does so on purpose; nullopt otherwise, the change then having to be undoable.
    /// Some roads are not undoable only for the commands that say so by a bracket that cannot be undone (a
    /// document scale, but not a scale of the selection). A reason given is counted as taken.
    std::optional<std::string_view> excuseNotUndoable(std::string_view road, Bracket bracket, std::string_view changer);

    /// Why the Undo of the step `creator` (its module's file) made on `road` keeps the items and pages the
    /// command added, when it declared so (Amplex's step and repeat keeps its copies); nullopt otherwise,
    /// the Undo then having to take them away. A reason given is counted as taken.
    std::optional<std::string_view> excuseUndoKeepsWhatItAdded(std::string_view road, std::string_view creator);

    /// A road a plug-in declared, and how many times its reason was taken.
    struct Taken {
        std::string plugin;
        std::string_view table; // "not undoable" or "undo keeps what it added"
        std::string road;
        int times = 0;
    };
    /// Every road the plug-ins declared, in the order declared.
    std::vector<Taken> taken() const;

    /// Who changes documents outside every plug-in's call.
    static constexpr std::string_view kTheHost = "";

private:
    struct OwnedRoad {
        NamedRoad named;
        std::string owner;
        int taken = 0;
    };
    static std::optional<std::string_view> excuse(std::vector<OwnedRoad>& table, std::string_view road,
        Bracket bracket, std::string_view owner);

    std::vector<OwnedRoad> m_notUndoable;
    std::vector<OwnedRoad> m_undoKeepsAdded;
};

} // namespace host::app
