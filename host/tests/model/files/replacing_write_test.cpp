// Files the host writes (documents, page drawings, resource files, palette records) are replaced whole:
// a write that fails part-way leaves the old file and no stray sibling in the folder.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

    EXPECT_EQ(problem, WriteProblem{"it is not a regular file"});
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"doc.json"});
    EXPECT_TRUE(std::filesystem::is_directory(folder / "doc.json"));
}

TEST(ReplacingWriteTest, AWriteThroughALinkReplacesTheFileItNamesAndKeepsTheLink)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        fs::path link;   // the path written to
        fs::path target; // the file that must receive the bytes
        std::vector<std::pair<fs::path, fs::path>> links; // link, what it points at (relative to its folder)
        bool targetExists;
    } const cases[] = {
        {"a link beside its file", "doc.json", "real.json", {{"doc.json", "real.json"}}, true},
        {"a link into another folder", "doc.json", "kept/real.json", {{"doc.json", "kept/real.json"}}, true},
        {"a link to a link", "doc.json", "kept/real.json", {{"doc.json", "middle.json"}, {"middle.json", "kept/real.json"}}, true},
        {"a link whose file is not there yet", "doc.json", "kept/new.json", {{"doc.json", "kept/new.json"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder("replacing-write");
        fs::create_directories(folder / "kept");
        if (c.targetExists)
            writeFile(folder / c.target, "old content");
        for (const auto& [link, pointsAt] : c.links)
            fs::create_symlink(pointsAt, folder / link);

        const WriteProblem problem = replaceFileWith(folder / c.link, [](std::ostream& out) { return writes(out, "new"); });

        EXPECT_FALSE(problem) << *problem;
        EXPECT_EQ(readFile(folder / c.target), "new");
        for (const auto& [link, pointsAt] : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
            EXPECT_EQ(fs::read_symlink(folder / link), pointsAt);
        }
        EXPECT_EQ(readFile(folder / c.link), "new");
        EXPECT_FALSE(fs::exists(folder / c.target.parent_path() / (c.target.filename().string() + ".writing-" + std::to_string(::getpid()))));
    }
}

TEST(ReplacingWriteTest, WhatIsNotARegularFileIsRefusedAndLeftAsItWas)
{
    namespace fs = std::filesystem;
    TemporaryFolder folder("replacing-write");
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    fs::create_symlink("pipe.json", folder / "to-pipe.json");
    fs::create_symlink("loop-b.json", folder / "loop-a.json");
    fs::create_symlink("loop-a.json", folder / "loop-b.json");

    for (const char* name : {"pipe.json", "to-pipe.json"}) {
        const WriteProblem problem = replaceFileWith(folder / name, [](std::ostream& out) { return writes(out, "x"); });
        EXPECT_EQ(problem, WriteProblem{"it is not a regular file"}) << name;
    }
    const WriteProblem looped = replaceFileWith(folder / "loop-a.json", [](std::ostream& out) { return writes(out, "x"); });
    EXPECT_EQ(looped, WriteProblem{"its links lead round in a circle"});

    EXPECT_TRUE(fs::is_fifo(folder / "pipe.json"));
    EXPECT_TRUE(fs::is_symlink(folder / "to-pipe.json"));
    EXPECT_TRUE(fs::is_symlink(folder / "loop-a.json"));
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"loop-a.json", "loop-b.json", "pipe.json", "to-pipe.json"}));
}

} // namespace
} // namespace host_tests
