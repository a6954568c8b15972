// Texts and check marks into and out of dialog items, as every plug-in's dialog reads and fills them.
#include "foundation/dialog/dialog_fields.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"
#include "xtapi/dialogs.h"

namespace foundation::dialog {
namespace {

/// A text object the host made from `text`; null when it could not.
xt::TextObject newTextObject(std::string_view text)
{
    return xt::calls::NewTextObject(text.data(), 0, static_cast<int32_t>(text.size()));
}

} // namespace

std::string fieldText(int32_t item, size_t limit)
{
    xt::TextObject text = nullptr;
    uint8_t ok = 0;
    if (xt::calls::GetFieldNumber(item, &text, nullptr, &ok) != 0 || !text)
        return {};
    return takeText(text, limit);
}

void setStaticText(int32_t item, std::string_view text)
{
    xt::TextObject object = newTextObject(text);
    if (!object)
        return;
    xt::calls::SetStaticText(item, object);
    xt::calls::DisposeTextObject(object);
}

void setFieldText(int32_t item, std::string_view text)
{
    xt::TextObject object = newTextObject(text);
    if (!object)
        return;
    xt::calls::SetFieldText(item, object, 0);
    xt::calls::DisposeTextObject(object);
}

bool isChecked(int32_t item, bool kept)
{
    int16_t value = 0;
    if (xt::calls::GetControlValue(item, &value) != 0)
        return kept;
    return value != 0;
}

void setEnabled(int32_t item, bool enabled)
{
    xt::calls::SetDialogItemMode(item, enabled ? xt::kItemModeEnable : xt::kItemModeDisable);
}

} // namespace foundation::dialog
