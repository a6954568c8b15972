// Names of clones, split projects and their files.
#include <gtest/gtest.h>

#include "twinnel/engine/common/project_names.h"

namespace twinnel {
namespace {

// Both kinds of name are cut so they end up 29 characters long: 23 kept characters plus "_clone"
// (6), or 26 plus "_iv" (3).
TEST(ProjectNamesTest, ClonesAndSplitsAreNamedAfterTheProject)
{
    const std::string thirty = "Thirty characters of a name xy";
    ASSERT_EQ(thirty.size(), 30u);
    EXPECT_EQ(cloneName(thirty), thirty.substr(0, 23) + "_clone");
    EXPECT_EQ(cloneName("Brochure.json"), "Brochure_clone");      // the extension goes first
    EXPECT_EQ(pageProjectName(thirty, "iv"), thirty.substr(0, 26) + "_iv");
    EXPECT_EQ(pageProjectName("Brochure.json", "A-3"), "Brochure_A-3");
}

TEST(ProjectNamesTest, SplitExtensionCutsAtTheLastDot)
{
    // Only the last dot separates the stem from the extension, so "a.b" stays whole.
    EXPECT_EQ(SplitExtension("a.b.json").stem, "a.b");
    EXPECT_EQ(SplitExtension("a.b.json").extension, "json");
    // With no dot, the whole name is the stem and the extension is empty.
    EXPECT_EQ(SplitExtension("plain").stem, "plain");
    EXPECT_EQ(SplitExtension("plain").extension, "");
}

TEST(ProjectNamesTest, FileNamesHoldNoPathOrWildcard)
{
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"Book_1", "Book_1"},
        {"Book_A/1", "Book_A_1"},        // a prefix with a separator stays in the folder
        {"C:\\x", "C__x"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"tab\there", "tab_here"},
        {"..", "Untitled"},              // never the folder above
        {"", "Untitled"},
    };
    // Streaming c.name after the check shows which input failed.
    for (const auto& c : cases)
        EXPECT_EQ(fileSafeName(c.name), c.safe) << c.name;
}

TEST(ProjectNamesTest, LaterAttemptsAreNumbered)
{
    // Attempt 1 keeps the plain name; from attempt 2 on, "-n" is appended.
    EXPECT_EQ(numberedName("Book_1", 1), "Book_1");
    EXPECT_EQ(numberedName("Book_1", 2), "Book_1-2");
    EXPECT_EQ(numberedName("Book_1", 10), "Book_1-10");
}

} // namespace
} // namespace twinnel
