// What the Guides window's Apply and OK run: the guide generator over the checked range, or the worker of
// the Function tab.
#pragma once

namespace rulora {

enum class RangeTelling : bool { Quiet, TellUser };

/// The range as the settings' range kind names it; a box selected when the window opened makes it the
/// window's page alone. A last page past the pages there are is set to the last one (and told, when asked):
/// false then, and nothing is to be made this time.
bool settleGuideRange(RangeTelling telling);

/// The origin "Offset from:" names, then the guide generator on the range, then the page shown redrawn.
void runGuideGenerator();

/// The Function tab's worker; Copy tells the host of its destination when `notify`. A worker that walks
/// the range and finds its last page past the pages there are tells the user, sets the last page to the
/// last there is and changes nothing; Delete over the whole document asks first. False when nothing ran.
bool runGuideWorker(bool notify);

/// The Guides window's Apply, on the settings its tabs were read into: the worker of the Function tab, or
/// the guide generator over the range; the window's page is then the page shown. False when nothing was
/// made because the range's last page was past the pages there are.
bool applyGuidesWindow();

} // namespace rulora
