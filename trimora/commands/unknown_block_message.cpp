// The message for settings a page or box keeps in no layout Trimora knows.
#include <string>

#include "trimora/commands/trimora_commands.h"

namespace trimora {

std::string unknownBlockMessage(UnreadBlock where, size_t size)
{
    static constexpr struct {
        const char* kept;
        const char* instead;
    } kTexts[] = {
        {"this page", "the dialog shows the settings of the last page run instead, and OK replaces them"},
        {"this box", "the dialog shows the box as if it had never been marked, and OK replaces them"},
        {"page 1", "there is no trim area to make a document of"},
    };
    const auto& text = kTexts[static_cast<size_t>(where)];
    return std::string("The Trimora settings kept with ") + text.kept + " are in no layout Trimora knows ("
        + std::to_string(size) + " bytes) and were not read: " + text.instead + ".";
}

} // namespace trimora
