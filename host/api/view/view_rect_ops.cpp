// Rectangle arithmetic of the view: filling, intersecting, testing and scaling rectangles.
#include <algorithm>

#include "host/api/operation_areas.h"
#include "xtapi/box_record.h"
#include "xtapi/ops/spreads.h"
#include "xtapi/view_records.h"

namespace host::api {
namespace {

/// Only crossed edges make a rectangle empty, so that a line's box, as thin as the line, still meets the view.
bool isEmpty(const xt::ViewRect& rect)
{
    return rect.right < rect.left || rect.bottom < rect.top;
}

void XfsOp615(void* rect, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (rect)
        xt::writeAt(rect, xt::ViewRect{left, top, right, bottom});
}

uint8_t XfsOp618(const void* outer, const void* inner)
{
    if (!outer || !inner)
        return 0;
    const auto o = xt::readAt<xt::ViewRect>(outer);
    const auto i = xt::readAt<xt::ViewRect>(inner);
    if (isEmpty(o) || isEmpty(i))
        return 0;
    return i.left >= o.left && i.top >= o.top && i.right <= o.right && i.bottom <= o.bottom ? 1 : 0;
}

uint8_t XfsOp619(const void* rect)
{
    return !rect || isEmpty(xt::readAt<xt::ViewRect>(rect)) ? 1 : 0;
}

/// An empty intersection is written as the empty rectangle at 0, as Windows' IntersectRect leaves it.
uint8_t XfsOp621(void* result, const void* first, const void* second)
{
    if (!result || !first || !second)
        return 0;
    const auto a = xt::readAt<xt::ViewRect>(first);
    const auto b = xt::readAt<xt::ViewRect>(second);
    xt::ViewRect met{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (isEmpty(a) || isEmpty(b) || isEmpty(met))
        met = {0, 0, -1, -1};
    xt::writeAt(result, met);
    return isEmpty(met) ? 0 : 1;
}

xt::Fixed scaledEdge(xt::Fixed edge, xt::Fixed scale)
{
    const int64_t product = int64_t{edge} * scale / xt::kFixedOne;
    return static_cast<xt::Fixed>(std::clamp<int64_t>(product, INT32_MIN, INT32_MAX));
}

void XfsOp624(xt::Fixed* rect, xt::Fixed scale)
{
    if (!rect)
        return;
    auto edges = xt::readAt<xt::FixedRect>(rect);
    edges = {scaledEdge(edges.top, scale), scaledEdge(edges.left, scale), scaledEdge(edges.bottom, scale),
        scaledEdge(edges.right, scale)};
    xt::writeAt(rect, edges);
}

} // namespace

void registerViewRectOps(OperationRegistry& registry)
{
    registry.add<xt::op::XfsOp615, &XfsOp615>();
    registry.add<xt::op::XfsOp618, &XfsOp618>();
    registry.add<xt::op::XfsOp619, &XfsOp619>();
    registry.add<xt::op::XfsOp621, &XfsOp621>();
    registry.add<xt::op::XfsOp624, &XfsOp624>();
}

} // namespace host::api
