// "Create Trimmed Document" and "Delete Trimora Items" as a user runs them from the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "host/model/data_blocks.h"
#include "host/model/document_file/document_json.h"
#include "host/model/spread_layout.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

namespace testdoc = host::model::testdoc;
using host::ui::DialogAction;

// A guide colour outside Trimora's own guide kinds, so its guide must outlast every deletion.
constexpr xt::FourLetterCode kOtherKind = 0x31445247;  // 'GRD1', another plug-in's guides

class CommandsTest : public TrimoraTest {
protected:
    // Every test here begins from a one-page document made by restartWithDocument, after
    // ProbeHostTest::SetUp.
    void SetUp() override
    {
        ProbeHostTest::SetUp();
        restartWithDocument(1);
    }

    // A command that makes a document adds a project, so the newest project's last layout is the
    // result to check.
    host::model::Layout& lastLayout()
    {
        auto& documents = m_host->documents();
        auto& project = documents.project(documents.projectCount() - 1);
        return project.layout(project.layoutCount() - 1);
    }

    /// The rectangles of a layout's first page's items, groups opened, in points.
    static std::vector<std::vector<double>> itemRects(const host::model::Layout& layout)
    {
        std::vector<std::vector<double>> rects;
        const int32_t page = host::model::refOf(layout, {host::model::PageList::Document, 0});
        for (const int32_t ref : layout.items().onPage(page)) {
            const auto* found = layout.items().find(ref);
            if (!found || found->isGroupKind())
                continue;
            const xt::FixedRect r = found->rect();
            // Fixed values hold 65536 per point, so 5898240 becomes 90.
            rects.push_back({r.left / 65536.0, r.top / 65536.0, r.right / 65536.0, r.bottom / 65536.0});
        }
        // Sorting makes the result independent of the order the items were made in.
        std::sort(rects.begin(), rects.end());
        return rects;
    }

    void addGuide(host::model::GuideKind kind, double position, xt::FourLetterCode colour)
    {
        // Zeroed first, so every field besides position and colour starts at 0.
        xt::GuideEntry entry{};
        entry.position = pt(position);
        entry.colour = colour;
        layout().guides().add(*host::model::guideListOf(layout(), 1, 0), kind, entry);
    }
};

TEST_F(CommandsTest, ATrimmedDocumentHoldsTheItemsThatMeetTheTrimWithTheirPlacesKept)
{
    testdoc::addBox(layout(), 0, rect(100, 100, 200, 200));   // inside the trim (90, 72) - (522, 720)
    testdoc::addBox(layout(), 0, rect(60, 80, 90, 120));      // across its top edge
    testdoc::addBox(layout(), 0, rect(10, 10, 40, 40));       // outside it
    testdoc::addBox(layout(), 0, rect(300, 50, 340, 90));     // beside its left edge, touching it only
    // Fields 18 and 19 take the trim's width and height, as the 432 by 648 page checked below
    // shows.
    ASSERT_TRUE(runSettings({DialogAction::setText(18, "432"), DialogAction::setText(19, "648")}));
    // The source as saved before the command, compared once the command has run.
    const std::string source = saved();
    const size_t projects = m_host->documents().projectCount();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Create Trimmed Document"));
    ASSERT_EQ(m_host->documents().projectCount(), projects + 1);
    // rect takes top, left, bottom, right, so rect(60, 80, 90, 120) spans x 80..120 and y 60..90;
    // less the trim's corner (90, 72) that gives (-10, -12, 30, 18). The box at x 50..90 only
    // touches x = 90 and is left out, as is the one wholly above y = 72.
    const host::model::Layout& trimmed = lastLayout();
    const auto size = host::model::sizeOf(trimmed, {host::model::PageList::Document, 0});
    EXPECT_EQ(size.width, pt(432));
    EXPECT_EQ(size.height, pt(648));
    // Moved by the trim's top left (90, 72); no mark of Trimora's comes along.
    EXPECT_EQ(itemRects(trimmed), (std::vector<std::vector<double>>{{-10, -12, 30, 18}, {10, 28, 110, 128}}));
    // The new project is named after the source with " (Cropped)" added.
    EXPECT_EQ(m_host->documents().project(projects).name(), m_host->documents().project(0).name() + " (Cropped)");
    // The source keeps its items as they were: none was grouped to be copied.
    EXPECT_EQ(saved(0), source);
}

TEST_F(CommandsTest, WithABoxSelectedTheNewPageIsTheBoxsSize)
{
    // rect(100, 150, 250, 400) is 250 wide (150..400) and 150 high (100..250); the inner box lands
    // at (10, 20) from the selected box's corner.
    const int32_t box = testdoc::addBox(layout(), 0, rect(100, 150, 250, 400)).ref();
    testdoc::addBox(layout(), 0, rect(120, 160, 130, 170));
    select({box});
    // With a box selected the menu item carries the selection label OnMenuUpdate sets.
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Create Document from Selection"));
    const host::model::Layout& trimmed = lastLayout();
    const auto size = host::model::sizeOf(trimmed, {host::model::PageList::Document, 0});
    EXPECT_EQ(size.width, pt(250));
    EXPECT_EQ(size.height, pt(150));
    EXPECT_EQ(itemRects(trimmed), (std::vector<std::vector<double>>{{0, 0, 250, 150}, {10, 20, 20, 30}}));
}

