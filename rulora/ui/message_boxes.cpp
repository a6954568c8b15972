// Rulora's message boxes.
#include "rulora/ui/message_boxes.h"

#include <string>

#include "foundation/binding/calls/cursor.h"
#include "win32/windows.h"

namespace rulora {
namespace {

constexpr char kTitle[] = "VORNE";
constexpr int32_t kNormalCursor = 0;

} // namespace

void ShowPluginMessage(std::string_view text)
{
    // MessageBoxA needs a NUL-terminated string, which a string_view need not point to, so the
    // text is copied into a std::string first.
    const std::string held(text);
    MessageBoxA(nullptr, held.c_str(), kTitle, MB_ICONWARNING);
}

bool ConfirmBox(std::string_view text)
{
    xt::calls::SetCursorKind(kNormalCursor);
    const std::string held(text);
    // MessageBoxA gives IDOK only for the OK button, so Cancel and closing the box both give
    // false.
    return MessageBoxA(nullptr, held.c_str(), kTitle, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

} // namespace rulora
