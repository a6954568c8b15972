// The probe's table of Rulora's calls (see probe_api.h).
#include "foundation/binding/host_failures.h"
#include "foundation/plugin/skeleton.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/commands/guide_runs.h"
#include "rulora/commands/window_runner.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/engine/guides/print_rules.h"
#include "rulora/engine/guides/guide_generator.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/guide_workers.h"
#include "rulora/engine/guides/measure_labels.h"
#include "rulora/settings/settings_file.h"
#include "rulora/tests/probe/probe_api.h"

namespace {

rulora::GridSettings* settings()
{
    return &rulora::gridSettings();
}

rulora::GridRunContext* runContext()
{
    return &rulora::gridRunContext();
}

// Reads into the record that settings() points at.
int16_t loadSettingsFile(const char* path)
{
    return rulora::readGridSettings(nullptr, path);
}

int16_t createSettingsFile(const char* path)
{
    return rulora::createGridSettings(nullptr, path);
}

rulora::GridOutcome runGrid()
{
    // Runs on whatever the working record and run context hold, so callers fill them first;
    // readRunContext does that for the context.
    return rulora::GridGenerator(rulora::gridSettings(), rulora::gridRunContext());
}

void addGuide(xt::Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, bool horizontal, uint8_t set)
{
    // Updates the master flag before placing the guide; the master-page test relies on this to get
    // the guide marked as the master's.
    rulora::refreshMasterFlag();
    rulora::AddGuide(position, colour, locked, page, horizontal ? rulora::Axis::Horizontal : rulora::Axis::Vertical, set);
}

void setAnchor(int32_t item)
{
    // Stays in run state, so every later AddGuide goes to the anchor's page until this is set to
    // 0.
    rulora::runState().anchorItem = item;
}

rulora::GuideSettings* guideSettings()
{
    return &rulora::guideSettings();
}

void runGuides()
{
    const rulora::GuideSettings& s = rulora::guideSettings();
    // The counts are stored as Fixed values, and >> 16 keeps their whole part: a count of 3 << 16
    // passes as 3.
    rulora::GuideGenerator(s.horizontalSpacing, s.verticalSpacing, static_cast<int16_t>(s.verticalCount >> 16),
        static_cast<int16_t>(s.horizontalCount >> 16), 0, 0);
}

int16_t& windowPage()
{
    // A function-local static, so the page persists across calls and tests. It starts at 1 until
    // setWindowPage changes it.
    static int16_t page = 1;
    return page;
}

void setWindowPage(int16_t page)
{
    windowPage() = page;
}

bool isOnPage(int16_t page, xt::Fixed position, bool horizontal)
{
    return rulora::IsOnPage(page, position, horizontal ? rulora::Axis::Horizontal : rulora::Axis::Vertical);
}

void placeGuide(xt::Fixed position, xt::FourLetterCode colour, int16_t page, bool horizontal)
{
    rulora::refreshMasterFlag();
    rulora::PlaceGuide(position, colour, false, page, horizontal ? rulora::Axis::Horizontal : rulora::Axis::Vertical, false);
}

void documentRef(xt::DocumentRef* ref, bool* failed)
{
    // The watch is made before documentRef runs, so any host call failing during it is noted in
    // failed.
    const foundation::HostFailureWatch watch;
    *ref = rulora::documentRef();
    *failed = watch.failed();
}

} // namespace

// Exported with C linkage under the name kProbeSymbol holds, so a test can look the table up by
// that symbol in the loaded module.
extern "C" XT_PLUGIN_EXPORT const rulora::probe::ProbeApi XTRuloraProbe{
    .settings = &settings,
    .runContext = &runContext,
    .loadSettingsFile = &loadSettingsFile,
    .createSettingsFile = &createSettingsFile,
    .runGrid = &runGrid,
    .readRunContext = &rulora::readGridRunContext,
    .addGuide = &addGuide,
    .clearPageGuides = &rulora::ClearPageGuides,
    .tagMeasureBox = &rulora::TagMeasureBox,
    .colourIndexOfCode = &rulora::ColorIndexOfCode,
    .codeOfColourIndex = &rulora::CodeOfColorIndex,
    .setAnchor = &setAnchor,
    .guideSettings = &guideSettings,
    .runGuides = &runGuides,
    .setWindowPage = &setWindowPage,
    .copyGuides = [] { rulora::CopyGuidesToPage(windowPage(), true); },
    .shiftGuides = &rulora::ShiftGuides,
    .flipGuides = &rulora::FlipGuides,
    .deleteGuides = [] {
        // The shared worker runs whichever function mode is set, so Delete is chosen here before
        // the worker is started.
        rulora::guideSettings().functionMode = rulora::FunctionDelete;
        rulora::runGuideWorker(false);
    },
    .isOnPage = &isOnPage,
    .placeGuide = &placeGuide,
    .guideClassOf = &rulora::GuideClassOf,
    .documentRef = &documentRef,
};
