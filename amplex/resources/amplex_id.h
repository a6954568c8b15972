// Amplex's plug-in id: its name to the host, and the creator of its settings files and undo steps.
#pragma once

#include "xtapi/types.h"

namespace amplex {

inline constexpr xt::PluginId kAmplexId = xt::fourCC("BBRO");

/// The kind of every undo step Amplex opens (the host's "Undo Amplex").
inline constexpr int32_t kUndoStepKind = 8;

} // namespace amplex
