// Reading layouts through the host: counts, names, the open windows.
#include "twinnel/engine/common/layouts.h"

#include <vector>

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/projects.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/text/text_helpers.h"
#include "page_range/host_pages.h"

namespace twinnel {

std::optional<LayoutRef> currentLayout()
{
    int16_t id = -1;
    // A nonzero answer from the host or a negative id both mean there is no current layout.
    if (xt::calls::GetCurrentDocument(&id) != 0 || id < 0)
        return std::nullopt;
    return LayoutRef{id, xt::calls::GetDocumentRef(id)};
}

std::optional<LayoutRef> makeCurrent(int16_t id)
{
    // A negative id is refused without asking the host. On success, the layout is read again as
    // the current one.
    if (id < 0 || xt::calls::XgdOp675(id) != 0)
        return std::nullopt;
    return currentLayout();
}

int32_t pageCountOf(xt::DocumentRef layout)
{
    return page_range::HostPages(layout).pageCount();
}

xt::TextObject newText(const std::string& text)
{
    return xt::calls::NewTextObject(text.c_str(), 0, static_cast<int32_t>(text.size()));
}

std::string layoutNameOf(xt::DocumentRef layout)
{
    // An empty string when the call fails. The text object is handed to takeText for its contents.
    xt::TextObject name = nullptr;
    if (xt::calls::XpkOp3141(layout, &name, nullptr) != 0)
        return {};
    return foundation::takeText(name);
}

std::string projectNameOf(xt::DocumentRef layout)
{
    xt::TextObject layoutName = nullptr;
    xt::TextObject projectName = nullptr;
    // Both names are asked for in one call. The layout's name is passed through takeText and the
    // result dropped, and the project's name is returned.
    if (xt::calls::XpkOp3141(layout, &layoutName, &projectName) != 0)
        return {};
    foundation::takeText(layoutName);
    return foundation::takeText(projectName);
}

std::vector<int16_t> otherOpenLayouts(int16_t current)
{
    std::vector<int16_t> others;
    xt::WindowRef window = 0;
    // Windows are walked by index until DocumentOp504 answers nonzero. Negative ids and the
    // current id are skipped, so with window ids 2, 0 and 5 and a current id of 0 the result is
    // {2, 5}.
    for (int32_t index = 0; xt::calls::DocumentOp504(index, &window) == 0; ++index) {
        const int16_t id = xt::calls::XgdOp683(window);
        if (id >= 0 && id != current)
            others.push_back(id);
    }
    return others;
}

} // namespace twinnel
