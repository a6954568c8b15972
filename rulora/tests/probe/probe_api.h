// The table Rulora's probe exports: the plug-in's own calls, as bound inside the loaded module.
#pragma once

#include <cstdint>

#include "rulora/engine/grids/grid_generator.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/settings/guide_settings.h"

namespace rulora::probe {

inline constexpr char kProbeSymbol[] = "XTRuloraProbe";

struct ProbeApi {
    GridSettings* (*settings)();
    GridRunContext* (*runContext)();
    /// Reads the settings file at `path` into the working record; the reader's status.
    int16_t (*loadSettingsFile)(const char* path);
    /// Creates the file at `path` from the working record.
    int16_t (*createSettingsFile)(const char* path);
    /// Runs the grid generator on the working record for the current document.
    GridOutcome (*runGrid)();
    /// Reads the current document into the run context, as the Grids window does when it opens.
    void (*readRunContext)();
    void (*addGuide)(Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, bool horizontal, uint8_t set);
    void (*clearPageGuides)(int16_t page);
    void (*tagMeasureBox)(int32_t item);
    int16_t (*colourIndexOfCode)(xt::FourLetterCode code);
    xt::FourLetterCode (*codeOfColourIndex)(int32_t index);
    void (*setAnchor)(int32_t item);

    GuideSettings* (*guideSettings)();
    /// The guide generator with the settings' spacings and counts, from the page's corner.
    void (*runGuides)();
    /// The page the workers take as the Guides window's.
    void (*setWindowPage)(int16_t page);
    void (*copyGuides)();
    void (*shiftGuides)();
    void (*flipGuides)();
    /// Delete as the Function tab runs it: over the whole document only after the user agreed.
    void (*deleteGuides)();
    bool (*isOnPage)(int16_t page, Fixed position, bool horizontal);
    void (*placeGuide)(Fixed position, xt::FourLetterCode colour, int16_t page, bool horizontal);
    int32_t (*guideClassOf)(uint32_t colour);
    /// The current document's reference as Rulora's runs take it, and whether asking for it noted a host
    /// call that failed.
    void (*documentRef)(xt::DocumentRef* ref, bool* failed);
};

} // namespace rulora::probe
