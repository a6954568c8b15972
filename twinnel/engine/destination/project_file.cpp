// Opening the project file the copies go into.
#include "twinnel/engine/destination/project_file.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/projects.h"

namespace twinnel {
namespace {

constexpr int32_t kOpenFlags = 0x1A;

} // namespace

ProjectFileDestination openProjectFile(const xt::FileSpec& file)
{
    xt::DocumentRef first = 0;
    if (xt::calls::DocumentOp3147(&file, kOpenFlags, &first) != 0)
        return {std::nullopt, SnagKind::ProjectNotOpened};
    int16_t id = -1;
    if (first == 0 || xt::calls::XpkOp3172(first, &id) != 0)
        return {std::nullopt, SnagKind::ProjectHasNoLayout};
    // If the window cannot be shown, the result has neither a layout nor a snag, so nothing is
    // copied and the user hears nothing.
    if (xt::calls::ShowLayoutWindow(first) != 0)
        return {};
    return {makeCurrent(id), std::nullopt};
}

} // namespace twinnel
