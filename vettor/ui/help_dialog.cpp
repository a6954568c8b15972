// The help dialog: what the palette's buttons do and how one colour is switched, with the palette's own
// pictures beside the texts.
#include <array>
#include <utility>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/dialog/item_pictures.h"
#include "vettor/resources/dialog_resources.h"
#include "vettor/resources/vettor_ids.h"
#include "vettor/startup/handlers.h"
#include "xtapi/window_callback.h"

namespace vettor {
namespace {

constexpr int32_t kTimerMilliseconds = 200;

/// The help texts, as the dialog has always worded them.
constexpr std::array<std::pair<int32_t, const char*>, 5> kHelpTexts = {{
    {13, "Hitting this will turn all Process Colors (colors which are CMYK mixes) into Spot Colors which can then be "
         "printed on separate plates."},
    {14, "Hitting this will convert all Spot Colors (colors which generate their own plates during separation) into "
         "Process Colors."},
    {15, "This will find the next occurence of the currently selected color and select it for you."},
    {16, "This will find the next occurence of the currently selected color which is found in the exact same type of "
         "object and select it for you."},
    {17, "To toggle an individual color from Spot to Process, simply click the process icon or the spot icon."},
}};

/// The pictures, in the order they are set up, with their bitmaps.
constexpr std::array<std::pair<int32_t, int32_t>, 5> kPictures = {{
    {HelpBanner, HelpPicture},
    {HelpProcessButton, ProcessButton},
    {HelpSpotButton, SpotButton},
    {HelpProcessIcon, ProcessIcon},
    {HelpSpotIcon, SpotIcon},
}};

std::array<int32_t, kPictures.size()> g_pictures{};
int32_t g_timer = 0;

void initialiseItems()
{
    xt::calls::SetControlAttribute1556(HelpOk, 0, 2);
    for (size_t i = 0; i < kPictures.size(); ++i)
        g_pictures[i] = foundation::dialog::loadItemPicture(kPictures[i].first, kPictures[i].second);
}

void opened()
{
    for (size_t i = 0; i < kPictures.size(); ++i)
        foundation::dialog::showItemPicture(kPictures[i].first, g_pictures[i]);
    for (const auto& [item, text] : kHelpTexts)
        foundation::dialog::setStaticText(item, text);
    g_timer = 0;
    xt::calls::AttachItemObject1526(kTimerMilliseconds, 0, &g_timer);
}

/// The timer goes at the first drawing pass or at the close, whichever comes first, and only once.
void releaseTimer()
{
    if (g_timer != 0)
        xt::calls::ReleaseItemObject1527(g_timer);
    g_timer = 0;
}

void closing()
{
    releaseTimer();
    for (int32_t& picture : g_pictures)
        foundation::dialog::disposePicture(picture);
}

constexpr foundation::dialog::DialogHandlers kHelpDialog{
    .resourceId = HelpDialog,
    .initItems = initialiseItems,
    .opened = opened,
    .closing = closing,
};

} // namespace

int32_t SpotHelpCallback(void* data)
{
    auto& record = *static_cast<xt::WindowCallbackRecord*>(data);
    if (record.event == xt::DrawEvent24) {
        releaseTimer();
        record.handled = 1;
        return 0;
    }
    return foundation::dialog::dispatchDialogEvent(kHelpDialog, data);
}

} // namespace vettor
