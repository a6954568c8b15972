// The table Cellora's probe exports: the plug-in's own calls, as bound inside the loaded module.
#pragma once

#include <cstdint>

#include "cellora/settings/table_settings.h"

namespace cellora::probe {

inline constexpr char kProbeSymbol[] = "XTCelloraProbe";

struct ProbeApi {
    TableSettings* (*settings)();
    /// Reads the settings file at `path` into the working record; the reader's status.
    int16_t (*loadSettingsFile)(const char* path);
    /// Creates the file at `path` from the working record.
    int16_t (*createSettingsFile)(const char* path);
    /// The analysis of the current selection: rows, columns and the first working widths.
    void (*analyse)(int16_t* rows, int16_t* columns, xt::Fixed* widths, int32_t widthCount);
    void (*formatTextAsTable)(int32_t box);
    /// The working columns (mode, widths, tab types) from the settings record, as a loaded preset sets them.
    void (*useSettingsColumns)();
    int32_t (*createNewTable)(int32_t box);
};

} // namespace cellora::probe
