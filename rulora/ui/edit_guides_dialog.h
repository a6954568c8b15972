// "VORNE Edit Guides" (20005): one guide's colour, position and lock, and whether it gets crop marks or a
// rule. The guide settings hold the colour and the switches; the command fills the rest before it opens.
#pragma once

#include "xtapi/types.h"

namespace rulora::ui {

struct EditGuidesDialog {
    /// The guide's position on the page, as the window shows it and as OK leaves it.
    xt::Fixed position = 0;
    /// The guide is horizontal: its position is measured down the page.
    bool horizontal = false;
    /// The guide is in one of the grid colours: the window offers those.
    bool gridColour = false;
    bool cancelled = false;
};

EditGuidesDialog& editGuidesDialog();

} // namespace rulora::ui
