// Failures the fault sweep found in Vettor's sessions, each once a silent change of what was selected: every
// one of those calls, failed again, now ends soundly.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/sweep/testing/sound_runs.h"

namespace vettor::testing {
namespace {

const std::filesystem::path kVettorExamples = std::filesystem::path(XT_EXAMPLES_DIR);

TEST(VettorSweepFindings, FindInText)
{
    sweep::expectSoundRuns(kVettorExamples / "vettor-find-uses.txt",
        {
            "TextOp3095:1", // the story's runs unread: the search went on to a later use without a word
            "TextOp704:2",  // a run's colour unread: the same
        });
}

} // namespace
} // namespace vettor::testing
