// The preference record's check and the palette's geometry, as pure arithmetic.
#include <gtest/gtest.h>

#include "vettor/settings/palette_prefs.h"
#include "vettor/tests/vettor_fixture.h"
#include "vettor/ui/palette_geometry.h"

namespace vettor::testing {
namespace {

// Each record is passed with its full length, and only has_value() is compared, so the fields of a
// taken record are not checked here.
TEST(PalettePrefsRecord, TakesWhatVettorWritesAndRefusesTheRest)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool taken;
    };
    // The refused cases are a shown flag of 2, right not past left, bottom equal to top, a bottom
    // of 40000, and fewer than 20 bytes. The 0x7FFF place is taken even though its right of 0 lies
    // left of its left.
    const Case cases[] = {
        {"the defaults", prefsRecord(0, 72, 200, 320, 407), true},
        {"shown at quit", prefsRecord(1, 10, 20, 258, 227), true},
        {"no place saved", prefsRecord(0, 0x7FFF, 0x7FFF, 0, 0), true},
        {"a palette left of and above the screen's origin", prefsRecord(0, -300, -40, -52, 167), true},
        {"a shown flag of 2", prefsRecord(2, 72, 200, 320, 407), false},
        {"right left of left", prefsRecord(0, 320, 200, 72, 407), false},
        {"no height", prefsRecord(0, 72, 200, 320, 200), false},
        {"a corner beyond any screen", prefsRecord(0, 72, 200, 320, 40000), false},
        {"19 bytes", prefsRecord(0, 72, 200, 320, 407).substr(0, 19), false},
        {"nothing", std::string(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPalettePrefs(c.bytes.data(), c.bytes.size()).has_value(), c.taken) << c.what;
}

TEST(PaletteGeometry, HeightsSnapToWholeRowsBelowTheListsTop)
{
    struct Case {
        int32_t top;
        int32_t proposed;
        int32_t snapped;
    };
    // Each case fits top + 1 + whole rows of 14 pixels, rounded at half a row. For top 80 and
    // proposed 213, 133 + 7 = 140 is ten rows, so the result is 80 + 140 + 1 = 221.
    const Case cases[] = {
        {20, 200, 203},   // 180 + 7, cut to a multiple of 14: 182
        {80, 207, 207},   // the first opening holds 9 whole rows
        {80, 212, 207},   // less than half a row more is cut off
        {80, 213, 221},   // half a row more makes a whole one
        {80, 80, 81},     // no row at all
        {80, 60, 81},     // above the list: the negative difference truncates toward zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(snapListRows(c.top, c.proposed), c.snapped) << c.top << ", " << c.proposed;
}

TEST(PaletteGeometry, AHostWindowWiderThan260GetsTheWidePalette)
{
    // The narrow width of 248 holds up to 260, and 0 falls on that side too; from 261 on the width
    // is 332.
    EXPECT_EQ(paletteWidth(260), 248);
    EXPECT_EQ(paletteWidth(261), 332);
    EXPECT_EQ(paletteWidth(0), 248);
}

TEST(PaletteGeometry, ThePaletteOpensOnTheScreenWithItsOwnWidth)
{
    const xt::WindowRect screen{0, 0, 1024, 768};
    struct Case {
        const char* what;
        SpotPalettePrefs prefs;
        xt::WindowRect place;
    };
    // All cases use a list top of 80 and a width of 248 on a 1024 by 768 screen. A place off
    // screen slides back whole: 2000 becomes 1024 - 248 = 776 and 1500 becomes 768 - 207 = 561. A
    // height over 768 is cut to the screen, and one under 180 is raised to 180.
    const Case cases[] = {
        {"no place saved", {0, {}, kNoSavedPlace, kNoSavedPlace, 0, 0}, {72, 200, 320, 407}},
        {"the defaults", defaultPalettePrefs(), {72, 200, 320, 407}},
        {"a saved place, its height in whole rows", {0, {}, 500, 100, 748, 400}, {500, 100, 748, 405}},
        {"the saved width is the palette's own", {0, {}, 500, 100, 900, 307}, {500, 100, 748, 307}},
        {"off the right and bottom edges", {0, {}, 2000, 1500, 2248, 1707}, {776, 561, 1024, 768}},
        {"off the left and top edges", {0, {}, -500, -300, -252, -93}, {0, 0, 248, 207}},
        {"taller than the screen", {0, {}, 10, 10, 258, 5000}, {10, 0, 258, 768}},
        {"shorter than the least height", {0, {}, 10, 10, 258, 50}, {10, 10, 258, 190}},
    };
    for (const Case& c : cases) {
        const xt::WindowRect got = palettePlace(c.prefs, 80, 248, screen);
        EXPECT_EQ(got.left, c.place.left) << c.what;
        EXPECT_EQ(got.top, c.place.top) << c.what;
        EXPECT_EQ(got.right, c.place.right) << c.what;
        EXPECT_EQ(got.bottom, c.place.bottom) << c.what;
    }
}

} // namespace
} // namespace vettor::testing
