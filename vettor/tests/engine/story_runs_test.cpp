// A story's run list read whole, however the host hands it: every run reaches the search, and a list the
// host gives short is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "testing/probe_host.h"
#include "vettor/tests/probe/probe_api.h"
#include "win32/standin.h"

namespace vettor::testing {
namespace {

constexpr int32_t kStoryRuns = 10;

/// The story's runs: one character each, numbered from 1.
std::vector<xt::RunEntry> allRuns()
{
    std::vector<xt::RunEntry> runs;
    for (int32_t i = 0; i < kStoryRuns; ++i)
        runs.push_back({i + 1, 1});
    return runs;
}

void writeRuns(xt::Handle block, int32_t entries)
{
    const std::vector<xt::RunEntry> runs = allRuns();
    std::memcpy(*block, runs.data(), static_cast<size_t>(entries) * sizeof(xt::RunEntry));
}

/// A host that fills only the block it is handed, and counts every run of the story.
int32_t fillsOnlyTheBlockItIsHanded(int32_t, int32_t* count, xt::Handle* block)
{
    writeRuns(*block, std::min(win32::handleSize(*block) / static_cast<int32_t>(sizeof(xt::RunEntry)), kStoryRuns));
    *count = kStoryRuns;
    return 0;
}

/// A host that hands back two runs, whatever the block, and counts them all.
int32_t handsBackTwo(int32_t, int32_t* count, xt::Handle* block)
{
    win32::setHandleSize(*block, 2 * static_cast<int32_t>(sizeof(xt::RunEntry)));
    writeRuns(*block, 2);
    *count = kStoryRuns;
    return 0;
}

/// The host's own listing: the block made to fit.
int32_t fitsTheBlock(int32_t, int32_t* count, xt::Handle* block)
{
    win32::setHandleSize(*block, kStoryRuns * static_cast<int32_t>(sizeof(xt::RunEntry)));
    writeRuns(*block, kStoryRuns);
    *count = kStoryRuns;
    return 0;
}

bool sameRuns(const std::vector<xt::RunEntry>& a, const std::vector<xt::RunEntry>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const xt::RunEntry& x, const xt::RunEntry& y) { return x.style == y.style && x.length == y.length; });
}

class StoryRunsTest : public xt_testing::ProbeHostTest {
protected:
    StoryRunsTest() : ProbeHostTest(XT_PROBE_FILE) {}

    void SetUp() override
    {
        ProbeHostTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSessionWithDocument(1));
        ASSERT_NO_FATAL_FAILURE(resolveTable(probe::kProbeSymbol, m_probe));
    }

    const probe::ProbeApi* m_probe = nullptr;
};

TEST_F(StoryRunsTest, EveryRunIsReadHoweverTheHostHandsTheListBack)
{
    struct Case {
        const char* host;
        int32_t (*list)(int32_t, int32_t*, xt::Handle*);
        size_t read;
        bool told;
    };
    const Case cases[] = {
        {"fits the block to the list", &fitsTheBlock, kStoryRuns, false},
        {"fills only the block it is handed", &fillsOnlyTheBlockItIsHanded, kStoryRuns, false},
        {"hands back two runs whatever the block", &handsBackTwo, 2, true},
    };
    for (const Case& c : cases) {
        bool failed = false;
        const std::vector<xt::RunEntry> runs = m_probe->storyRuns(0, c.list, &failed);
        std::vector<xt::RunEntry> expected = allRuns();
        expected.resize(c.read);
        EXPECT_TRUE(sameRuns(runs, expected)) << c.host << ": " << runs.size() << " runs read";
        EXPECT_EQ(failed, c.told) << c.host;
    }
}

} // namespace
} // namespace vettor::testing
