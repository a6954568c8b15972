// The Twinnel fixture's steps.
#include "twinnel/tests/twinnel_fixture.h"

#include <algorithm>

#include "host/model/document_file/document_json.h"
#include "host/model/items/item_store.h"
#include "twinnel/resources/dialog_resources.h"
#include "win32/standin.h"

namespace twinnel::testing {

// Each test starts with a four-page document. Every page gets a box through markPage, and the box
// on page 0 is kept as m_sourceBox for the selection tests. Clearing the selection at the end
// means that, by default, the dialog offers only pages.
void TwinnelTest::SetUp()
{
    ProbeHostTest::SetUp();
    startSessionWithDocument(4);
    for (size_t page = 0; page < 4; ++page) {
        const int32_t box = markPage(layout(), page);
        if (page == 0)
            m_sourceBox = box;
    }
    select({});
}

int32_t TwinnelTest::markPage(host::model::Layout& target, size_t page)
{
    // Page 0 gets width 10 and page 3 gets width 40. The width sets the box's extent, which marks
    // reads back as right minus left.
    const double width = 10.0 + 10.0 * static_cast<double>(page);
    return host::model::testdoc::addBox(target, page, rect(100, 100, 150, 100 + width)).ref();
}

// Gives one list per page of its top-level item widths in whole units. Sorting makes the result
// independent of the order the items are stored in, and a page with no items gives an empty list.
std::vector<std::vector<int>> TwinnelTest::marks(const host::model::Layout& target)
{
    std::vector<std::vector<int>> out;
    for (size_t page = 0; page < target.pageCount(); ++page) {
        std::vector<int> widths;
        for (const int32_t ref : target.items().topLevelOnPage(target.page(page).ref())) {
            const host::model::Item* found = target.items().find(ref);
            const xt::FixedRect bounds = target.items().bounds(*found);
            widths.push_back((bounds.right - bounds.left) / xt::kFixedOne);
        }
        std::sort(widths.begin(), widths.end());
        out.push_back(widths);
    }
    return out;
}

// Sets the dialog answers before clone() opens the dialog; they are read when OK is pressed.
void TwinnelTest::answerPages(const std::string& pageText, int32_t destinationRow)
{
    user().setText(PageTextField, pageText);
    user().choose(DestinationPopup, destinationRow);
    user().ok();
}

void TwinnelTest::answerSelection(int32_t toPage, int32_t copies, int32_t destinationRow)
{
    user().setText(ToPageField, std::to_string(toPage));
    user().setText(CopiesField, std::to_string(copies));
    user().choose(DestinationPopup, destinationRow);
    user().ok();
}

// Returns whether the host ran the menu item.
bool TwinnelTest::clone()
{
    return m_host->chooseMenuItem("VORNE > Twinnel...");
}

// Creates the folder, including any missing parents, under the session's system folder.
std::filesystem::path TwinnelTest::outputFolder(const std::string& name)
{
    const auto folder = systemFolder() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

// Queues one answer for the next folder chooser. The shown name is the last path element and the
// value is the full path.
void TwinnelTest::answerFolder(const std::filesystem::path& folder)
{
    host::ui::ChooserAnswer answer;
    answer.kind = host::ui::ChooserKind::Folder;
    answer.shown = folder.filename().string();
    answer.value = folder.string();
    m_host->windows().chooserUser().queue(answer);
}

void TwinnelTest::answerFile(const std::filesystem::path& file)
{
    host::ui::ChooserAnswer answer;
    answer.kind = host::ui::ChooserKind::File;
    answer.shown = file.filename().string();
    answer.value = file.string();
    m_host->windows().chooserUser().queue(answer);
}

// Each reopened model is kept in m_reopened so the returned reference stays valid for the rest of
// the test. On failure the test is marked failed, and an empty project named "missing" is returned
// so the calling expression can still run.
host::model::Project& TwinnelTest::reopen(const std::filesystem::path& file)
{
    m_reopened.push_back(std::make_unique<host::model::DocumentModel>());
    const auto result = host::model::openDocument(file, *m_reopened.back());
    EXPECT_TRUE(result) << result.error;
    if (!result)
        return m_reopened.back()->addProject("missing");
    return *result.project;
}

// The names are sorted so tests can compare against a fixed list whatever order the directory is
// listed in.
std::vector<std::string> TwinnelTest::filesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

size_t TwinnelTest::beeps() const
{
    return m_host->beeps().size();
}

} // namespace twinnel::testing
