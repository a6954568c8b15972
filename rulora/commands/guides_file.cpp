// The guides file commands.
#include "rulora/commands/guides_file.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/guides.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/view.h"
#include "foundation/binding/calls/data_blocks.h"
#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/projects.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/host_failures.h"
#include "foundation/text/measurement_text.h"
#include "foundation/text/text_helpers.h"
#include "rulora/commands/command_scope.h"
#include "rulora/commands/page_command.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/guides_file_format.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/resources/strings.h"
#include "win32/windows.h"
#include "xtapi/file_dialogs.h"

namespace rulora {
namespace {

constexpr int16_t kLengthUnit = 3;
constexpr int16_t kReadWrite = 3;
/// 'XPRS' and 'VOGd', read as big-endian numbers.
constexpr xt::FourLetterCode kGuidesCreator = 0x58505253;
constexpr xt::FourLetterCode kGuidesType = 0x564F4764;
constexpr char kExtension[] = ".vog";
constexpr char kCannotOpen[] = "VORNE Stakel couldn't open the guides file.";
constexpr char kLoadErrorTitle[] = "VORNE Load Error";
constexpr char kCannotSave[] = "VORNE Stakel couldn't save the guides file.";
constexpr char kCannotReadGuides[] =
    "VORNE Stakel couldn't read the page's guides whole from the application: the guides file was not saved.";
constexpr char kTooManyGuides[] =
    "The page has more guides than a guides file holds (200 of each direction, 1999 characters): nothing was saved.";
constexpr size_t kFileNameSize = 512;
constexpr int kReadBufferSize = 0x7FFE;

/// The page's list of set 0 as the application gives it: the counts, then every entry they announce;
/// nullopt when it gives none or fewer entries than it counts.
std::optional<std::vector<xt::GuideEntry>> listedGuides(int16_t page, xt::GuideListHeader& header)
{
    xt::Handle list = xt::calls::NewHandle(0);
    if (!list)
        return std::nullopt;
    std::optional<std::vector<xt::GuideEntry>> entries;
    const int32_t size = xt::calls::GuideOp2627(documentRef(), page, xt::kGuidePageSet, &list) == 0 ? xt::calls::GetHandleSize(list) : -1;
    if (size >= static_cast<int32_t>(sizeof(xt::GuideListHeader))) {
        header = xt::readAt<xt::GuideListHeader>(*list);
        const int64_t total = int64_t{header.verticalCount} + header.horizontalCount;
        const int64_t needed = static_cast<int64_t>(xt::kGuideListEntries) + total * static_cast<int64_t>(sizeof(xt::GuideEntry));
        if (header.verticalCount >= 0 && header.horizontalCount >= 0 && size >= needed) {
            entries.emplace();
            for (int64_t i = 0; i < total; ++i)
                entries->push_back(xt::readAt<xt::GuideEntry>(*list, xt::kGuideListEntries + static_cast<size_t>(i) * sizeof(xt::GuideEntry)));
        }
    }
    xt::calls::DisposeHandle(list);
    return entries;
}

/// The page's guides of set 0, each at its place on the page; nullopt when the application lists them
/// short.
std::optional<GuidesFile> pageGuides(int16_t page)
{
    xt::GuideListHeader header{};
    const auto entries = listedGuides(page, header);
    if (!entries)
        return std::nullopt;
    GuidesFile file;
    for (size_t i = 0; i < entries->size(); ++i) {
        const xt::GuideEntry& entry = (*entries)[i];
        const Fixed place = entry.position - xt::kGuideListShift;
        const bool vertical = i < static_cast<size_t>(header.verticalCount);
        // A small rectangle on the guide finds the page it lies on.
        xt::FixedRect probe = vertical ? xt::FixedRect{xt::kFixedOne, place, 2 * xt::kFixedOne, place + 2}
                                       : xt::FixedRect{place, xt::kFixedOne, place + 2, 2 * xt::kFixedOne};
        xt::calls::XsqOp1312(documentRef(), &probe);
        const FileGuide guide{vertical ? probe.left : probe.top, ColorIndexOfCode(entry.colour),
            (entry.flags & xt::kGuideLocked) != 0};
        (vertical ? file.vertical : file.horizontal).push_back(guide);
    }
    return file;
}

std::string formatPosition(Fixed position)
{
    return foundation::MeasurementToCString(kLengthUnit, position);
}

/// The position a field of the file gives; a text that is no measurement is an answer, not a failure.
std::optional<Fixed> readPosition(std::string_view text)
{
    xt::TextObject object = xt::calls::NewTextObject(text.data(), 0, static_cast<int32_t>(text.size()));
    if (!object)
        return std::nullopt;
    Fixed value = 0;
    uint8_t valid = 0;
    {
        const foundation::UnwatchedCalls answer;
        xt::calls::ParseMeasurement(object, &value, kLengthUnit, 0, 0, &valid);
    }
    xt::calls::DisposeTextObject(object);
    if (valid != 1)
        return std::nullopt;
    return value;
}

/// The name the host gives the current project.
std::string projectName()
{
    int32_t object = 0;
    xt::TextObject name = nullptr;
    if (xt::calls::GetGlobalObject3081(&object) != 0 || xt::calls::XpkOp3082(object, &name) != 0 || !name)
        return {};
    return foundation::takeText(name);
}

/// The file the user chose to save in; nullopt when the user cancelled.
std::optional<xt::FileSpec> chooseSaveFile()
{
    const std::string prompt = loadRuloraString(StringSaveGuides);
    const std::string offered = projectName() + " Guides";
    xt::TextObject promptText = xt::calls::NewTextObject(prompt.c_str(), 0, static_cast<int32_t>(prompt.size()));
    xt::TextObject offeredText = xt::calls::NewTextObject(offered.c_str(), 0, static_cast<int32_t>(offered.size()));
    xt::FileSpec spec{};
    const int32_t reply = xt::calls::HostSaveDialog4965(promptText, offeredText, &spec);
    if (promptText)
        xt::calls::DisposeTextObject(promptText);
    if (offeredText)
        xt::calls::DisposeTextObject(offeredText);
    if (reply != 1)
        return std::nullopt;
    spec.name[sizeof spec.name - 1] = 0;
    return spec;
}

/// The name with ".vog" when the user gave none of the file's own.
std::string withExtension(std::string name)
{
    const size_t slash = name.find_last_of("\\/");
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        name += kExtension;
    return name;
}

/// Deletes a file that may not be there: its absence is no failure.
void deleteIfThere(const xt::FileSpec& spec, const std::string& path)
{
    const foundation::UnwatchedCalls absent;
    xt::calls::DeleteFile(spec.volume, spec.folder, path.c_str());
}

int16_t writeNewFile(const xt::FileSpec& spec, const std::string& path, const std::string& text)
{
    deleteIfThere(spec, path);
    int16_t status = xt::calls::CreateFile(spec.volume, spec.folder, path.c_str(), kGuidesCreator, kGuidesType);
    if (status != 0)
        return status;
    xt::FileRef file = 0;
    status = xt::calls::OpenFile(spec.volume, spec.folder, path.c_str(), kReadWrite, &file);
    if (status != 0)
        return status;
    auto count = static_cast<int32_t>(text.size());
    status = xt::calls::WriteFile(file, &count, text.data());
    if (status == 0 && count != static_cast<int32_t>(text.size()))
        status = -1;
    const int16_t closed = xt::calls::CloseFile(file);
    return status != 0 ? status : closed;
}

std::string leafOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Renames a file that may not be there: its absence is no failure.
bool renameIfThere(const xt::FileSpec& spec, const std::string& from, const std::string& to)
{
    const foundation::UnwatchedCalls absent;
    return xt::calls::ToolboxOp2012(spec.volume, spec.folder, from.c_str(), leafOf(to).c_str()) == 0;
}

/// Writes the text beside the chosen file first and puts it in the file's place only once it is whole; a
/// file that was there stays aside until then, so that a failure leaves it as it was.
bool writeGuides(const xt::FileSpec& spec, const std::string& text)
{
    const std::string path = withExtension(spec.name);
    const std::string sibling = path + "~";
    const std::string aside = path + "~old";
    if (writeNewFile(spec, sibling, text) != 0) {
        deleteIfThere(spec, sibling);
        return false;
    }
    deleteIfThere(spec, aside);
    const bool setAside = renameIfThere(spec, path, aside);
    if (xt::calls::ToolboxOp2012(spec.volume, spec.folder, sibling.c_str(), leafOf(path).c_str()) != 0) {
        if (setAside)
            renameIfThere(spec, aside, path);
        deleteIfThere(spec, sibling);
        return false;
    }
    if (setAside)
        deleteIfThere(spec, aside);
    return true;
}

/// The file the user chose to open; "" when the user cancelled.
std::string chooseOpenFile()
{
    const std::string title = loadRuloraString(StringOpenGuides);
    char name[kFileNameSize] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = 76;
    dialog.lpstrFilter = "VORNE Guides\0*.vog\0\0";
    dialog.lpstrFile = name;
    dialog.nMaxFile = kFileNameSize;
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&dialog))
        return {};
    name[kFileNameSize - 1] = 0;
    return name;
}

