// Failures the fault sweep found in Sipette's sessions, each once a silent change of the document: every one
// of those calls, failed again, now ends soundly.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/sweep/testing/sound_runs.h"

namespace sipette::testing {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(XT_EXAMPLES_DIR);

TEST(SipetteSweepFindings, CopyAttributes)
{
    sweep::expectSoundRuns(kExamples / "sipette-copy-attributes.txt",
        {
            "GetStyleSheet:1", // a sheet the host would not give was taken for one the document lacks:
                               // its paragraph silently kept its old sheet while the others changed
        });
}

} // namespace
} // namespace sipette::testing
