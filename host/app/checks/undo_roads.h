// The roads by which a session's user changes documents, as the undo check names them, and the one table of
// roads that make no undo step on purpose.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

/// Why a road changes documents without an undo step, when it does so on purpose; nullopt for every
/// other road, whose changes must be undoable. Some roads are not undoable only for the commands that
/// say so by a bracket that cannot be undone (a document scale, but not a scale of the selection).
std::optional<std::string_view> whyNotUndoable(std::string_view road, Bracket bracket);

/// Why the Undo of a road's step keeps the items and pages the command added, when it does so on purpose
/// (Amplex's step and repeat keeps its copies); nullopt for every other road, whose Undo takes them away.
std::optional<std::string_view> whyUndoKeepsWhatItAdded(std::string_view road);

} // namespace host::app
