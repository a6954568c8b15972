// What the dialog's pages share: their windows and the texts they show.
#include "cellora/ui/pages.h"

#include <cstring>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"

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

void setStaticText(int32_t item, const char* text)
{
    xt::TextObject object = xt::calls::NewTextObject(text, 0, static_cast<int32_t>(std::strlen(text)));
    if (!object)
        return;
    xt::calls::SetStaticText(item, object);
    xt::calls::DisposeTextObject(object);
}

} // namespace cellora::ui
