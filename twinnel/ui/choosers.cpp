// The host's open and save choosers, asked with Twinnel's prompts.
#include "twinnel/ui/choosers.h"

#include <cstring>

#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/binding/calls/text_objects.h"
#include "twinnel/engine/common/layouts.h"

namespace twinnel {
namespace {

// The prompt, file type name and extension passed to the host's open chooser.
constexpr char kFilePrompt[] = "File to copy to...";
constexpr char kTypeName[] = "Layout Projects";
constexpr char kExtension[] = "json";
// The file name offered in the save chooser; only the folder of the confirmed location is used.
constexpr char kOfferedName[] = "dummy";

int32_t askForFile(xt::FileSpec& spec)
{
    // Each text object is disposed after the chooser returns, and an object that failed to be
    // created (null) is skipped.
    xt::TextObject texts[] = {newText(kFilePrompt), newText(kTypeName), newText(kExtension)};
    const int32_t answer = xt::calls::HostOpenDialog(texts[0], texts[1], texts[2], &spec);
    for (xt::TextObject text : texts) {
        if (text)
            xt::calls::DisposeTextObject(text);
    }
    return answer;
}

std::string folderOf(const std::string& path)
{
    // The text up to and including the last slash or backslash, so "C:/a/b.json" gives "C:/a/". A
    // name with no separator gives an empty string.
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

} // namespace

std::optional<xt::FileSpec> chooseProjectFile()
{
    xt::FileSpec spec{};
    // The file dialog may leave another resource file current; Twinnel's own is current again after it.
    const int16_t resources = xt::calls::GetCurrentResourceFile();
    const int32_t answer = askForFile(spec);
    // A negative value means no resource file could be read before the dialog, so none is
    // restored.
    if (resources >= 0)
        xt::calls::UseResourceFile(resources);
    if (answer != xt::kChooserConfirmed)
        return std::nullopt;
    return spec;
}

std::optional<std::string> chooseSaveFolder(const char* prompt)
{
    xt::TextObject promptText = newText(prompt);
    xt::TextObject offered = newText(kOfferedName);
    xt::FileSpec spec{};
    const int32_t answer = xt::calls::HostSaveDialog4965(promptText, offered, &spec);
    for (xt::TextObject text : {promptText, offered}) {
        if (text)
            xt::calls::DisposeTextObject(text);
    }
    if (answer != xt::kChooserConfirmed)
        return std::nullopt;
    // strnlen stops at the array's end, because the name may fill spec.name with no terminating
    // zero.
    return folderOf(std::string(spec.name, strnlen(spec.name, sizeof spec.name)));
}

} // namespace twinnel
