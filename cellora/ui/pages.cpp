// What the dialog's pages share: their windows and how a page reads a pair of radio buttons.
#include "cellora/ui/pages.h"

#include "foundation/dialog/dialog_fields.h"

namespace cellora::ui {

PageWindows& pageWindows()
{
    static PageWindows windows;
    return windows;
}

bool& closingForNewTable()
{
    static bool closing = false;
    return closing;
}

bool secondRadioOn(int32_t first, int32_t second, bool kept)
{
    return foundation::dialog::radioOn(first, kept ? second : first) == second;
}

} // namespace cellora::ui