TEST_F(CommandsTest, APageNeverMarkedGivesNoDocument)
{
    const size_t projects = m_host->documents().projectCount();
    const std::string before = saved();
    // With no page block there is nothing to trim by: neither a new project nor a change to the
    // source.
    m_host->chooseMenuItem("VORNE > Trimora > Create Trimmed Document");
    EXPECT_EQ(m_host->documents().projectCount(), projects);
    EXPECT_EQ(saved(), before);
}

TEST_F(CommandsTest, APageClearedOfItsMarksKeepsItsSettingsAndGivesItsTrimmedDocument)
{
    // In a new document the first page's number is that of one of the first few items made: the marks
    // deleted here include the item that shares it, which must not take the page's settings with it.
    for (const int32_t pages : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << pages << " pages");
        restartWithDocument(pages);
        ASSERT_TRUE(runSettings({DialogAction::setText(18, "432"), DialogAction::setText(19, "648")}));
        // At least four marks show the run marked the page before the delete.
        ASSERT_GE(marks().size(), 4u);
        ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
        ASSERT_TRUE(marks().empty());
        // The page's block must outlive the deletion of every mark; its trim width still reads
        // 432.
        const auto kept = pageBlock(1);
        ASSERT_TRUE(kept) << "the page keeps the settings it was marked with";
        EXPECT_EQ(kept->cropSet.trimWidth, pt(432));
    }
    // A one-page document is trimmed by those settings.
    restartWithDocument(1);
    ASSERT_TRUE(runSettings({DialogAction::setText(18, "432"), DialogAction::setText(19, "648")}));
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
    const size_t projects = m_host->documents().projectCount();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Create Trimmed Document"));
    ASSERT_EQ(m_host->documents().projectCount(), projects + 1);
    const auto size = host::model::sizeOf(lastLayout(), {host::model::PageList::Document, 0});
    EXPECT_EQ(size.width, pt(432));
    EXPECT_EQ(size.height, pt(648));
    // No beep is allowed anywhere along the way.
    EXPECT_TRUE(m_host->beeps().empty());
}

TEST_F(CommandsTest, APageBlockOfNoLayoutTrimoraKnowsGivesNoDocumentAndAMessage)
{
    auto& blocks = layout().dataBlocks();
    const int32_t page = host::model::refOf(layout(), {host::model::PageList::Document, 0});
    // A page block of a thousand equal bytes, which Trimora cannot read as any layout it knows.
    blocks.holder(blocks.holderRef(host::model::HolderKind::Page, page))->set(kPageBlockId, std::vector<uint8_t>(1000, 7));
    const size_t projects = m_host->documents().projectCount();
    m_host->chooseMenuItem("VORNE > Trimora > Create Trimmed Document");
    EXPECT_EQ(m_host->documents().projectCount(), projects);
    ASSERT_EQ(messageTexts().size(), 1u);
    // Exactly one message, naming the unknown layout, and no new project.
    EXPECT_NE(messageTexts()[0].find("no layout Trimora knows"), std::string::npos) << messageTexts()[0];
}

TEST_F(CommandsTest, DeleteRemovesMarksOfAnEarlierSessionAndLeavesEveryUserItemAndGuide)
{
    const int32_t userBox = testdoc::addBox(layout(), 0, rect(300, 200, 400, 400)).ref();
    // A user's guide of colour 0 and another plug-in's guide, both of which must survive.
    addGuide(host::model::GuideKind::Vertical, 150, 0);
    addGuide(host::model::GuideKind::Horizontal, 250, kOtherKind);
    ASSERT_TRUE(runSettings({DialogAction::setText(18, "432"), DialogAction::setText(19, "648"),
        DialogAction::check(36, true), DialogAction::check(8, true, host::ui::ItemScope::Dialog)}));
    // The second run is made with the user's box selected, so marks of both page and box exist.
    select({userBox});
    ASSERT_TRUE(runSettings({}));
    ASSERT_FALSE(marks().empty());
    // A new session on the saved document: no run of this session found the "Trimora" layer.
    const std::string document = saved();
    // Quitting, starting the host again and reading the saved text gives a session that has never
    // seen the "Trimora" layer, which the delete must still find by name.
    m_host->quit();
    startHost();
    m_host->startSession();
    const auto opened = host::model::documentFromText(document, m_host->documents());
    ASSERT_TRUE(opened) << opened.error;
    m_layout = &opened.project->layout(0);
    m_host->documents().setCurrent(m_layout);
    ASSERT_FALSE(marks().empty());
    ASSERT_NE(layout().layers().findByName("Trimora"), nullptr);
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
    EXPECT_TRUE(marks().empty());
    EXPECT_NE(items().find(userBox), nullptr);
    const auto shown = guides();
    ASSERT_EQ(shown.size(), 2u);
    // The guides left are the user's colour 0 and the other plug-in's kind.
    EXPECT_EQ(shown[0].colour, 0u);
    EXPECT_EQ(shown[1].colour, kOtherKind);
    EXPECT_EQ(layout().layers().findByName("Trimora"), nullptr);
}

