// Moving the record's values in and out of dialog items: check boxes, numeric fields and popups.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace cellora::ui {

inline constexpr int32_t kItemEnabled = 4;
inline constexpr int32_t kItemDisabled = 2;

/// Item calls go to `window` while the scope lives, whichever callback runs.
class WindowScope {
public:
    explicit WindowScope(xt::WindowRef window);
    ~WindowScope();
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

bool isChecked(int32_t item, bool kept);
void setChecked(int32_t item, bool on);

/// A numeric field's range and unit, then its value.
void setUpNumberField(int32_t item, int32_t unit, xt::Fixed minimum, xt::Fixed maximum);
void showNumber(int32_t item, xt::Fixed value);
/// The field's number, or `kept` when it holds none within its range.
xt::Fixed readNumber(int32_t item, xt::Fixed kept);

int32_t popupRow(int32_t item, int32_t kept);
void choosePopupRow(int32_t item, int32_t row);

/// The radio of `first` and `second` that is on: 0 for `first`, 1 for `second`, `kept` for neither.
int32_t radioChoice(int32_t first, int32_t second, int32_t kept);
void setRadioChoice(int32_t first, int32_t second, int32_t choice);

void enableItem(int32_t item, bool enabled);

} // namespace cellora::ui
