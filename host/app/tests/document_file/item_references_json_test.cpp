// Item references in document files: each item comes back under the reference the file gives it, the
// items stack in the order of their references, and the file keeps the highest reference the layout's
// items have had, so that a new item never takes the reference of one a plug-in's record may name.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/items/item_walk.h"
#include "host/model/document_file/items_json.h"
#include "host/model/document_file/text_json.h"
#include "host/model/limits.h"
#include "testing/temporary_folder.h"
#include "testing/test_document.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;
using namespace testdoc;
using xt_testing::readFile;
using xt_testing::writeFile;

// Builds the smallest item entry the reader accepts: a reference, a page counted from 1 in the
// file (page 1 lands on layout.page(0), as the test below checks), a kind, a shape and a rect in
// points. It has no "record" field, so the reader has to supply every other byte of the item
// itself.
Json boxEntry(int64_t ref, int page, std::vector<int> rect)
{
    return {{"ref", ref}, {"page", page}, {"kind", 5}, {"shape", 5}, {"rect", rect}};
}

// Every document built here is version 1 and has one layout with two 612 by 792 pages. The
// kHighestRefKey entry is written only when `highest` is given, so each case can test the file
// both with and without it.
Json documentWith(Json items, std::optional<int64_t> highest = std::nullopt)
{
    Json layout = {{"name", "Layout 1"}, {"pages", Json::array({{{"width", 612}, {"height", 792}}, {{"width", 612}, {"height", 792}}})},
        {"items", std::move(items)}};
    if (highest)
        layout[kHighestRefKey] = *highest;
    return {{"format", "vorne-layout"}, {"version", 1}, {"name", "Refs"}, {"layouts", Json::array({layout})}};
}

TEST(ItemReferencesJson, ItemsComeBackUnderTheirReferencesAndStackInTheirOrder)
{
    // Listed by hand in another order than their references: a box made late on page 1 is listed
    // first, a group's members have references above the group's own.
    Json group = {{"ref", 50}, {"page", 1}, {"kind", 2}, {"shape", 5}, {"members", {600, 700}}};
    const Json document = documentWith(Json::array({boxEntry(900, 1, {0, 0, 10, 10}), boxEntry(7, 2, {0, 0, 10, 10}),
        boxEntry(600, 1, {20, 0, 30, 10}), boxEntry(700, 1, {40, 0, 50, 10}), group, boxEntry(65536, 1, {60, 0, 70, 10})}));
    DocumentModel model;
    // The model already holds an open five-page document of its own, so the test also shows that
    // the references of the opened file do not depend on what the host held before.
    model.newDocument({.pageCount = 4});
    const OpenResult opened = documentFromJson(document, model);
    ASSERT_TRUE(opened) << opened.error;
    const Layout& layout = opened.project->layout(0);

    // The stack follows the references in ascending order rather than the order of the list. For
    // example, 900 is listed first but stacks after 700, and the group 50 stacks below its members
    // 600 and 700.
    EXPECT_EQ(layout.items().stackingOrder(), (std::vector<int32_t>{7, 50, 600, 700, 900, 65536}));
    // Only the group stands for its members on page 1, so 600 and 700 drop out of the top level.
    // The box with reference 7 sits on the file's page 2 and is missing from this list.
    EXPECT_EQ(layout.items().topLevelOnPage(layout.page(0).ref()), (std::vector<int32_t>{50, 900, 65536}));
    ASSERT_NE(layout.items().find(50), nullptr);
    EXPECT_EQ(layout.items().find(50)->members(), (std::vector<int32_t>{600, 700}));
    EXPECT_EQ(layout.items().find(600)->parent(), 50);
    EXPECT_EQ(layout.items().find(7)->pageRef(), layout.page(1).ref());
    // No highest reference was written, so the layout's highest is its largest item reference.
    // That covers a value above 65535 taken whole.
    EXPECT_EQ(layout.items().highestRef(), 65536);
}