TEST_F(CommandsTest, AUsersItemOnTheTrimoraLayerStaysWhenTheLayerGoes)
{
    MarkRequest request;
    request.settings = settings();
    // The probe applies marks directly with the layer switch on, which creates the "Trimora"
    // layer.
    request.useTrimoraLayer = true;
    ASSERT_TRUE(m_probe->applyMarks(&request));
    const auto* layer = layout().layers().findByName("Trimora");
    ASSERT_NE(layer, nullptr);
    const int32_t userBox = testdoc::addBox(layout(), 0, rect(300, 200, 400, 400)).ref();
    // A user's box moved onto that layer must survive the layer's removal.
    item(userBox).setLayer(layer->id);
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
    ASSERT_NE(items().find(userBox), nullptr);
    // The box falls back to layer 0 once the Trimora layer is gone.
    EXPECT_EQ(item(userBox).layer(), 0);
}

TEST_F(CommandsTest, DeletingWhereNothingWasMarkedRemovesOnlyTrimorasGuideKinds)
{
    // Four guides at one position: plain, two of Trimora's kinds and another plug-in's; only
    // Trimora's two go, leaving 0 and kOtherKind in order.
    for (const xt::FourLetterCode kind : {xt::FourLetterCode{0}, kGuideKindTrim, kGuideKindBoxBleed, kOtherKind})
        addGuide(host::model::GuideKind::Horizontal, 100, kind);
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
    std::vector<xt::FourLetterCode> left;
    for (const ShownGuide& g : guides())
        left.push_back(g.colour);
    EXPECT_EQ(left, (std::vector<xt::FourLetterCode>{0, kOtherKind}));
}

TEST_F(CommandsTest, DeletingWhereTrimoraLeftNothingKeepsTheUndoBefore)
{
    // Another command's step is on offer; the page holds a user's box and guide and nothing of Trimora's.
    testdoc::addBox(layout(), 0, rect(300, 200, 400, 400));
    addGuide(host::model::GuideKind::Vertical, 150, kOtherKind);
    auto& steps = m_host->documents().undoSteps();
    // An undo step of some other command is opened and closed so the host offers "Undo".
    steps.open(0x12345678, layout().ref());
    steps.close();
    ASSERT_EQ(m_host->undoText(), "Undo");
    const std::string before = saved();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
    // A delete that finds nothing changes neither the document nor the Undo on offer, and shows no
    // message.
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(m_host->undoText(), "Undo");
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

TEST_F(CommandsTest, DeletingFindsEachThingOfTrimorasAlone)
{
    // Each document holds one thing of Trimora's and nothing else: each is found and taken away, and the
    // Undo offered before, which that deletion could not keep, is withdrawn.
    struct LoneThing {
        const char* what;
        std::function<void()> add;
    };
    // Three lone things: a box-kind guide, the layer on its own, and a mark.
    const LoneThing things[] = {
        {"a guide of a box kind", [this] { addGuide(host::model::GuideKind::Horizontal, 90, kGuideKindBoxSafety); }},
        {"the layer alone", [this] { layout().layers().create("Trimora"); }},
        {"a mark", [this] {
             MarkRequest request;
             request.settings = settings();
             // Trim and safety guides are off so no trim or safety guide accompanies the mark.
             request.settings.trimGuides = 0;
             request.settings.safetyGuides = 0;
             ASSERT_TRUE(m_probe->applyMarks(&request));
         }},
    };
    for (const LoneThing& thing : things) {
        SCOPED_TRACE(thing.what);
        restartWithDocument(1);
        const std::string empty = saved();
        thing.add();
        // The thing must have changed the document, or the deletion would have nothing to find.
        ASSERT_NE(saved(), empty);
        auto& steps = m_host->documents().undoSteps();
        steps.open(0x12345678, layout().ref());
        steps.close();
        ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
        EXPECT_TRUE(marks().empty());
        EXPECT_TRUE(guides().empty());
        EXPECT_EQ(layout().layers().findByName("Trimora"), nullptr);
        // An empty undo text means the earlier step was withdrawn.
        EXPECT_EQ(m_host->undoText(), "");
    }
}

} // namespace
} // namespace trimora::testing
