// Chain records across save and open: a chain unlinked in one session is relinked in the next, and a
// record whose box is gone is named as the cause when nothing is linked.
#include <gtest/gtest.h>

#include "host/model/document_file/document_json.h"
#include "host/model/items/item_walk.h"
#include "host/model/text/text_boxes.h"
#include "threadix/engine/chain_record.h"
#include "threadix/tests/threadix_fixture.h"

namespace threadix::testing {
namespace {

using host::ui::DialogAction;

// kRecordNamesNoBox is expected when a record's box has left the document, kRecordDamaged when the
// record itself cannot be read.
constexpr char kRecordNamesNoBox[] =
    "Threadix did not relink a box: the box its chain record names is no longer in the document.";
constexpr char kRecordDamaged[] = "Threadix did not relink a box: its chain record is damaged.";

// Adds to ThreadixTest a save-and-reopen step and a relink over the pages.
class SavedChainTest : public ThreadixTest {
protected:
    /// Saves the document, then opens it in a new host that made a document of its own first, as the
    /// user's next session might; the opened layout becomes the fixture's.
    void reopenInANewHost()
    {
        // Only project 0 is saved, so the test's document has to be the first one the host made.
        const std::filesystem::path file = systemFolder() / "chain.json";
        ASSERT_TRUE(host::model::saveDocument(m_host->documents().project(0), file));
        ASSERT_NO_FATAL_FAILURE(startHost());
        m_host->startSession();
        // Made before the open, so the opened document is not the new host's first.
        m_host->newDocument({.pageCount = 3});
        const host::model::OpenResult opened = host::model::openDocument(file, m_host->documents());
        ASSERT_TRUE(opened) << opened.error;
        // From here layout() reads the opened project, so box ids kept from before the save are
        // looked up in it.
        m_layout = &opened.project->layout(0);
        m_host->documents().setCurrent(m_layout);
    }

