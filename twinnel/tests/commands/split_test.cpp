// The splits: a project per page or per layout, saved beside each other under names no file had, and a
// folder that cannot take a file left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

#include "host/model/document_file/document_json.h"
#include "twinnel/tests/twinnel_fixture.h"

namespace twinnel::testing {
namespace {

using Marks = std::vector<std::vector<int>>;

// Derives from the shared fixture, so each test starts with a four-page layout whose page n holds
// one box of width 10·n, and nothing selected.
class SplitTest : public TwinnelTest {
protected:
    // Reads the whole file into one string; a file that cannot be opened gives an empty string.
    static std::string contentOf(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SplitTest, EachListedPageBecomesASavedProject)
{
    const auto folder = outputFolder();
    answerFolder(folder);
    answerPages("1, 3", SplitPagesRow);
    ASSERT_TRUE(clone());
    // filesIn sorts the names, and each split file is named after the project and the page, so
    // pages 1 and 3 give Project1_1 and Project1_3.
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"Project1_1.json", "Project1_3.json"}));
    // Each saved project holds only its page, so the page 1 file keeps the width-10 box and the
    // page 3 file keeps the width-30 box.
    EXPECT_EQ(marks(reopen(folder / "Project1_1.json").layout(0)), (Marks{{10}}));
    EXPECT_EQ(marks(reopen(folder / "Project1_3.json").layout(0)), (Marks{{30}}));
    EXPECT_EQ(reopen(folder / "Project1_3.json").name(), "Project1_3");
    // Only the source project is still open after the split.
    EXPECT_EQ(projectCount(), 1u) << "each split project is closed once saved";
    // The source layout is still the current one.
    EXPECT_EQ(currentId(), layout().id());
}

TEST_F(SplitTest, EachSplitProjectKeepsTheMastersItsPagesShow)
{
    // Something on A-Master, and page 3 based on B-Master with something of its own.
    layout().items().addItem(layout().masters().page(0).ref(), xt::BoxKind::Plain, xt::shape::kRectangle, rect(5, 5, 15, 25));
    const size_t b = layout().masters().addSpread();
    layout().items().addItem(layout().masters().page(b).ref(), xt::BoxKind::Plain, xt::shape::kRectangle, rect(40, 40, 60, 90));
    layout().page(2).setMasterSpread(1);
    const auto folder = outputFolder();
    answerFolder(folder);
    answerPages("1, 3", SplitPagesRow);
    ASSERT_TRUE(clone());
    // Each row gives the file, the master spread its single page should be based on, and the top,
    // in points, of the item placed on that master above.
    for (const auto& [file, master, top] : {std::tuple{"Project1_1.json", 0u, 5}, std::tuple{"Project1_3.json", 1u, 40}}) {
        SCOPED_TRACE(file);
        const host::model::Layout& saved = reopen(folder / file).layout(0);
        // Both master spreads are kept in each file, even though each page shows only one of them.
        ASSERT_EQ(saved.masters().spreadCount(), 2u);
        EXPECT_EQ(saved.page(0).masterSpread(), master);
        const auto onMaster = saved.items().topLevelOnPage(saved.masters().page(master).ref());
        ASSERT_EQ(onMaster.size(), 1u) << "the item of the page's master is in the file";
        EXPECT_EQ(saved.items().find(onMaster[0])->rect().top, pt(top));
    }
}

TEST_F(SplitTest, NamesAreMadeUniqueAndNoFileIsOverwritten)
{
    const auto folder = outputFolder();
    // A file with the first name a page 2 split would take already exists in the folder.
    std::ofstream(folder / "Project1_2.json") << "a file the user had";
    answerFolder(folder);
    // "2 2" lists page 2 twice. The first copy finds Project1_2 taken and becomes Project1_2-2;
    // the second finds that name taken too and becomes Project1_2-3.
    answerPages("2 2", SplitPagesRow);
    ASSERT_TRUE(clone());
    // '-' sorts before '.', so both numbered names come before the user's file.
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"Project1_2-2.json", "Project1_2-3.json", "Project1_2.json"}));
    // The existing file is not written to.
    EXPECT_EQ(contentOf(folder / "Project1_2.json"), "a file the user had");
    EXPECT_EQ(marks(reopen(folder / "Project1_2-3.json").layout(0)), (Marks{{20}}));
}

TEST_F(SplitTest, EachLayoutBecomesASavedProject)
{
    // The second layout has two pages, and only its second page is marked, with width 20.
    host::model::Layout& back = project(0).addLayout("Back Cover");
    back.appendPage({});
    back.appendPage({});
    markPage(back, 1);
    const auto folder = outputFolder();
    answerFolder(folder);
    answerPages("All", SplitLayoutsRow);
    ASSERT_TRUE(clone());
    // Each file takes its layout's name, and the first layout is named "Layout 1".
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"Back Cover.json", "Layout 1.json"}));
    EXPECT_EQ(marks(reopen(folder / "Layout 1.json").layout(0)), (Marks{{10}, {20}, {30}, {40}}));
    // The first page of the back cover is empty, so its list of widths is empty.
    EXPECT_EQ(marks(reopen(folder / "Back Cover.json").layout(0)), (Marks{{}, {20}}));
}

TEST_F(SplitTest, AFolderThatCannotTakeTheFileLeavesEverythingAsItWas)
{
    // A folder whose path leaves no room in a file spec for the project's file name.
    auto folder = outputFolder();
    // Nests folders until the path is at least 240 characters long.
    while (folder.string().size() < 240)
        folder /= "deeper-folder";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "kept.json") << "kept";
    // A snapshot of the source document, compared after the failed split.
    const std::string before = saved();
    answerFolder(folder);
    answerPages("1, 3", SplitPagesRow);
    ASSERT_TRUE(clone());
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"kept.json"}));
    EXPECT_EQ(contentOf(folder / "kept.json"), "kept");
    EXPECT_EQ(saved(), before);
    // The source project and the project made for page 1 are both open, because page 3 is never
    // attempted.
    EXPECT_EQ(projectCount(), 2u) << "page 3 is not tried once page 1 could not be saved";
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
        "Couldn't save \"Project1_1\" in the chosen folder, so the split stopped there. The new project stays open; "
        "the source and the files already in the folder are as they were."});
}

TEST_F(SplitTest, CancellingTheFolderSplitsNothing)
{
    // A cancelled answer is queued for the folder chooser in place of answerFolder.
    host::ui::ChooserAnswer cancel;
    cancel.kind = host::ui::ChooserKind::Folder;
    cancel.cancel = true;
    m_host->windows().chooserUser().queue(cancel);
    answerPages("All", SplitPagesRow);
    // The result is not checked, because cancelling the folder is not a failure of the menu
    // command.
    clone();
    EXPECT_EQ(projectCount(), 1u);
    EXPECT_TRUE(messageTexts().empty());
}

} // namespace
} // namespace twinnel::testing
