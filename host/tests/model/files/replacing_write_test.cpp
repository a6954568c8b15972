// Files the host writes (documents, page drawings, resource files, palette records) are replaced whole:
// a write that fails part-way leaves the old file and no stray sibling in the folder.
#include <gtest/gtest.h>

#include <ostream>

#include "host/model/files/replacing_write.h"
#include "testing/temporary_folder.h"

namespace host_tests {
namespace {

using host::model::replaceFileWith;
using host::model::WriteProblem;
using xt_testing::readFile;
using xt_testing::TemporaryFolder;
using xt_testing::writeFile;

WriteProblem writes(std::ostream& out, const char* text)
{
    out << text;
    return std::nullopt;
}

TEST(ReplacingWriteTest, AWrittenFileReplacesTheOldOneAndLeavesNothingBeside)
{
    TemporaryFolder folder("replacing-write");
    writeFile(folder / "page.svg", "old drawing");

    const WriteProblem problem = replaceFileWith(folder / "page.svg", [](std::ostream& out) { return writes(out, "new"); });

    EXPECT_FALSE(problem);
    EXPECT_EQ(readFile(folder / "page.svg"), "new");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"page.svg"});
}

TEST(ReplacingWriteTest, AWriteThatFailsPartWayLeavesTheOldFileAndSaysWhy)
{
    TemporaryFolder folder("replacing-write");
    writeFile(folder / "doc.json", "the saved document");

    const WriteProblem problem = replaceFileWith(folder / "doc.json", [](std::ostream& out) -> WriteProblem {
        out << "half of a doc";
        return "a name in the document is not UTF-8 text";
    });

    EXPECT_EQ(problem, WriteProblem{"a name in the document is not UTF-8 text"});
    EXPECT_EQ(readFile(folder / "doc.json"), "the saved document");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"doc.json"});
}

TEST(ReplacingWriteTest, AStreamThatFailsIsRefusedAsTheDisk)
{
    TemporaryFolder folder("replacing-write");

    const WriteProblem problem = replaceFileWith(folder / "new.json", [](std::ostream& out) -> WriteProblem {
        out << "some bytes";
        out.setstate(std::ios::badbit);
        return std::nullopt;
    });

    EXPECT_EQ(problem, WriteProblem{"the disk refused the data"});
    EXPECT_TRUE(folder.fileNames().empty());
}

TEST(ReplacingWriteTest, AMissingFolderIsNamedAndNothingIsMade)
{
    TemporaryFolder folder("replacing-write");

    const WriteProblem problem = replaceFileWith(folder / "no-such-folder" / "doc.json", [](std::ostream& out) { return writes(out, "x"); });

    EXPECT_EQ(problem, WriteProblem{"the folder is missing or not writable"});
    EXPECT_TRUE(folder.fileNames().empty());
}

TEST(ReplacingWriteTest, AFolderStandingWhereTheFileGoesIsRefusedAndTheSiblingRemoved)
{
    TemporaryFolder folder("replacing-write");
    std::filesystem::create_directories(folder / "doc.json" / "inside");

    const WriteProblem problem = replaceFileWith(folder / "doc.json", [](std::ostream& out) { return writes(out, "x"); });

    ASSERT_TRUE(problem);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"doc.json"});
    EXPECT_TRUE(std::filesystem::is_directory(folder / "doc.json"));
}

} // namespace
} // namespace host_tests
