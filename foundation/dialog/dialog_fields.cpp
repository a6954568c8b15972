// Texts and check marks into and out of dialog items, as every plug-in's dialog reads and fills them.
#include "foundation/dialog/dialog_fields.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "xtapi/dialogs.h"

namespace foundation::dialog {
namespace {

/// A text object the host made from `text`; null when it could not.
xt::TextObject newTextObject(std::string_view text)
{
    // The text is taken from the view's bytes, starting at offset 0, for the view's size.
    return xt::calls::NewTextObject(text.data(), 0, static_cast<int32_t>(text.size()));
}

} // namespace

std::string fieldText(int32_t item, size_t limit)
{
    xt::TextObject text = nullptr;
    uint8_t ok = 0;
    // A failed call or a null text object both give the empty string; the ok flag is not looked at
    // here.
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
    // The object made here is disposed once the set call returns; when it could not be made, the
    // item keeps what it showed.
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
    // A failed read answers `kept`, not false, so a missing item does not turn a setting off.
    if (xt::calls::GetControlValue(item, &value) != 0)
        return kept;
    return value != 0;
}

void setEnabled(int32_t item, bool enabled)
{
    xt::calls::SetDialogItemMode(item, enabled ? xt::kItemModeEnable : xt::kItemModeDisable);
}

void setChecked(int32_t item, bool on)
{
    xt::calls::SetControlValue(item, on ? 1 : 0);
}

void setUpNumberField(int32_t item, int32_t unit, xt::Fixed minimum, xt::Fixed maximum)
{
    constexpr int32_t kFieldFlags = 0x1A;
    xt::calls::SetFieldNumber(item, 1, 0, unit, minimum, maximum, kFieldFlags);
}

void showNumber(int32_t item, xt::Fixed value)
{
    // Passing no text object sets the field by its number alone, unlike setFieldText.
    xt::calls::SetFieldText(item, nullptr, value);
}

xt::Fixed readNumber(int32_t item, xt::Fixed kept)
{
    xt::Fixed read = 0;
    uint8_t ok = 0;
    // The call's status and `ok` must both agree before the number counts; any other answer
    // returns `kept`.
    if (xt::calls::GetFieldNumber(item, nullptr, &read, &ok) == 0 && ok == 1)
        return read;
    return kept;
}

int32_t chosenRow(int32_t item, int32_t kept)
{
    int32_t row = -1;
    // `row` starts at -1, so a call that succeeds but reports a negative row also gives `kept`.
    if (xt::calls::GetListSelection(item, &row) != 0 || row < 0)
        return kept;
    return row;
}

void chooseRow(int32_t item, int32_t row)
{
    xt::calls::SetListSelection(item, row);
}

WindowScope::WindowScope(xt::WindowRef window)
{
    // A window of 0 never reaches the host, and `m_active` keeps whether drawing began, so the
    // destructor ends only a drawing it started.
    m_active = window != 0 && xt::calls::BeginWindowDrawing(window) == 0;
}

WindowScope::~WindowScope()
{
    if (m_active)
        xt::calls::EndWindowDrawing();
}

} // namespace foundation::dialog
