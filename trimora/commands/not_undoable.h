// The bracket around Trimora's changes to a document.
#pragma once

#include "foundation/binding/calls/undo.h"

namespace trimora {

/// Trimora's changes are no step of Edit > Undo: marks are replaced by applying again and removed with
/// "Delete Trimora Items". The bracket withdraws the Undo offered before, whose items may change here.
class NotUndoable {
public:
    NotUndoable() { xt::calls::UndoOp2958(1); }
    ~NotUndoable() { xt::calls::UndoOp2958(0); }
    NotUndoable(const NotUndoable&) = delete;
    NotUndoable& operator=(const NotUndoable&) = delete;
};

} // namespace trimora
