// The sentence that names a stored record a plug-in could not take.
#include "foundation/settings/unread_file.h"

#include "foundation/text/text_helpers.h"

namespace foundation {

std::string bareFileName(std::string_view path)
{
    // Both separators count, so "C:\a/b.prf" gives "b.prf", and a path ending in a separator gives
    // "".
    const size_t separator = path.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string notTakenMessage(std::string_view what, std::string_view name, NotTaken why, std::string_view instead)
{
    const std::string_view reason = why == NotTaken::Damaged ? "is damaged" : "cannot be read";
    std::string message(what);
    // For example, "Preset", "C:\x\Default.prf", Damaged and "defaults are used" give: Preset
    // "Default.prf" is damaged: defaults are used
    message += " \"" + bareFileName(name) + "\" ";
    message += reason;
    message += ": ";
    message += instead;
    return message;
}

void warnNotTaken(std::string_view what, std::string_view name, NotTaken why, std::string_view instead)
{
    WarningBox(notTakenMessage(what, name, why, instead).c_str());
}

} // namespace foundation
