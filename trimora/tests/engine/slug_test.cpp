// The slug below the marks and the registration marks around them.
#include <gtest/gtest.h>

#include <algorithm>

#include "trimora/tests/trimora_fixture.h"
#include "testing/temporary_folder.h"
#include "win32/standin.h"

namespace trimora::testing {
namespace {

class SlugTest : public TrimoraTest {
protected:
    std::vector<Mark> slugBoxes()
    {
        std::vector<Mark> boxes = marksOfKind(MarkSlug);
        std::erase_if(boxes, [](const Mark& m) { return m.kind != xt::BoxKind::Text; });
        return boxes;
    }

    /// The centres of the registration circles, as (x, y) in points.
    std::vector<std::pair<double, double>> registrationCentres()
    {
        std::vector<std::pair<double, double>> centres;
        for (const Mark& m : marksOfKind(MarkRegistration)) {
            if (m.shape == xt::shape::kOval)
                centres.emplace_back((m.rect.left + m.rect.right) / 131072.0, (m.rect.top + m.rect.bottom) / 131072.0);
        }
        std::sort(centres.begin(), centres.end());
        return centres;
    }
};

TEST_F(SlugTest, OnlyTheDateMakesOneCreatedLineBelowTheTrim)
{
    SYSTEMTIME now{};
    now.wYear = 2026;
    now.wMonth = 12;
    now.wDay = 11;
    now.wHour = 9;
    now.wMinute = 30;
    win32::setLocalTime(now);
    CropSet s = settings();
    s.slugDateTime = 1;
    ASSERT_TRUE(apply(s));
    const auto boxes = slugBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Created: 12/11/2026 - 9:30 AM");
    // From the trim's left to its right, 13 pt below its bottom at 720 pt.
    EXPECT_EQ(boxes[0].rect.left, pt(90));
    EXPECT_EQ(boxes[0].rect.right, pt(522));
    EXPECT_EQ(boxes[0].rect.top, pt(733));
}

TEST_F(SlugTest, TheLinesComeInOrderWithTheLegendFirstInItsOwnColours)
{
    CropSet s = settings();
    s.registrationMarks = 1;
    s.slugDocumentName = 1;
    s.slugNotes = 1;
    setText(s.notes, "Proof 2");
    s.scaleOn = 1;
    s.scaleLegend = 1;
    s.scaleRealLength = pt(2);
    ASSERT_TRUE(apply(s));
    const auto boxes = slugBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "BlackYellow Magenta Cyan \rProject1\r\rProof 2\rScale: 72 pt = 2'");
    // 12 pt further down for the registration marks.
    EXPECT_EQ(boxes[0].rect.top, pt(745));
}

TEST_F(SlugTest, TheNameNotesAndLabelsReadAsTypedBeyondAscii)
{
    m_host->documents().project(0).rename("Épreuve № 5 — café");
    CropSet s = settings();
    s.slugDocumentName = 1;
    s.slugNotes = 1;
    setText(s.notes, "Café crème – 50 % ✓ naïve");
    s.trimArrows = 1;
    setText(s.trimLabel, "Coupe à vif");
    ASSERT_TRUE(apply(s));
    const auto boxes = slugBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(storyText(boxes[0].ref), u"Épreuve № 5 — café\r\rCafé crème – 50 % ✓ naïve");
    std::vector<std::u16string> labels;
    for (const Mark& m : marksOfKind(MarkArrow)) {
        if (m.kind != xt::BoxKind::Text)
            continue;
        labels.push_back(storyText(m.ref));
        // 2.625 pt either side for each of its 19 characters, and a point more.
        EXPECT_EQ(m.rect.right - m.rect.left, pt(101.75));
    }
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"Coupe à vif: 432 pt", u"Coupe à vif: 648 pt"}));
}

TEST_F(SlugTest, TheSlugDistanceFollowsTheBleed)
{
    struct Case {
        double bleedHeight;
        double top;  // below the outer rectangle's bottom
    } cases[] = {
        {9, 720 + 13},      // an amount: 13 pt
        {666, 720 + 9},     // 18 pt taller than the trim: half of it
        {696, 720 + 24},    // 48 pt taller: 24 pt is still a slug distance
        {748, 720 + 13},    // 100 pt taller: more than 24 pt, so 13 pt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bleedHeight);
        restartWithDocument(1);
        CropSet s = settings();
        s.slugDateTime = 1;
        s.bleedHeight = pt(c.bleedHeight);
        ASSERT_TRUE(apply(s));
        ASSERT_EQ(slugBoxes().size(), 1u);
        EXPECT_EQ(slugBoxes()[0].rect.top, pt(c.top));
    }
}

