// Finding layouts, boxes and stories for the text operations.
#include "host/api/text/story_access.h"

#include <utility>

#include "host/host_context.h"

namespace host::api {
namespace {

template <class Found>
model::Layout* findLayout(Found found)
{
    model::DocumentModel& documents = context().documents();
    if (documents.current() && found(*documents.current()))
        return documents.current();
    for (size_t p = 0; p < documents.projectCount(); ++p) {
        model::Project& project = documents.project(p);
        for (size_t l = 0; l < project.layoutCount(); ++l) {
            if (found(project.layout(l)))
                return &project.layout(l);
        }
    }
    return nullptr;
}

} // namespace

model::Layout* layoutOfItem(int32_t box)
{
    // Each layout numbers its items itself, so another layout may hold an item of the same reference:
    // an operation given an item alone means one of the layout the user works in.
    model::Layout* current = context().documents().current();
    return box != 0 && current && std::as_const(current->items()).find(box) ? current : nullptr;
}

int32_t boxOrCurrent(int32_t box)
{
    if (box != 0)
        return box;
    const model::Layout* current = context().documents().current();
    return current ? current->items().current() : 0;
}

StoryPlace findStory(int32_t ref)
{
    if (ref == 0)
        return {};
    model::Layout* layout = findLayout([&](model::Layout& candidate) { return candidate.stories().story(ref) != nullptr; });
    return layout ? StoryPlace{layout, layout->stories().story(ref)} : StoryPlace{};
}

} // namespace host::api
