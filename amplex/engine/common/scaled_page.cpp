// The page test of the scalers.
#include "amplex/engine/common/scaled_page.h"

#include "amplex/settings/settings.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/host_failures.h"

namespace amplex {
namespace {

// Page key of the page being scaled, set by setCurrentScalePage and compared with the current
// box's page; 0 until a page is set.
int16_t g_currentScalePage = 0;

} // namespace

void setCurrentScalePage(int16_t pageKey)
{
    g_currentScalePage = pageKey;
}

int16_t currentScalePage()
{
    return g_currentScalePage;
}

// With a "From page" scale, true only when the current box sits on the page last set; any other
// scope passes every box. No current box, or bounds the host cannot give, count as off the page.
bool IsOnScaledPage()
{
    if (currentSettings().ScaleWhat != ScaleWhatFromPage)
        return true;
    int32_t item = 0;
    foundation::reportHostResult(xt::calls::GetCurrentBox(&item));
    ItemPlace place{};
    if (item == 0 || xt::calls::GetBoxBounds(item, 0, &place) != 0)
        return false;
    return place.pageKey == g_currentScalePage;
}

} // namespace amplex
