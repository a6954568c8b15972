// Dialog item values through the host's item calls.
#include "cellora/ui/form_items.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/windows.h"

namespace cellora::ui {

using namespace xt::calls;

WindowScope::WindowScope(xt::WindowRef window)
{
    // The scope is active only for a non-zero window whose drawing call returns 0. Only an active
    // scope ends drawing, so each begin has exactly one end.
    m_active = window != 0 && BeginWindowDrawing(window) == 0;
}

WindowScope::~WindowScope()
{
    if (m_active)
        EndWindowDrawing();
}

bool isChecked(int32_t item, bool kept)
{
    int16_t value = 0;
    // If the call fails, `kept` is returned instead of a value that was never read.
    if (GetControlValue(item, &value) != 0)
        return kept;
    return value != 0;
}

void setChecked(int32_t item, bool on)
{
    SetControlValue(item, on ? 1 : 0);
}

void setUpNumberField(int32_t item, int32_t unit, xt::Fixed minimum, xt::Fixed maximum)
{
    SetFieldNumber(item, 1, 0, unit, minimum, maximum, 26);
}

void showNumber(int32_t item, xt::Fixed value)
{
    SetFieldText(item, 0, value);
}

xt::Fixed readNumber(int32_t item, xt::Fixed kept)
{
    xt::Fixed read = 0;
    uint8_t ok = 0;
    // The number is accepted only when the call succeeds and its flag reads exactly 1. Otherwise
    // `kept` is returned.
    if (GetFieldNumber(item, nullptr, &read, &ok) == 0 && ok == 1)
        return read;
    return kept;
}

int32_t popupRow(int32_t item, int32_t kept)
{
    int32_t row = -1;
    // Returns `kept` both on a failed call and on a negative row, such as no row chosen.
    if (GetListSelection(item, &row) != 0 || row < 0)
        return kept;
    return row;
}

void choosePopupRow(int32_t item, int32_t row)
{
    SetListSelection(item, row);
}

int32_t radioChoice(int32_t first, int32_t second, int32_t kept)
{
    // If the radio that is on is neither `first` nor `second`, `kept` is returned.
    int32_t on = 0;
    if (GetRadioSelection(first, &on) != 0)
        return kept;
    if (on == first)
        return 0;
    if (on == second)
        return 1;
    return kept;
}

void setRadioChoice(int32_t first, int32_t second, int32_t choice)
{
    // The two radios are grouped first, so turning one on turns the other off.
    DefineRadioGroup(first, second, 0);
    SetControlValue(choice == 0 ? first : second, 1);
}

void enableItem(int32_t item, bool enabled)
{
    SetDialogItemMode(item, enabled ? kItemEnabled : kItemDisabled);
}

} // namespace cellora::ui
