// Minimum-size warnings.
#include "amplex/engine/common/size_warning.h"

#include "amplex/messages/scale_warning.h"
#include "amplex/resources/strings.h"
#include "foundation/text/measurement_text.h"

namespace amplex {
namespace {

constexpr int32_t kHorizontalMeasure = 0x73;

} // namespace

void warnIfBelowMinimum(Fixed height, Fixed width, Fixed minimum, const MinimumSizeMessages& messages)
{
    // Both flags are kept so one message can name both extents: height 10 pt, width 30 pt, minimum
    // 12 pt picks messages.height, while both under 12 picks messages.both.
    const bool lowHeight = height < minimum;
    const bool lowWidth = width < minimum;
    if (!lowHeight && !lowWidth)
        return;
    const int32_t message = lowHeight && lowWidth ? messages.both : lowHeight ? messages.height : messages.width;
    // The minimum is appended to the message, formatted by MeasurementToCString in the unit
    // kHorizontalMeasure selects.
    const std::string text = loadAmplexString(message) + foundation::MeasurementToCString(kHorizontalMeasure, minimum);
    ShowScaleWarning(text.c_str());
}

} // namespace amplex
