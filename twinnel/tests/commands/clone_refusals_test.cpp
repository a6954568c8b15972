// What the user hears when the application refuses a step of a clone: the words for what was not done,
// a beep where a copy was refused, and one closing word that the clone did not finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twinnel/tests/twinnel_fixture.h"

namespace twinnel::testing {
namespace {

constexpr char kNotFinished[] = "Twinnel could not finish the clone: the application refused a step. "
                                "The source layout is as it was.";

struct RefusedStep {
    const char* name;
    const char* call;       ///< the host call refused, the first time it is made
    bool selection;         ///< the selected box is cloned (to page 5, three copies), not pages 1 and 3
    int32_t destinationRow;
    std::vector<std::string> messages;
    size_t beeps;
};

class CloneRefusalsTest : public TwinnelTest {};

TEST_F(CloneRefusalsTest, EachRefusalIsToldInItsOwnWordsThenOnce)
{
    const RefusedStep steps[] = {
        {"pages for the box not added", "PageOp2213", true, CurrentLayoutRow,
            {"Couldn't add pages. Clone aborted.", kNotFinished}, 0},
        {"pages for the box not added in a new project", "PageOp2213", true, NewProjectRow,
            {"Couldn't add pages. Clone aborted.", kNotFinished}, 0},
        {"pages not copied into the layout", "CopyPages", false, CurrentLayoutRow, {kNotFinished}, 1},
        // The split goes on to page 3 after page 1's copy was refused.
        {"a page not copied in a split", "CopyPages", false, SplitPagesRow, {kNotFinished}, 1},
        {"the box's page not read", "GetBoxBounds", true, NewProjectRow, {kNotFinished}, 0},
    };
    for (const RefusedStep& refusal : steps) {
        SCOPED_TRACE(refusal.name);
        ASSERT_NO_FATAL_FAILURE(startSessionWithDocument(4));
        const int32_t box = markPage(layout(), 0);
        select(refusal.selection ? std::vector<int32_t>{box} : std::vector<int32_t>{});
        if (refusal.selection) {
            answerSelection(5, 3, refusal.destinationRow);
            if (refusal.destinationRow == CurrentLayoutRow)
                user().ok(); // pages may be added to the short layout
        } else {
            answerPages("1, 3", refusal.destinationRow);
            answerFolder(outputFolder(refusal.name));
        }
        m_host->faults().failNth(refusal.call, 1);
        ASSERT_TRUE(clone());
        EXPECT_EQ(messageTexts(), refusal.messages);
        EXPECT_EQ(beeps(), refusal.beeps);
    }
}

} // namespace
} // namespace twinnel::testing