TEST(ItemReferencesJson, TheHighestReferenceOfARemovedItemIsKeptAndNewItemsTakeReferencesAboveIt)
{
    DocumentModel model;
    Layout& layout = model.newDocument({.pageCount = 1});
    const int32_t kept = addBox(layout, 0, rect(0, 0, 10, 10)).ref();
    const int32_t removed = addBox(layout, 0, rect(20, 0, 30, 10)).ref();
    // While both boxes exist, the highest reference equals the later box's own reference, so the
    // save leaves the key out.
    EXPECT_EQ(documentToJson(*model.projectOf(layout))["layouts"][0].count(kHighestRefKey), 0u)
        << "written only when above every item's reference";
    // The later box is removed on purpose, because its reference is the highest one and only the
    // saved key can still remember it.
    ASSERT_TRUE(deleteItem(layout, removed));

    const Json saved = documentToJson(*model.projectOf(layout));
    ASSERT_TRUE(saved["layouts"][0].contains(kHighestRefKey)) << "the removed item's reference is not kept";
    EXPECT_EQ(saved["layouts"][0][kHighestRefKey], removed);
    // The content-only JSON leaves the counter out even when the full save writes it.
    EXPECT_EQ(documentContentJson(*model.projectOf(layout))["layouts"][0].count(kHighestRefKey), 0u);
    DocumentModel next;
    const OpenResult opened = documentFromJson(saved, next);
    ASSERT_TRUE(opened) << opened.error;
    Layout& reopened = opened.project->layout(0);
    // A second save of the reopened file writes the key again with the same value, so the counter
    // lasts through any number of round trips.
    EXPECT_EQ(documentToJson(*opened.project), saved);
    ASSERT_NE(reopened.items().find(kept), nullptr);
    // The next box continues from the removed box's reference and not from the kept box's, so no
    // reference is ever given out twice.
    EXPECT_EQ(addBox(reopened, 0, rect(40, 0, 50, 10)).ref(), removed + 1);
}

TEST(ItemReferencesJson, ReferencesAFileCannotKeepAreRefusedNamingThePlace)
{
    struct Case {
        Json document;
        const char* problem;
    } const cases[] = {
        {documentWith(Json::array({boxEntry(0, 1, {0, 0, 10, 10})})),
            "\"layouts[0].items[0].ref\" must be a whole number from 1 to 1073741823"},
        {documentWith(Json::array({boxEntry(int64_t{kMostItemRef} + 1, 1, {0, 0, 10, 10})})),
            "\"layouts[0].items[0].ref\" must be a whole number from 1 to 1073741823"}, // new items need room above
        {documentWith(Json::array({boxEntry(70000, 1, {0, 0, 10, 10})}), 69999),
            "\"layouts[0].highestRef\" must be at least the highest reference of the layout's items (70000)"},
        {documentWith(Json::array({boxEntry(5, 1, {0, 0, 10, 10})}), int64_t{kMostItemRef} + 1),
            "\"layouts[0].highestRef\" must be a whole number from 1 to 1073741823"},
    };
    // Each case opens into a fresh model, so a failed open cannot leave a project behind for the
    // next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.dump());
        DocumentModel model;
        const OpenResult opened = documentFromJson(c.document, model);
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.error, c.problem);
        // A refused file adds nothing, even after the reader has got part of the way through it.
        EXPECT_EQ(model.projectCount(), 0u);
    }
}

// Each case is a single box. The new box's reference is expected to be one above the larger of its
// reference and the written highest, but never below the allocator's first value.
TEST(ItemReferencesJson, NewItemsTakeReferencesAboveTheFilesHighestAndAboveTheHostsStart)
{
    struct Case {
        int64_t ref;
        int32_t next;
        std::optional<int64_t> highest;
    } const cases[] = {
        {3, ReferenceAllocator::kFirst, std::nullopt},
        {70000, 70001, std::nullopt},
        {70000, 70001, 70000}, // the highest an item's own: taken as written
        {70000, 80001, 80000},
    };
    for (const Case& c : cases) {
        DocumentModel model;
        const OpenResult opened = documentFromJson(documentWith(Json::array({boxEntry(c.ref, 1, {0, 0, 10, 10})}), c.highest), model);
        ASSERT_TRUE(opened) << opened.error;
        // With reference 3 the allocator's own starting point wins. With 70000 and a highest of
        // 80000 the new box takes 80001.
        EXPECT_EQ(addBox(opened.project->layout(0), 0, rect(20, 0, 30, 10)).ref(), c.next) << c.ref;
    }
}

TEST(ItemReferencesJson, ALayoutWhoseItemsWentPastTheRangeIsNotSavedAsAFileNoReaderOpens)
{
    xt_testing::TemporaryFolder folder("references");
    DocumentModel model;
    Layout& layout = model.newDocument({.pageCount = 1});
    // This sets the counter straight to the top of the range, so the next box the model adds gets
    // a reference that no file may hold.
    layout.items().restoreHighestRef(kMostItemRef);
    addBox(layout, 0, rect(0, 0, 10, 10)); // the model alone makes it: the host's operations refuse to
    writeFile(folder / "past.json", "the old save");

    // The save checks the range before it writes anything.
    const SaveResult saved = saveDocument(*model.projectOf(layout), folder / "past.json");

    EXPECT_EQ(saved.error, "cannot write \"" + (folder / "past.json").string()
            + "\": the layout \"Layout 1\" numbers its items past 1073741823, which no document keeps");
    // The refused save leaves the earlier file on disk as it was.
    EXPECT_EQ(readFile(folder / "past.json"), "the old save");
}

