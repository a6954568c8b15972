// The table Trimora's probe exports: the plug-in's own calls, as bound inside the loaded module.
#pragma once

#include <cstdint>

#include "trimora/engine/apply_marks.h"
#include "trimora/memory/my_array.h"
#include "trimora/settings/crop_blocks.h"
#include "trimora/settings/crop_set.h"

namespace trimora::probe {

inline constexpr char kProbeSymbol[] = "XTTrimoraProbe";

struct ProbeApi {
    /// The marks of `request` on the current document.
    bool (*applyMarks)(const MarkRequest* request);
    /// The trim rectangle of `settings` on the current page, in spread coordinates; false without one.
    bool (*trimRectangle)(const CropSet* settings, int16_t mode, int32_t box, xt::FixedRect* rect);
    /// The working settings, and the mode the settings dialog last opened in.
    CropSet* (*working)();
    int16_t (*mode)();
    /// FitTextBoxHeight on a box.
    void (*fitTextBoxHeight)(int32_t box);
    /// The item walk's deletions on a page: page marks, or box marks of `stamp` (empty: every box's).
    int32_t (*deleteMarks)(int32_t page, bool boxMarks, const Stamp* stamp);
    /// CollectPageItems into `items` (at most `room`); the count collected.
    int32_t (*collectPageItems)(int32_t page, bool nested, int32_t* items, int32_t room);
    /// A new array made inside the module (its calls run there); the caller deletes it.
    UMyArray* (*newArray)(int32_t elementSize, int32_t growthStep, ElementCompare sort, ElementCompare search);
};

} // namespace trimora::probe
