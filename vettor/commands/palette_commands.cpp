// The palette's commands over the engine, each watching the host calls it makes.
#include "vettor/commands/palette_commands.h"

#include "foundation/binding/host_failures.h"
#include "vettor/engine/colours/colour_list.h"
#include "vettor/engine/colours/conversions.h"
#include "win32/windows.h"

namespace vettor {
namespace {

void beep()
{
    MessageBeep(0);
}

} // namespace

void convertAllColours(ColourKind to)
{
    const foundation::HostFailureWatch watch;
    const int32_t list = currentColourList();
    if (to == ColourKind::Spot)
        makeAllSpot(list);
    else
        makeAllProcess(list);
    if (watch.failed())
        beep();
}

bool switchOneColour(int16_t colour)
{
    const foundation::HostFailureWatch watch;
    const bool switched = switchColourKind(currentColourList(), colour);
    if (!switched || watch.failed())
        beep();
    return switched;
}

/// A host call that failed on the way may have hidden a use, so what the search shows may not be the next
/// one: the user hears of it, as of a search that found nothing.
void findColourUse(int16_t colour, FindKind kind)
{
    const foundation::HostFailureWatch watch;
    const FindOutcome outcome = findColour(colour, kind);
    if (outcome == FindOutcome::NotFound || watch.failed())
        beep();
}

} // namespace vettor
