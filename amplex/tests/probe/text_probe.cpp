// The probe's table of Amplex's text and picture-box scalers (see text_probe_api.h).
#include "amplex/engine/common/engine_state.h"
#include "amplex/engine/common/scale_page_range.h"
#include "amplex/engine/common/scaled_page.h"
#include "amplex/engine/scalers/box_content_scalers.h"
#include "amplex/engine/selection/scale_selection.h"
#include "amplex/engine/text/text_done_marker.h"
#include "amplex/engine/text/text_scale_range.h"
#include "amplex/tests/probe/text_probe_api.h"
#include "foundation/plugin/skeleton.h"

// Beside the text and picture scalers, the table exposes the engine state they read (origin, table
// flag, scaled pages and text range), so a test fixes that state before each scaler call.
extern "C" XT_PLUGIN_EXPORT const amplex::probe::TextProbeApi XTAmplexTextProbe{
    .scaleTextBox = &amplex::ScaleTextBox,
    .scalePictureBox = &amplex::ScalePictureBox,
    .scaleSelection = &amplex::ScaleSelection,
    .setOrigin = [](xt::FixedPoint origin) { amplex::engineState().setOrigin(origin); },
    .origin = [] { return amplex::engineState().origin(); },
    .setTableScaled = [](bool on) { amplex::engineState().setTableScaled(on); },
    .setScaledPages = [](int16_t first, int16_t last, int16_t pageKey) {
        // The page range and the current scale page are set in one call, so a test cannot leave
        // one of them stale.
        amplex::setScaledPages({first, last});
        amplex::setCurrentScalePage(pageKey);
    },
    .setTextScaleRange = [](int32_t start, int32_t end) { amplex::setTextScaleRange({start, end}); },
    .textScaleRange = [](int32_t* start, int32_t* end) {
        *start = amplex::textScaleRange().start;
        *end = amplex::textScaleRange().end;
    },
    .markTextDone = &amplex::markTextDone,
};
