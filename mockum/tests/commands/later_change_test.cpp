// A change another plug-in makes after a greek, with no undo step of its own (Dotwise numbering the greeked
// paragraphs), is never thrown away by Undo Mockum: the host withdraws that Undo, and the list stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "testing/temporary_folder.h"
#include "tools/sweep/testing/sound_runs.h"

namespace mockum::testing {
namespace {

namespace fs = std::filesystem;

/// The text of the story shown by the box, in a sweep report's snapshot of the open documents.
std::string storyText(const nlohmann::json& snapshot, int32_t box)
{
    const nlohmann::json projects = nlohmann::json::parse(snapshot.get<std::string>());
    for (const auto& project : projects) {
        for (const auto& layout : project["layouts"]) {
            for (const auto& story : layout.value("stories", nlohmann::json::array())) {
                for (const auto& shown : story["boxes"])
                    if (shown == box)
                        return story["text"];
            }
        }
    }
    return {};
}

std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MockumLaterChange, UndoAfterDotwiseNumberedTheGreekedTextIsWithdrawnAndTheListStays)
{
    const xt_testing::TemporaryFolder folder("greek-then-number");
    std::ofstream(folder.path() / "session.txt") << "open example-document.json\n"
                                                    "layout A4 inserts\n"
                                                    "tool content\n"
                                                    "select text 65551 0 143\n"
                                                    "menu VORNE > Greek-Ungreek Text\n"
                                                    "menu View > Show VORNE Dotwise\n"
                                                    "select text 65551 0 143\n"
                                                    "palette click 2\n"
                                                    "undo\n";
    // Every plug-in this build made lies beside Mockum's module.
    const sweep::HostRun run =
        sweep::runSession(folder.path(), folder.path() / "session.txt", fs::path(XT_MODULE_FILE).parent_path(), "");

    EXPECT_EQ(run.end.code, 1) << readText(folder.path() / "stderr.txt");
    EXPECT_NE(readText(folder.path() / "stderr.txt").find("session.txt:9: undo: there is nothing to undo"), std::string::npos)
        << readText(folder.path() / "stderr.txt");
    ASSERT_FALSE(run.report.is_discarded());
    const auto& snapshots = run.report["snapshots"];
    ASSERT_EQ(snapshots.size(), 9u);
    const std::string greeked = storyText(snapshots[4]["documents"], 65551);
    const std::string numbered = storyText(snapshots[7]["documents"], 65551);
    EXPECT_NE(greeked, storyText(snapshots[3]["documents"], 65551)) << "Mockum greeked the text";
    EXPECT_NE(numbered.find("1.\t"), std::string::npos) << numbered;
    EXPECT_NE(numbered.find(greeked.substr(0, 20)), std::string::npos) << "the list is of the greeked text";
    EXPECT_EQ(snapshots[8]["documents"], snapshots[7]["documents"]) << "the refused Undo left the list and the greek as they were";
}

} // namespace
} // namespace mockum::testing