/// A text box (1), a plain box (2) and a text box whose story has an anchored item (3, anchoring 2),
/// with `change` applied to the layout before it is read.
Json layoutNaming(const std::function<void(Json& layout)>& change)
{
    // Items 1 and 3 are text boxes (kind 3) and item 2 is a plain box, so every story, anchor and
    // block entry below can be pointed at a missing item or at the wrong kind of item.
    Json document = documentWith(Json::array({
        {{"ref", 1}, {"page", 1}, {"kind", 3}, {"shape", 5}, {"rect", {0, 0, 50, 50}}},
        boxEntry(2, 1, {60, 0, 70, 10}),
        {{"ref", 3}, {"page", 1}, {"kind", 3}, {"shape", 5}, {"rect", {80, 0, 120, 50}}}}));
    Json& layout = document["layouts"][0];
    // The first story is "Hello\r", six UTF-16 units covered by one character run and one
    // paragraph run. The second story is one U+FFFC character whose anchor at offset 0 holds item
    // 2.
    layout[kStoriesKey] = Json::array({
        {{"boxes", {1}}, {"text", "Hello\r"}, {"characterRuns", {{{"length", 6}}}}, {"paragraphRuns", {{{"length", 6}}}}},
        {{"boxes", {3}}, {"text", "\ufffc"}, {"characterRuns", {{{"length", 1}}}}, {"paragraphRuns", {{{"length", 1}}}},
            {"anchors", {{{"offset", 0}, {"item", 2}}}}}});
    // One data block with the id NOTE sits on box 2, so a holder that names a missing item can be
    // tested as well.
    layout[kDataBlocksKey] = Json::array({{{"holder", "box"}, {"item", 2}, {"blocks", {{{"id", "NOTE"}, {"bytes", "01"}}}}}});
    // The change is made to the finished layout just before the document is returned, so each case
    // edits one field of an otherwise sound file.
    change(layout);
    return document;
}

TEST(ItemReferencesJson, StoriesAnchorsAndBlocksNamingNoItemAreRefusedRatherThanDropped)
{
    struct Case {
        std::function<void(Json&)> change;
        const char* problem;
    } const cases[] = {
        {[](Json& l) { l[kStoriesKey][0]["boxes"] = {9}; },
            "\"layouts[0].stories[0].boxes\" names no item of the layout (9)"},
        {[](Json& l) { l[kStoriesKey][0]["boxes"] = {1, 9}; }, // the chain's second box is missing
            "\"layouts[0].stories[0].boxes\" names no item of the layout (9)"},
        {[](Json& l) { l[kStoriesKey][0]["boxes"] = {2}; },
            "\"layouts[0].stories[0].boxes\" names item 2, which holds no text (a text box is of kind 3)"},
        {[](Json& l) { l[kStoriesKey][1]["anchors"][0]["item"] = 9; },
            "\"layouts[0].stories[1].anchors[0].item\" names no item of the layout (9)"},
        {[](Json& l) { l[kDataBlocksKey][0]["item"] = 9; },
            "\"layouts[0].dataBlocks[0].item\" names no item of the layout (9)"},
        {[](Json& l) { l[kDataBlocksKey][0]["holder"] = "second"; l[kDataBlocksKey][0]["item"] = 4; },
            "\"layouts[0].dataBlocks[0].item\" names no item of the layout (4)"},
    };
    // Each error is compared in full, so it must name the exact path of the entry and the
    // reference that points nowhere.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        DocumentModel model;
        const OpenResult opened = documentFromJson(layoutNaming(c.change), model);
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.error, c.problem);
        EXPECT_EQ(model.projectCount(), 0u);
    }
}

TEST(ItemReferencesJson, StoriesAnchorsAndBlocksOnItemsOfTheLayoutOpenAndSaveWhole)
{
    DocumentModel model;
    const Json document = layoutNaming([](Json&) {});
    const OpenResult opened = documentFromJson(document, model);
    ASSERT_TRUE(opened) << opened.error;

    // Only the first layout of the save is checked, against the entries the file was read from.
    const Json saved = documentToJson(*opened.project)["layouts"][0];
    ASSERT_EQ(saved[kStoriesKey].size(), 2u);
    EXPECT_EQ(saved[kStoriesKey][0]["boxes"], Json({1}));
    // The anchors and the data blocks must come back equal to what was read, so item 2 keeps its
    // own reference in both.
    EXPECT_EQ(saved[kStoriesKey][1]["anchors"], document["layouts"][0][kStoriesKey][1]["anchors"]);
    EXPECT_EQ(saved[kDataBlocksKey], document["layouts"][0][kDataBlocksKey]);
}

} // namespace
} // namespace host::model
