// Texts and check marks into and out of dialog items, as every plug-in's dialog reads and fills them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/text_helpers.h"
#include "xtapi/types.h"

namespace foundation::dialog {

/// The field's text, cut to `limit` characters; empty when the host cannot give it.
std::string fieldText(int32_t item, size_t limit = kWholeText);
/// Shows `text` in a static text or an edit field; nothing when the host cannot make the text object.
void setStaticText(int32_t item, std::string_view text);
/// Puts `text` into an edit field as the user would have typed it.
void setFieldText(int32_t item, std::string_view text);
/// Whether a check box or radio button is on; `kept` when the host cannot say (the item is missing).
bool isChecked(int32_t item, bool kept = false);
/// Enables or greys out an item.
void setEnabled(int32_t item, bool enabled);
/// Turns a check box or radio button on or off.
void setChecked(int32_t item, bool on);

/// A button's or check box's title (the host's SetControlTitle).
void setControlTitle(int32_t item, std::string_view title);

/// A numeric field's unit and range (the host refuses a typed value outside it), then its value.
void setUpNumberField(int32_t item, int32_t unit, xt::Fixed minimum, xt::Fixed maximum);
void showNumber(int32_t item, xt::Fixed value);
/// The field's number, or `kept` when it holds none the host could read.
xt::Fixed readNumber(int32_t item, xt::Fixed kept);

/// The chosen row of a list or popup, or `kept` when none is chosen.
int32_t chosenRow(int32_t item, int32_t kept);
void chooseRow(int32_t item, int32_t row);
/// The text of a list or popup row, cut to `limit` characters; empty when the host cannot give it.
std::string rowText(int32_t item, int32_t row, size_t limit = kWholeText);
/// Empties a list or popup.
void clearRows(int32_t item);
/// Appends a row; false when the host refused it.
bool appendRow(int32_t item, std::string_view text);

/// Makes `first` .. `last` one radio group and turns `on` on.
void setRadioGroup(int32_t first, int32_t last, int32_t on);
/// The radio of the group starting at `first` that is on, or `kept` when the host cannot say.
int32_t radioOn(int32_t first, int32_t kept);

/// Item calls go to `window` while the scope lives, whichever window's callback runs; a window of 0
/// (a tab page never shown) makes the scope inactive, and its item calls are not to be made.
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

} // namespace foundation::dialog
