// Scrolling the layout window: where it is, how far it goes, what it shows, and moving it, also to show a
// rectangle of a spread.
#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "host/api/view/view_geometry.h"
#include "host/model/spread_layout.h"
#include "xtapi/box_record.h"
#include "xtapi/ops/view.h"

namespace host::api {
namespace {

int32_t XdnOp3553(xt::DocumentRef document, void* position)
{
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout || !position)
        return -1;
    xt::writeAt(position, scrollPosition(*layout));
    return 0;
}

int32_t XdnOp3555(xt::DocumentRef document, void* position)
{
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout || !position)
        return -1;
    xt::writeAt(position, viewGeometry(*layout).largest);
    return 0;
}

int32_t DocumentOp625(xt::DocumentRef document, void* rect)
{
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout || !rect)
        return -1;
    const ViewGeometry geometry = viewGeometry(*layout);
    const xt::ViewPoint at = scrollPosition(*layout);
    xt::writeAt(rect, xt::ViewRect{at.x, at.y, at.x + geometry.visibleWidth, at.y + geometry.visibleHeight});
    return 0;
}

/// A position beyond what the view can show is held at its edge, as a scroll bar stops there.
int32_t PlatformOp1172(xt::WindowRef window, int32_t x, int32_t y, void* taken)
{
    model::Layout* layout = layoutShowing(window);
    if (!layout)
        return -1;
    layout->view().scrollTo(x, y);
    const xt::ViewPoint at = scrollPosition(*layout);
    layout->view().scrollTo(at.x, at.y);
    if (taken)
        xt::writeAt(taken, at);
    return 0;
}

/// Turns a rectangle in the spread coordinates of the item's page into the view's pixels, in place.
int32_t BoxOp2973(int32_t item, void* rect)
{
    const model::Layout* layout = currentLayout();
    const model::Item* found = findItem(item);
    const auto slot = found ? model::slotOfRef(*layout, found->pageRef()) : std::nullopt;
    if (!slot || !rect)
        return -1;
    const auto spread = static_cast<size_t>(model::placeOf(*layout, *slot).spread);
    xt::writeAt(rect, viewRectOf(*layout, spread, xt::readAt<xt::FixedRect>(rect)));
    return 0;
}

/// Scrolls the window to show a rectangle of the view; a mode other than 2 asks for all of it.
int32_t StoryOp1384(xt::WindowRef window, const void* rect, int32_t mode)
{
    model::Layout* layout = layoutShowing(window);
    if (!layout || !rect)
        return -1;
    const SeenWhen seen = mode == static_cast<int32_t>(SeenWhen::AnyOfItShows) ? SeenWhen::AnyOfItShows : SeenWhen::AllOfItShows;
    if (const auto position = positionShowing(*layout, xt::readAt<xt::ViewRect>(rect), seen))
        layout->view().scrollTo(position->x, position->y);
    return 0;
}

} // namespace

void registerViewScrollOps(OperationRegistry& registry)
{
    registry.add<xt::op::XdnOp3553, &XdnOp3553>();
    registry.add<xt::op::XdnOp3555, &XdnOp3555>();
    registry.add<xt::op::DocumentOp625, &DocumentOp625>();
    registry.add<xt::op::PlatformOp1172, &PlatformOp1172>();
    registry.add<xt::op::BoxOp2973, &BoxOp2973>();
    registry.add<xt::op::StoryOp1384, &StoryOp1384>();
}

} // namespace host::api