    bool relinkAllPages()
    {
        // With nothing selected the dialog leaves Selection out, so Link runs over the pages in
        // its page field.
        select({});
        return runThreadix({DialogAction::click(kLink)});
    }
};

TEST_F(SavedChainTest, AChainUnlinkedBeforeSaveIsRelinkedAfterOpenInANewHost)
{
    const std::vector<int32_t> boxes = threeBoxChain();
    // No dialog actions: the factory choices, an unlink in SeparateChains, which leaves a record
    // on the first box naming the middle one and on the middle box naming the last.
    select({boxes[1]});
    ASSERT_TRUE(runThreadix({}));
    ASSERT_EQ(chains(boxes), "a b c");

    // Only the records saved with the file can bring the chain back here.
    ASSERT_NO_FATAL_FAILURE(reopenInANewHost());
    ASSERT_TRUE(relinkAllPages());

    EXPECT_EQ(chains(boxes), "a>b>c");
    EXPECT_EQ(shows(boxes[0]) + shows(boxes[1]) + shows(boxes[2]), "first|second|third");
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(SavedChainTest, ARecordNamingADeletedBoxIsNamedAsTheCause)
{
    const std::vector<int32_t> boxes = threeBoxChain();
    select({boxes[1]});
    ASSERT_TRUE(runThreadix({}));
    // The first box's record names the middle box, which the user then deletes.
    ASSERT_TRUE(host::model::deleteItem(layout(), boxes[1]));

    struct Case {
        const char* name;
        bool reopen;
    } const cases[] = {{"in the same session", false}, {"after save and open", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reopen) {
            ASSERT_NO_FATAL_FAILURE(reopenInANewHost());
        }
        select({boxes[0]});
        ASSERT_TRUE(runThreadix({DialogAction::click(kLink)}));
        // 0: the first box is linked to nothing.
        EXPECT_EQ(layout().stories().nextBox(boxes[0]), 0);
        ASSERT_FALSE(messageTexts().empty());
        EXPECT_EQ(messageTexts().back(), kRecordNamesNoBox);
    }
}

TEST_F(SavedChainTest, AQuestionTheApplicationRefusesOnceDoesNotTakeTheBoxForGone)
{
    const std::vector<int32_t> boxes = threeBoxChain();
    select({boxes[1]});
    ASSERT_TRUE(runThreadix({}));
    // Only the first GetBoxType call fails; the relink must not read that one refusal as a missing
    // box, so the middle box is still linked and no message is given.
    m_host->faults().failNth("GetBoxType", 1);

    select({boxes[0]});
    ASSERT_TRUE(runThreadix({DialogAction::click(kLink)}));

    EXPECT_EQ(layout().stories().nextBox(boxes[0]), boxes[1]);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(SavedChainTest, APageRunNamesTheCauseOnceAndRelinksTheOthers)
{
    // Two separate chains; the middle of each is unlinked, then only the middle box of gone is
    // deleted.
    const std::vector<int32_t> gone = threeBoxChain(0);
    const std::vector<int32_t> kept = threeBoxChain(1);
    for (const int32_t middle : {gone[1], kept[1]}) {
        select({middle});
        ASSERT_TRUE(runThreadix({}));
    }
    ASSERT_TRUE(host::model::deleteItem(layout(), gone[1]));
    ASSERT_NO_FATAL_FAILURE(reopenInANewHost());

    ASSERT_TRUE(relinkAllPages());

    EXPECT_EQ(chains(kept), "a>b>c");
    EXPECT_EQ(layout().stories().nextBox(gone[0]), 0);
    // Exactly one message: the run names the cause once, and relinking kept adds none.
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts().front(), kRecordNamesNoBox);
}

TEST_F(SavedChainTest, ADamagedRecordLinksNothingAndIsNamedAsTheCause)
{
    struct Case {
        const char* what;
        // Builds the stored bytes from the box's own id and the id its record named.
        std::vector<uint8_t> (*bytes)(int32_t self, int32_t named);
    };
    const Case cases[] = {
        {"no bytes", [](int32_t, int32_t) { return std::vector<uint8_t>{}; }},
        {"7 bytes", [](int32_t, int32_t named) {
             // One byte short of a whole record, as the 9-byte case is one byte over.
             auto whole = encodeChainRecord(named);
             return std::vector<uint8_t>(whole.begin(), whole.begin() + 7);
         }},
        {"9 bytes", [](int32_t, int32_t named) {
             auto whole = encodeChainRecord(named);
             std::vector<uint8_t> bytes(whole.begin(), whole.end());
             bytes.push_back(0);
             return bytes;
         }},
        {"a negative reference", [](int32_t, int32_t) { return std::vector<uint8_t>{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}; }},
        {"its own box", [](int32_t self, int32_t) {
             // A well-formed record that names the box it sits on, which the reader counts as
             // damaged.
             const auto whole = encodeChainRecord(self);
             return std::vector<uint8_t>(whole.begin(), whole.end());
         }},
    };
    for (const Case& c : cases) {
        for (const bool pageRun : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (pageRun ? ", a page run" : ", the selection"));
            // Each case and mode begins in a new session with a new document.
            ASSERT_NO_FATAL_FAILURE(startSessionWithDocument(3));
            const std::vector<int32_t> boxes = threeBoxChain();
            select({boxes[1]});
            ASSERT_TRUE(runThreadix({}));
            // The record about to be overwritten does name the middle box, so a failed relink
            // below comes from the damage alone.
            ASSERT_EQ(recordOn(boxes[0]), boxes[1]);
            // The first box's record, which would link the middle box after it again, is damaged.
            auto& blocks = layout().dataBlocks();
            // Replaces the chain-record block held for boxes[0] with the case's bytes, without
            // going through encodeChainRecord.
            blocks.holder(blocks.holderRef(host::model::HolderKind::Box, boxes[0]))->set(kChainRecordId, c.bytes(boxes[0], boxes[1]));
            if (pageRun)
                ASSERT_TRUE(runThreadix({DialogAction::click(kPages), DialogAction::click(kLink)}));
            else {
                select({boxes[0]});
                ASSERT_TRUE(runThreadix({DialogAction::click(kLink)}));
            }
            // Neither the box the record named nor any other box is linked after boxes[0].
            EXPECT_EQ(layout().stories().nextBox(boxes[0]), 0) << "the box is linked to nothing";
            // The same single message whether the relink ran on the selection or on the pages.
            EXPECT_EQ(messageTexts(), std::vector<std::string>{kRecordDamaged});
        }
    }
}

} // namespace
} // namespace threadix::testing
