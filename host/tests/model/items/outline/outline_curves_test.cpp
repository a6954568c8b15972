// Shaped corners and Bezier curves cut into straight pieces: the pieces stay within the flatness of the
// true curve, and damaged sizes or point counts give no outline rather than a wrong one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/model/items/outline/outline_curves.h"
#include "xtapi/box_record.h"

namespace host_tests {
namespace {

using host::model::OutlinePoint;

// Projects p onto the line through a and b and clamps the parameter to [0, 1], so a point beyond
// an end measures to that end. A segment of zero length uses t = 0, which is the distance to a.
double distanceToSegment(const OutlinePoint& p, const OutlinePoint& a, const OutlinePoint& b)
{
    // Points are given as v then h, so dv is the vertical extent and dh the horizontal one.
    const double dv = b.v - a.v, dh = b.h - a.h;
    const double length = dv * dv + dh * dh;
    const double t = length > 0 ? std::clamp(((p.v - a.v) * dv + (p.h - a.h) * dh) / length, 0.0, 1.0) : 0;
    return std::hypot(p.v - (a.v + t * dv), p.h - (a.h + t * dh));
}

// Smallest distance from p to any segment of the polyline. When closed, the modulo adds the
// segment from the last point back to the first. An empty list, or one point when open, gives
// infinity, which fails every bound below.
double distanceToPolyline(const OutlinePoint& p, const std::vector<OutlinePoint>& line, bool closed)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i + 1 < line.size() || (closed && i < line.size()); ++i)
        nearest = std::min(nearest, distanceToSegment(p, line[i], line[(i + 1) % line.size()]));
    return nearest;
}

// Point on a cubic Bezier curve by the Bernstein weights, which sum to 1: t = 0 gives c[0] and t =
// 1 gives c[3].
OutlinePoint cubicAt(const OutlinePoint (&c)[4], double t)
{
    const double u = 1 - t;
    const double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
    OutlinePoint p{0, 0};
    for (int i = 0; i < 4; ++i) {
        p.v += w[i] * c[i].v;
        p.h += w[i] * c[i].h;
    }
    return p;
}

TEST(OutlineCurves, ShapedCornersFollowTheirCurveWithinTheFlatness)
{
    struct Case {
        const char* what;
        uint8_t shape;
        OutlinePoint centre; // of the top-left corner's curve
        double corner;
    };
    const Case cases[] = {
        {"rounded: the curve's centre lies inside the box", xt::shape::kRoundedCorner, {20, 20}, 20},
        {"concave: it lies on the box's corner", xt::shape::kConcaveCorner, {0, 0}, 20},
        {"a large radius needs many pieces, still each within the flatness", xt::shape::kRoundedCorner, {300, 300}, 300},
    };
    for (const Case& c : cases) {
        // A box 800 by 1000 with corners of the case's size and a flatness of 0.05.
        const auto outline = host::model::cornerOutline(c.shape, 0, 0, 800, 1000, c.corner, 0.05);
        ASSERT_FALSE(outline.empty()) << c.what;
        // Every point of the top-left quarter circle is within the flatness of the outline.
        for (int i = 0; i <= 90; ++i) {
            // i degrees in radians, since acos(-1) is pi.
            const double t = i * std::acos(-1.0) / 180;
            // A rounded corner's arc bulges out towards the box's corner, so its points lie at the
            // centre minus the radius. A concave arc is centred on the corner and runs into the
            // box, so its points lie at the centre plus the radius. For the rounded case, 0
            // degrees gives (20, 0) on the left side and 90 degrees gives (0, 20) on the top side.
            const double sign = c.shape == xt::shape::kConcaveCorner ? 1 : -1;
            const OutlinePoint onCurve{c.centre.v + sign * c.corner * std::sin(t), c.centre.h + sign * c.corner * std::cos(t)};
            // The 1e-9 allows for rounding in the distance itself.
            EXPECT_LE(distanceToPolyline(onCurve, outline, true), 0.05 + 1e-9) << c.what << ", " << i << " degrees";
        }
    }
}

