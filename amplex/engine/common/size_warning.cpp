// Minimum-size warnings.
#include "amplex/engine/common/size_warning.h"

#include "amplex/messages/scale_warning.h"
#include "amplex/resources/strings.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/text/text_helpers.h"

namespace amplex {
namespace {

constexpr int32_t kHorizontalMeasure = 0x73;

} // namespace

std::string measurementText(Fixed value, int32_t unit)
{
    xt::TextObject text = nullptr;
    uint8_t ok = 0;
    xt::calls::FormatMeasurement(value, &text, unit, 0, &ok);
    std::string result = foundation::takeText(text);
    return ok == 1 ? result : std::string();
}

void warnIfBelowMinimum(Fixed height, Fixed width, Fixed minimum, const MinimumSizeMessages& messages)
{
    const bool lowHeight = height < minimum;
    const bool lowWidth = width < minimum;
    if (!lowHeight && !lowWidth)
        return;
    const int32_t message = lowHeight && lowWidth ? messages.both : lowHeight ? messages.height : messages.width;
    const std::string text = loadAmplexString(message) + measurementText(minimum, kHorizontalMeasure);
    ShowScaleWarning(text.c_str());
}

} // namespace amplex
