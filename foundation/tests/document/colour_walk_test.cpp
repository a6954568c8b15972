// Walking a document's colours with the end confirmed: a step the host fails once does not end the walk.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/tests/probe_document_fixture.h"

namespace foundation_test {
namespace {

constexpr int32_t kCurrentColourList = 0;

class ColourWalkTest : public ProbeDocumentTest {
protected:
    std::vector<int16_t> walk()
    {
        std::vector<int16_t> colours;
        m_api->walkColours(kCurrentColourList, &colours);
        return colours;
    }
};

TEST_F(ColourWalkTest, AStepThatFailsOnceIsAskedAgainAndTheWalkGoesOn)
{
    const std::vector<int16_t> every = walk();
    ASSERT_GE(every.size(), 6u) << "a document has at least its six colours";
    const struct {
        const char* what;
        int32_t failingStep;
    } cases[] = {
        {"the first step", 1},
        {"a middle step", 3},
        {"the step after the last colour", static_cast<int32_t>(every.size())},  // the end, asked again, stays the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_host->faults().failNth("ColorOp347", c.failingStep);
        EXPECT_EQ(walk(), every);
        m_host->faults().clear();
    }
}

TEST_F(ColourWalkTest, AHostThatKeepsFailingEndsTheWalk)
{
    const std::vector<int16_t> every = walk();
    m_host->faults().failFrom("ColorOp347", 3);
    const std::vector<int16_t> part = walk();
    EXPECT_EQ(part, std::vector<int16_t>(every.begin(), every.begin() + 3)) << "the walk never loops for ever";
}

} // namespace
} // namespace foundation_test