/// The file's bytes, one more than a guides file may hold so that a longer file shows itself.
std::optional<std::string> readFileText(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    if (std::setvbuf(file, nullptr, _IOFBF, kReadBufferSize) != 0) {
        std::fclose(file);
        return std::nullopt;
    }
    std::string text(kGuidesFileMost + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return text;
}

void showLoadError(const std::string& text)
{
    MessageBoxA(nullptr, text.c_str(), kLoadErrorTitle, MB_OK | MB_ICONWARNING);
}

void addFileGuides(const std::vector<FileGuide>& guides, Axis axis, int16_t page, const Location& location)
{
    for (const FileGuide& guide : guides) {
        Fixed v = axis == Axis::Horizontal ? guide.position : 144 * xt::kFixedOne;
        Fixed h = axis == Axis::Vertical ? guide.position : 144 * xt::kFixedOne;
        xt::calls::XsqOp1310(documentRef(), &location, &v, &h);
        AddGuide(axis == Axis::Horizontal ? v : h, CodeOfColorIndex(guide.colourIndex), guide.locked, page, axis,
            xt::kGuidePageSet);
    }
}

/// The text of the page's guides file, or the message that says why there is none.
std::variant<std::string, const char*> guidesFileText(int16_t& page)
{
    // Every guide is read and placed on its page before anything is written: a call the application
    // refuses on the way would leave a file that is not the page's.
    const foundation::HostFailureWatch reading;
    GetCurrentPage(&page);
    const std::optional<GuidesFile> guides = pageGuides(page);
    if (!guides || reading.failed())
        return kCannotReadGuides;
    xt::calls::XgdOp674(documentWindow());
    const std::optional<std::string> text = writeGuidesFile(*guides, formatPosition);
    if (reading.failed())
        return kCannotReadGuides;
    if (!text)
        return kTooManyGuides;
    return *text;
}

/// Replaces the page's guides with those of a guides file the user chooses.
void openOnPage(int16_t page)
{
    Location location{};
    GetPageLocation(page, 0, &location);
    const std::string path = chooseOpenFile();
    if (path.empty())
        return;
    const std::optional<std::string> text = readFileText(path);
    if (!text) {
        showLoadError(kCannotOpen);
        return;
    }
    xt::calls::XgdOp674(documentWindow());
    const auto read = readGuidesFile(*text, readPosition);
    if (const auto* problem = std::get_if<GuidesFileProblem>(&read)) {
        showLoadError(std::string("VORNE Stakel couldn't read the guides file: ") + problem->what + ". The page's guides are as they were.");
        return;
    }
    const GuidesFile& guides = std::get<GuidesFile>(read);
    refreshMasterFlag();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        GuideList(page, axis, xt::kGuidePageSet).clear();
    addFileGuides(guides.horizontal, Axis::Horizontal, page, location);
    addFileGuides(guides.vertical, Axis::Vertical, page, location);
    NotifyDocumentChanged(page);
}

} // namespace

void SaveGuidesFile()
{
    if (!currentDocument())
        return;
    const CommandScope scope;
    int16_t page = 0;
    const auto text = guidesFileText(page);
    if (const auto* problem = std::get_if<const char*>(&text)) {
        foundation::WarningBox(*problem);
        return;
    }
    const std::optional<xt::FileSpec> spec = chooseSaveFile();
    if (!spec)
        return;
    const foundation::HostFailureWatch writing;
    if (!writeGuides(*spec, std::get<std::string>(text)) || writing.failed())
        foundation::WarningBox(kCannotSave);
    NotifyDocumentChanged(page);
}

void OpenGuidesFile()
{
    onPageShown(openOnPage);
}

} // namespace rulora