TEST_F(SlugTest, VerticalFoldsPushTheSlugDownByTheMarkLength)
{
    // The fold marks stand below the trim, so the slug goes a mark length further down: for even folds of any
    // count from one, and for a custom fold at any distance; not for even folds with a count of none.
    struct Case {
        const char* what;
        uint8_t foldMode;
        uint8_t evenFolds;
        uint8_t count;
        double customFirst;
        bool pushed;
    } cases[] = {
        {"no folds", 0, 0, 0, 0, false},
        {"one even fold", 0, 1, 1, 0, true},
        {"three even folds", 0, 1, 3, 0, true},
        {"even folds, none counted", 0, 1, 0, 0, false},
        {"a custom fold", 1, 0, 0, 144, true},
        {"custom folds, none given", 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWithDocument(1);
        CropSet s = settings();
        s.slugDateTime = 1;
        s.markLength = pt(18);
        s.foldMode = c.foldMode;
        s.evenVerticalFolds = c.evenFolds;
        s.verticalFoldCount = c.count;
        s.customVerticalFolds[0] = pt(c.customFirst);
        ASSERT_TRUE(apply(s));
        ASSERT_EQ(slugBoxes().size(), 1u);
        EXPECT_EQ(slugBoxes()[0].rect.top, pt(733 + (c.pushed ? 18 : 0)));
    }
}

TEST_F(SlugTest, TheDefaultsMakeNoEmptySlug)
{
    // cmykLegend is on by default; without registration marks the legend is not shown, so nothing is.
    ASSERT_TRUE(apply(settings()));
    EXPECT_TRUE(slugBoxes().empty());
}

TEST_F(SlugTest, RegistrationMarksStandOutsideTheCornersAndSideMiddles)
{
    CropSet s = settings();
    s.registrationMarks = 1;
    s.regCenters = 1;
    ASSERT_TRUE(apply(s));
    // H = 9 + 9 pt outside the trim (90, 72) - (522, 720), centred on (306, 396).
    EXPECT_EQ(registrationCentres(), (std::vector<std::pair<double, double>>{
        {72, 54}, {72, 396}, {72, 738}, {306, 54}, {306, 738}, {540, 54}, {540, 396}, {540, 738}}));
    // Each mark: its circle and two 18 pt lines through its centre.
    EXPECT_EQ(marksOfKind(MarkRegistration).size(), 24u);
    const auto lines = lineEnds(MarkRegistration);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{63, 54, 81, 54}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{72, 45, 72, 63}), lines.end());
}

TEST_F(SlugTest, NegativeMarksAreWhiteAndTheSecondStyleIsFilled)
{
    CropSet s = settings();
    s.registrationMarks = 1;
    s.regNegative = 1;
    s.regStyle = 1;
    ASSERT_TRUE(apply(s));
    for (const Mark& m : marksOfKind(MarkRegistration)) {
        EXPECT_EQ(m.colour, xt::kWhiteColour);
        if (m.shape == xt::shape::kOval) {
            EXPECT_EQ(m.background, xt::kWhiteColour);
        }
    }
}

TEST_F(SlugTest, AnOddFoldCountMovesTheCentreMarksOffTheFold)
{
    CropSet s = settings();
    s.registrationMarks = 1;
    s.regCorners = 0;
    s.regCenters = 1;
    s.evenVerticalFolds = 1;
    s.verticalFoldCount = 1;
    ASSERT_TRUE(apply(s));
    const auto centres = registrationCentres();
    ASSERT_EQ(centres.size(), 4u);
    for (const auto& [x, y] : centres)
        EXPECT_NE(x, 306) << "a mark stands on the fold at (" << x << ", " << y << ")";
}

TEST_F(SlugTest, TheLogoAndTheColourBarStandBesideTheMarksWithTheirPictures)
{
    using namespace std::string_literals;
    std::string png = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s;
    for (const uint32_t side : {30u, 600u})
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>(side >> shift & 0xFF);
    png += "\x08\x06\0\0\0"s;
    xt_testing::writeFile(realPath("logo.png"), png);
    xt_testing::writeFile(realPath("colours.png"), png);
    CropSet s = settings();
    s.slugLogo = 1;
    setText(s.logoFile, realPath("logo.png").string());
    s.slugColorbar = 1;
    setText(s.colorbarFile, realPath("colours.png").string());
    ASSERT_TRUE(apply(s));
    std::vector<std::vector<double>> pictures;
    for (const Mark& m : marksOfKind(MarkSlug)) {
        ASSERT_EQ(m.kind, xt::BoxKind::Picture);
        ASSERT_NE(item(m.ref).pictureFile(), nullptr);
        pictures.push_back({m.rect.left / 65536.0, m.rect.top / 65536.0, m.rect.right / 65536.0, m.rect.bottom / 65536.0});
    }
    // The logo's left edge 34 pt left of the trim at 90, the colour bar 4 pt right of it at 522; both from
    // 4 pt below the top to 4 pt above the bottom.
    EXPECT_EQ(pictures, (std::vector<std::vector<double>>{{56, 76, 86, 716}, {526, 76, 556, 716}}));
    // With the logo on, the trim arrow across the height moves out of its way.
    restartWithDocument(1);
    s.trimArrows = 1;
    s.slugColorbar = 0;
    ASSERT_TRUE(apply(s));
    const auto arrows = lineEnds(MarkArrow);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[1][0], 522 + 9 + 43.5);
}

TEST_F(SlugTest, ALogoFileThatIsGoneIsToldAndTheOtherMarksStay)
{
    CropSet s = settings();
    s.slugLogo = 1;
    setText(s.logoFile, realPath("gone.png").string());
    EXPECT_FALSE(apply(s));
    EXPECT_FALSE(lineEnds(MarkCrop).empty());
}

} // namespace
} // namespace trimora::testing
