// Texts and check marks into and out of dialog items, as every plug-in's dialog reads and fills them.
#include "foundation/dialog/dialog_fields.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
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

void setChecked(int32_t item, bool on)
{
    xt::calls::SetControlValue(item, on ? 1 : 0);
}

void setControlTitle(int32_t item, std::string_view title)
{
    xt::TextObject object = newTextObject(title);
    if (!object)
        return;
    xt::calls::SetControlTitle(item, object);
    xt::calls::DisposeTextObject(object);
}

void setUpNumberField(int32_t item, int32_t unit, xt::Fixed minimum, xt::Fixed maximum)
{
    constexpr int32_t kNumberFieldFlags = 0x1A;
    xt::calls::SetFieldNumber(item, 1, 0, unit, minimum, maximum, kNumberFieldFlags);
}

void showNumber(int32_t item, xt::Fixed value)
{
    xt::calls::SetFieldText(item, nullptr, value);
}

xt::Fixed readNumber(int32_t item, xt::Fixed kept)
{
    xt::Fixed read = 0;
    uint8_t ok = 0;
    if (xt::calls::GetFieldNumber(item, nullptr, &read, &ok) == 0 && ok == 1)
        return read;
    return kept;
}

int32_t chosenRow(int32_t item, int32_t kept)
{
    int32_t row = -1;
    if (xt::calls::GetListSelection(item, &row) != 0 || row < 0)
        return kept;
    return row;
}

void chooseRow(int32_t item, int32_t row)
{
    xt::calls::SetListSelection(item, row);
}

std::string rowText(int32_t item, int32_t row, size_t limit)
{
    xt::TextObject text = nullptr;
    if (xt::calls::ListOp3451(item, row, &text) != 0 || !text)
        return {};
    return takeText(text, limit);
}

void clearRows(int32_t item)
{
    int32_t count = 0;
    xt::calls::GetListCount(item, &count);
    for (int32_t row = count; row > 0; --row)
        xt::calls::DeleteListItem(item, row - 1);
}

bool appendRow(int32_t item, std::string_view text)
{
    int32_t made = -1;
    if (xt::calls::InsertListItem(item, xt::kAppendListRow, &made) != 0)
        return false;
    xt::TextObject label = newTextObject(text);
    if (!label)
        return false;
    const bool named = xt::calls::SetListEntryText(item, made, label) == 0;
    xt::calls::DisposeTextObject(label);
    return named;
}

void setRadioGroup(int32_t first, int32_t last, int32_t on)
{
    xt::calls::DefineRadioGroup(first, last, 0);
    xt::calls::SetControlValue(on, 1);
}

int32_t radioOn(int32_t first, int32_t kept)
{
    int32_t on = 0;
    if (xt::calls::GetRadioSelection(first, &on) != 0 || on == 0)
        return kept;
    return on;
}

WindowScope::WindowScope(xt::WindowRef window)
{
    m_active = window != 0 && xt::calls::BeginWindowDrawing(window) == 0;
}

WindowScope::~WindowScope()
{
    if (m_active)
        xt::calls::EndWindowDrawing();
}

} // namespace foundation::dialog