TEST(OutlineCurves, CornersAreCutToHalfTheShorterSideAndBadSizesGiveNoOutline)
{
    // Bevelled: the four cuts of a 40 by 100 box with corners of 50 meet in the middle of its short sides.
    const auto bevel = host::model::cornerOutline(xt::shape::kBevelledCorner, 0, 0, 40, 100, 50);
    // Eight points, two cuts at each of the four corners.
    ASSERT_EQ(bevel.size(), 8u);
    // The corner of 50 is cut to 20, half the short side of 40. So the first cut lies at v 20 on
    // the left side and the next at h 20 on the top.
    EXPECT_DOUBLE_EQ(bevel[0].v, 20);
    EXPECT_DOUBLE_EQ(bevel[0].h, 0);
    EXPECT_DOUBLE_EQ(bevel[1].v, 0);
    EXPECT_DOUBLE_EQ(bevel[1].h, 20);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(host::model::cornerOutline(xt::shape::kRoundedCorner, 0, 0, 40, 100, 0).empty()) << "no corner";
    EXPECT_TRUE(host::model::cornerOutline(xt::shape::kRoundedCorner, 0, 0, 40, 100, -5).empty()) << "a negative corner";
    EXPECT_TRUE(host::model::cornerOutline(xt::shape::kRoundedCorner, 0, 0, 40, 100, nan).empty()) << "not a number";
    // Top and bottom are swapped, so the box has a negative height.
    EXPECT_TRUE(host::model::cornerOutline(xt::shape::kRoundedCorner, 40, 0, 0, 100, 5).empty()) << "upside down";
    EXPECT_TRUE(host::model::cornerOutline(xt::shape::kRectangle, 0, 0, 40, 100, 5).empty()) << "no shaped corners";
    // 4 * 65 is 260 points, at most 65 for each corner, however small the flatness asked.
    EXPECT_LE(host::model::cornerOutline(xt::shape::kRoundedCorner, 0, 0, 30000, 30000, 15000, 1e-9).size(), 4u * 65)
        << "a tiny flatness cannot make the outline huge";
}

TEST(OutlineCurves, ABezierCurveStaysWithinTheFlatnessOfItsPolyline)
{
    // An S curve from (0, 0) to (0, 300), and a curve back below it: a closed outline of two vertices.
    const OutlinePoint s[4] = {{0, 0}, {-150, 100}, {150, 200}, {0, 300}};
    // Two vertices of three points each: the handle in, the point, and the handle out. The S curve
    // runs from s[0] with handle s[1] to s[3] with handle s[2]. The closing curve uses the two
    // handles at v 80.
    const std::vector<OutlinePoint> stored{{80, 0}, s[0], s[1], s[2], s[3], {80, 300}};
    const auto closed = host::model::flattenBezier(stored, true, 0.05);
    ASSERT_GT(closed.size(), 8u);
    EXPECT_DOUBLE_EQ(closed.front().v, 0);
    EXPECT_DOUBLE_EQ(closed.front().h, 0);
    EXPECT_GT(closed.back().v, 0) << "the curve back ends at the first point, which is not repeated";
    // 1001 samples along the forward curve, each within the flatness of the closed polyline.
    for (int i = 0; i <= 1000; ++i)
        EXPECT_LE(distanceToPolyline(cubicAt(s, i / 1000.0), closed, true), 0.05 + 1e-9) << "t " << i / 1000.0;

    const auto open = host::model::flattenBezier(stored, false, 0.05);
    ASSERT_LT(open.size(), closed.size()) << "an open outline has no curve back";
    // An open outline ends on the last vertex's point, s[3].
    EXPECT_DOUBLE_EQ(open.back().v, 0);
    EXPECT_DOUBLE_EQ(open.back().h, 300);

    // Two points do not make a whole vertex of three.
    EXPECT_TRUE(host::model::flattenBezier({{0, 0}, {1, 1}}, true).empty()) << "not whole vertices";
    EXPECT_TRUE(host::model::flattenBezier({}, false).empty());
    // The one vertex gives only its middle point, (5, 5).
    EXPECT_EQ(host::model::flattenBezier({{0, 0}, {5, 5}, {0, 0}}, false).size(), 1u) << "one vertex is one point";
}

} // namespace
} // namespace host_tests
