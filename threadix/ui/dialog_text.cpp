// Dialog item texts and values.
#include "threadix/ui/dialog_text.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/text/text_helpers.h"

namespace threadix {
namespace {

// Wraps the whole string, from offset 0 to its length, in a new host text object that the caller
// must dispose of.
xt::TextObject textObject(const std::string& text)
{
    return xt::calls::NewTextObject(text.c_str(), 0, static_cast<int32_t>(text.size()));
}

} // namespace

void setStaticText(int32_t item, const std::string& text)
{
    xt::TextObject object = textObject(text);
    // If the host could not create the object, the item keeps its old text.
    if (!object)
        return;
    xt::calls::SetStaticText(item, object);
    xt::calls::DisposeTextObject(object);
}

void setFieldText(int32_t item, const std::string& text)
{
    xt::TextObject object = textObject(text);
    if (!object)
        return;
    xt::calls::SetFieldText(item, object, 0);
    xt::calls::DisposeTextObject(object);
}

// Reads the field through the number getter but returns only its text, cut to `limit`; the ok flag
// is not consulted. An error code or a missing text object gives an empty string.
std::string fieldText(int32_t item, size_t limit)
{
    xt::TextObject text = nullptr;
    uint8_t ok = 0;
    if (xt::calls::GetFieldNumber(item, &text, nullptr, &ok) != 0 || !text)
        return {};
    // A field may hold more than the settings keep.
    return foundation::takeText(text, limit);
}

bool isOn(int32_t item)
{
    // A failing read counts as off.
    int16_t value = 0;
    return xt::calls::GetControlValue(item, &value) == 0 && value != 0;
}

} // namespace threadix
