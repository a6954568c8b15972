// Hands each command over to its engine.
#include "amplex/commands/scale/engine_calls.h"

#include "amplex/engine/common/after_scale.h"
#include "amplex/engine/document/document_scale.h"
#include "amplex/engine/document/step_repeat.h"
#include "amplex/engine/fitting/fit_box.h"
#include "amplex/engine/fitting/fit_picture.h"
#include "amplex/engine/fitting/fit_text.h"
#include "amplex/engine/selection/scale_selection.h"

namespace amplex {

void runSelectionScale() { StepAndRepeatScaled(); }

// && short-circuits, so SelectionReachesLinkedChain is asked only when
// StepAndRepeatScalesSelectionItself is true; otherwise the result is false.
bool selectionScaleReachesLinkedChain() { return StepAndRepeatScalesSelectionItself() && SelectionReachesLinkedChain(); }

void runDocumentScale() { ScaleDocument(); }

void runTextFit(int32_t box, TextFit fit)
{
    // TextToBox changes the text to suit the box, and BoxToText changes the box to suit the text.
    if (fit == TextFit::TextToBox)
        FitTextToBox(box);
    else
        FitBoxToText(box);
}

void runPictureFit(int32_t box) { FitBoxToPicture(box); }

void adjustAfterScale() { AdjustDocumentAfterScale(); }

} // namespace amplex
