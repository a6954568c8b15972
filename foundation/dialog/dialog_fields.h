// Texts and check marks into and out of dialog items, as every plug-in's dialog reads and fills them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/text_helpers.h"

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

} // namespace foundation::dialog
