// The old file steps aside, the new one takes its place, and only then does the old one go.
#include "foundation/settings/file_swap.h"

#include "foundation/binding/calls/files.h"
#include "foundation/settings/unread_file.h"
#include "xtapi/status.h"

namespace foundation {
namespace {

constexpr char kAsideSuffix[] = "~old";

// Passes `from` as given but only the bare name of `to`, so the new name goes to ToolboxOp2012
// without its folder.
int16_t rename(int16_t volume, int32_t folder, const std::string& from, const std::string& to)
{
    return xt::calls::ToolboxOp2012(volume, folder, from.c_str(), bareFileName(to).c_str());
}

} // namespace

bool isMissingFile(int16_t status)
{
    return status == xt::kStatusFileNotFound || status == xt::kStatusFolderNotFound;
}

int16_t placeFileOver(int16_t volume, int32_t folder, const std::string& sibling, const std::string& path)
{
    const std::string aside = path + kAsideSuffix;
    // Clears the aside name before the old file is moved to it. The result is not checked, so
    // having no aside file there is no problem.
    xt::calls::DeleteFile(volume, folder, aside.c_str());
    const int16_t moved = rename(volume, folder, path, aside);
    const bool hadOld = moved == xt::kStatusOk;
    // A missing old file is not a failure: there is nothing to set aside, and `hadOld` stays
    // false. Any other failure drops the sibling and leaves the old file where it is.
    if (!hadOld && !isMissingFile(moved)) {
        xt::calls::DeleteFile(volume, folder, sibling.c_str());
        return moved;
    }
    const int16_t placed = rename(volume, folder, sibling, path);
    if (placed != xt::kStatusOk) {
        // The old file is renamed back from the aside name before the sibling is deleted. The
        // status of that restore is not reported; the status of the failed placement is.
        if (hadOld)
            rename(volume, folder, aside, path);
        xt::calls::DeleteFile(volume, folder, sibling.c_str());
        return placed;
    }
    // The set-aside copy is deleted only once the new file holds the name.
    if (hadOld)
        xt::calls::DeleteFile(volume, folder, aside.c_str());
    return xt::kStatusOk;
}

} // namespace foundation
