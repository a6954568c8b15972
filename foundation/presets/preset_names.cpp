// Preset name rules: the cut, the extension and the characters a preset name may not hold.
#include "foundation/presets/preset_names.h"

#include <algorithm>

#include "foundation/text/text_helpers.h"

namespace foundation {

namespace {

// Backslash, slash, colon, `*`, `?`, the double quote, `<`, `>` and `|`; a name holding any of
// them is refused.
constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";

bool hasForbiddenCharacter(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        // The cast keeps bytes from 0x80 up (the parts of UTF-8 characters) allowed. Only bytes
        // below 0x20 count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || kForbiddenCharacters.find(c) != std::string_view::npos;
    });
}

} // namespace

std::optional<std::string> presetFileName(std::string_view typed)
{
    std::string_view base = typed.substr(0, characterBoundary(typed, kPresetNameMaxTyped));
    // Any dot fourth from the end counts as an extension, so both "Mix.prf" and "Mix.txt" become
    // "Mix". A three-character name like "a.b" is too short to be touched.
    if (base.size() >= 4 && base[base.size() - 4] == '.')
        base.remove_suffix(4);
    // These checks run after the cut and the drop, so a typed ".prf" ends up empty and is refused.
    if (base.empty() || hasForbiddenCharacter(base) || base.find("..") != std::string_view::npos)
        return std::nullopt;
    return std::string(base) + kPresetExtension;
}

bool isPlainFolderName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && !hasForbiddenCharacter(name);
}

} // namespace foundation
