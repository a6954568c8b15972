// One guide the user acted on in the layout: what the host's guide event named, kept until the next idle
// call opens the Edit Guides window on it, and the guide put back as the window left it.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

struct EditedGuide {
    /// An event waits for the idle call.
    bool pending = false;
    /// The guide's index in the host's list (vertical guides first).
    int32_t index = 0;
    /// Our copy of the host's list of the event (counts, then 40-byte entries); null when none.
    xt::Handle list = nullptr;
    /// The guide is of the list's second group: a horizontal guide.
    bool secondGroup = false;
    int16_t eventPage = 0;
    /// The guide lies in its spread's list rather than its page's.
    bool spreadGuide = false;
};

EditedGuide& editedGuide();

/// Frees our copy of the host's list.
void forgetEditedList();

/// Puts the guide back with the colour, lock and position the window left: in its place while it stays on
/// its page (with crop marks and a rule when asked), or, moved off the page, deleted there and added to
/// its spread. `position` is in spread coordinates.
void ReplaceEditedGuide(Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, bool secondGroup,
    int32_t index, bool spreadGuide);

} // namespace rulora
