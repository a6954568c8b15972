// Failures the fault sweep found in Cellora's sessions, each once a silent change of the document: every
// one of those calls, failed again, now ends soundly.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/sweep/testing/sound_runs.h"

namespace cellora::testing {
namespace {

const std::filesystem::path kCelloraExamples = std::filesystem::path(XT_EXAMPLES_DIR);

TEST(CelloraSweepFindings, LinkedChain)
{
    sweep::expectSoundRuns(kCelloraExamples / "cellora-linked-chain.txt",
        {
            "GetPreviousLinkedBox:1", // the chain lost on the way back: only the last box was formatted
        });
}

} // namespace
} // namespace cellora::testing
