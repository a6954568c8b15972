// Colours in document files: a layout's colours and the items, text and rules that name them come back
// as they were; colours written by hand; wrong colours refused naming the place; older files keep
// their look.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;
using namespace testdoc;

/// A layout with two colours of its own, Green renamed and Blue gone, used by a box, a line, a picture,
/// a run of text and a paragraph rule.
struct Poster {
    // Owns the layout; everything else in the struct points or refers into it.
    DocumentModel model;
    // Set by buildPoster to the layout that newDocument returns inside model.
    Layout* layout = nullptr;
    // Item references recorded at the end of buildPoster, so tests can find each item again in the
    // saved JSON and compare it after reopening.
    int32_t box = 0, line = 0, picture = 0, text = 0;
    // Colour ids returned by ColourTable::add; the saved list shows them as 9 and 10, after Red
    // (6) and the renamed Green.
    int16_t sky = 0, dune = 0;
};

// The ASSERTs here are fatal only inside this void helper: a failure returns from buildPoster, not
// from SetUp, and the fixture still goes on to save.
void buildPoster(Poster& poster)
{
    Layout& layout = poster.model.newDocument({1, {}, "Poster"});
    poster.layout = &layout;
    ColourTable& colours = layout.colours();
    // Components are 16-bit fractions and are written as whole percentages: 0x6666/0xFFFF = 0.4
    // gives 40, 0xB333 gives 70 and 0xFFFF gives 100, matching [40, 70, 100] in the first test.
    poster.sky = colours.add("Sky", ColourValue::rgb({0x6666, 0xB333, 0xFFFF}), Ink::Spot).id;
    // In the same way 0x199A, 0x4CCD and 0x0CCD come out as 10, 30 and 5 percent, and Ink::Process
    // is written as "spot": false.
    poster.dune = colours.add("Dune", ColourValue::cmyk({0, 0x199A, 0x4CCD, 0x0CCD}), Ink::Process).id;
    // Both calls must return a false value for the poster to be built. The renamed Green is then
    // written as "Lime", and the removed Blue must be refused when a file names it.
    ASSERT_FALSE(colours.rename(xt::kGreenColour, "Lime"));
    ASSERT_FALSE(colours.remove(xt::kBlueColour));

    Item& box = addBox(layout, 0, rect(72, 72, 216, 288));
    box.setWeight(pt(2));
    // A frame is a ColourUse of colour id and shade; xt::kFixedOne is the full shade.
    box.setFrame({poster.dune, xt::kFixedOne});
    box.setBackground({poster.sky, pt(0.25)});
    Item& line = addLine(layout, 0, point(300, 72), point(300, 540));
    line.setFrame({xt::kRegistrationColour, pt(0.5)});
    Item& picture = addPictureBox(layout, 0, rect(400, 72, 500, 200));
    picture.setPictureColour(poster.sky);
    Item& text = addTextBox(layout, 0, rect(520, 72, 600, 400));
    // The text is 13 characters including the closing return, so the paragraph range {0, 13} below
    // covers the whole story.
    Story& story = setText(layout, text.ref(), "Sky and sand\r");
    // Starts from the first run's attributes so only colour and shade differ; the first three
    // characters ("Sky") become run 0 and the rest stay Black as run 1.
    CharacterAttributes coloured = story.characterRuns().valueAt(0);
    coloured.colour = poster.sky;
    coloured.shade = pt(0.8);
    story.setCharacterAttributes({0, 3}, coloured);
    // The rule below is turned on and coloured Dune for the single paragraph.
    ParagraphAttributes ruled = story.paragraphRuns().valueAt(0);
    ruled.ruleBelow.on = true;
    ruled.ruleBelow.colour = poster.dune;
    story.setParagraphAttributes({0, 13}, ruled);
    // References are read only after every change, once each item is in its final state.
    poster.box = box.ref();
    poster.line = line.ref();
    poster.picture = picture.ref();
    poster.text = text.ref();
}

/// The items on the layout's first page, back to front.
std::vector<const Item*> pageItems(const Layout& layout)
{
    // Items are looked up by the references that topLevelOnPage gives for page 0; the order is
    // back to front.
    std::vector<const Item*> items;
    for (int32_t ref : layout.items().topLevelOnPage(layout.page(0).ref()))
        items.push_back(layout.items().find(ref));
    return items;
}

const Json& firstLayout(const Json& document)
{
    // Uses the const operator[], so the document must already hold a "layouts" list.
    return document["layouts"][0];
}

/// The item written with this reference.
const Json& itemJson(const Json& document, int32_t ref)
{
    // Items are matched by their written "ref", not by their position in the list.
    for (const Json& item : firstLayout(document)["items"]) {
        if (item["ref"] == ref)
            return item;
    }
    // A shared null Json is returned when no item has the reference, so a caller's contains()
    // check reads false.
    static const Json nothing;
    return nothing;
}

class ColoursJson : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildPoster(m_poster);
        // Saved once per test, before any test body runs, so every test starts from the same JSON.
        m_saved = documentToJson(*m_poster.model.projectOf(*m_poster.layout));
    }

    /// The saved document, changed, opened as a new project; its first layout, or null with the error.
    Layout* reopen(const std::function<void(Json&)>& change = {}, std::string* error = nullptr)
    {
        // A copy, so a change made by one call never reaches m_saved or a later call.
        Json document = m_saved;
        if (change)
            change(document);
        // Every call opens into the same m_reopened model; the refusal test relies on a failed
        // open adding no project there.
        const OpenResult opened = documentFromJson(document, m_reopened);
        if (error)
            *error = opened.error;
        // Only the first layout is returned, and only when the open succeeded.
        return opened ? &opened.project->layout(0) : nullptr;
    }

    Poster m_poster;
    Json m_saved;
    DocumentModel m_reopened;
};

TEST_F(ColoursJson, ColoursAreWrittenByNameWithTheirValuesInPercent)
{
    // Only colours that differ from the host's fixed set are listed; Black, White and Registration
    // are named by items but never written.
    const Json& colours = firstLayout(m_saved)["colours"];
    ASSERT_EQ(colours.size(), 4u) << "Red, the renamed Green and the two new ones; never the fixed colours";
    EXPECT_EQ(colours[0], Json::parse(R"({"name": "Red", "id": 6, "rgb": [100, 0, 0], "spot": true})"));
    EXPECT_EQ(colours[1]["name"], "Lime");
    // Sky's id 9 and rgb [40, 70, 100] come from the 16-bit values set in buildPoster.
    EXPECT_EQ(colours[2], Json::parse(R"({"name": "Sky", "id": 9, "rgb": [40, 70, 100], "spot": true})"));
    EXPECT_EQ(colours[3], Json::parse(R"({"name": "Dune", "id": 10, "cmyk": [0, 10, 30, 5], "spot": false})"));

    const Json& box = itemJson(m_saved, m_poster.box);
    EXPECT_EQ(box["colour"], "Dune");
    EXPECT_EQ(box["background"], "Sky");
    EXPECT_EQ(box["backgroundShade"], 0.25);
    EXPECT_EQ(itemJson(m_saved, m_poster.line)["colour"], "Registration");
    EXPECT_EQ(itemJson(m_saved, m_poster.picture)["pictureColour"], "Sky");
    // A text box has no picture colour key at all, rather than a "None".
    EXPECT_FALSE(itemJson(m_saved, m_poster.text).contains("pictureColour")) << "only picture boxes have one";
    // An item with no background is written with the name "None".
    EXPECT_EQ(itemJson(m_saved, m_poster.text)["background"], "None");
    const Json& story = firstLayout(m_saved)["stories"][0];
    EXPECT_EQ(story["characterRuns"][0]["colour"], "Sky");
    // Run 1 is everything after "Sky" and keeps the default Black.
    EXPECT_EQ(story["characterRuns"][1]["colour"], "Black");
    EXPECT_EQ(story["paragraphRuns"][0]["ruleBelow"]["colour"], "Dune");
}

TEST_F(ColoursJson, EveryColourAndEveryUseComesBackAsItWas)
{
    Layout* layout = reopen();
    ASSERT_NE(layout, nullptr);
    // Colour tables are compared whole: names, ids, values and ink.
    EXPECT_EQ(layout->colours().colours(), m_poster.layout->colours().colours());
    // Items on both pages are compared pairwise by position, so reopening must keep the
    // back-to-front order.
    const auto before = pageItems(*m_poster.layout);
    const auto after = pageItems(*layout);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i]->frame(), before[i]->frame());
        EXPECT_EQ(after[i]->background(), before[i]->background());
        EXPECT_EQ(after[i]->pictureColour(), before[i]->pictureColour());
    }
    // The text box was added last, so it is the front item on the page.
    const Story* story = layout->stories().storyOfBox(after.back()->ref());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->characterRuns().valueAt(0).colour, m_poster.sky);
    EXPECT_EQ(story->characterRuns().valueAt(0).shade, pt(0.8));
    EXPECT_EQ(story->paragraphRuns().valueAt(0).ruleBelow.colour, m_poster.dune);
    // The dumps are compared as text, so key order and number forms must also survive the round
    // trip.
    EXPECT_EQ(documentToJson(*m_reopened.projectOf(*layout)).dump(), m_saved.dump()) << "and is saved the same again";
}

TEST_F(ColoursJson, ColoursWrittenByHandTakeTheNextNumbers)
{
    Layout* layout = reopen([](Json& document) {
        Json& layoutJson = document["layouts"][0];
        // Neither entry has an "id"; they get the next free numbers after the highest saved one
        // (Dune's 10), in list order: 11 and 12.
        layoutJson["colours"].push_back(Json::parse(R"({"name": "Moss", "cmyk": [40, 0, 90, 30]})"));
        layoutJson["colours"].push_back(Json::parse(R"({"name": "Coral", "rgb": [100, 50, 31.5], "spot": true})"));
        // Run 1 starts at character 3, so character 5 below lies in it.
        layoutJson["stories"][0]["characterRuns"][1]["colour"] = "Coral";
    });
    ASSERT_NE(layout, nullptr);
    const Colour* moss = layout->colours().findByName("Moss");
    const Colour* coral = layout->colours().findByName("Coral");
    ASSERT_TRUE(moss && coral);
    EXPECT_EQ(moss->id(), 11);
    EXPECT_EQ(coral->id(), 12);
    EXPECT_FALSE(moss->isSpot()) << "process unless it says spot";
    // The third CMYK component is yellow: 90 % of 0xFFFF is 58981.5, which is 0xE666 once rounded
    // up.
    EXPECT_EQ(moss->value().components()[2], 0xE666);
    // The blue 31.5 % of 0xFFFF is 20643.5, stored as 0x50A4 (20644): fractions of a percent are
    // accepted and rounded.
    EXPECT_EQ(coral->value().components()[2], 0x50A4);
    const Story* story = layout->stories().storyOfBox(pageItems(*layout).back()->ref());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->characterRuns().valueAt(5).colour, coral->id());
}

TEST_F(ColoursJson, WrongColoursAreRefusedNamingThePlace)
{
    struct Case {
        const char* what;
        std::function<void(Json&)> damage;
        std::string error;
    };
    // Helpers return references into the copy that reopen made, so each damage edits only that
    // copy.
    const auto colours = [](Json& d) -> Json& { return d["layouts"][0]["colours"]; };
    const auto box = [this](Json& d) -> Json& {
        for (Json& item : d["layouts"][0]["items"]) {
            if (item["ref"] == m_poster.box)
                return item;
        }
        // Falls back to the document itself when no item has the box's reference.
        return d;
    };
    const Case cases[] = {
        {"not a list", [&](Json& d) { colours(d) = "Sky"; }, "\"layouts[0].colours\" must be a list of colours"},
        {"no name", [&](Json& d) { colours(d)[2].erase("name"); }, "\"layouts[0].colours[2].name\" is missing"},
        {"empty name", [&](Json& d) { colours(d)[2]["name"] = ""; },
            "\"layouts[0].colours[2].name\" must be a text of at least one character"},
        {"a fixed colour", [&](Json& d) { colours(d)[2]["name"] = "Black"; },
            "\"layouts[0].colours[2].name\" is one of the host's own colours, which every layout has; leave it out of the list"},
        {"None", [&](Json& d) { colours(d)[2]["name"] = "None"; },
            "\"layouts[0].colours[2].name\" is \"None\", which stands for no colour"},
        {"a name twice", [&](Json& d) { colours(d)[3]["name"] = "Sky"; },
            "\"layouts[0].colours[3].name\" is the name of another colour of the list"},
        {"a fixed number", [&](Json& d) { colours(d)[2]["id"] = 8; },
            "\"layouts[0].colours[2].id\" must be a whole number from 0 to 32767 that no other colour of the layout has"},
        {"a number twice", [&](Json& d) { colours(d)[3]["id"] = 9; },
            "\"layouts[0].colours[3].id\" must be a whole number from 0 to 32767 that no other colour of the layout has"},
        {"no value", [&](Json& d) { colours(d)[2].erase("rgb"); },
            "\"layouts[0].colours[2]\" must give its value as \"rgb\" (three percentages) or \"cmyk\" (four percentages)"},
        {"two values", [&](Json& d) { colours(d)[2]["cmyk"] = {0, 0, 0, 0}; },
            "\"layouts[0].colours[2]\" must give its value as \"rgb\" (three percentages) or \"cmyk\" (four percentages)"},
        {"CMYK short", [&](Json& d) { colours(d)[3]["cmyk"] = {0, 0, 0}; },
            "\"layouts[0].colours[3].cmyk\" must be a list of four percentages from 0 to 100 (cyan, magenta, yellow, black)"},
        {"over 100 %", [&](Json& d) { colours(d)[2]["rgb"][1] = 101; },
            "\"layouts[0].colours[2].rgb\" must be a list of three percentages from 0 to 100 (red, green, blue)"},
        {"spot as text", [&](Json& d) { colours(d)[2]["spot"] = "yes"; }, "\"layouts[0].colours[2].spot\" must be true or false"},
        {"a key of its own", [&](Json& d) { colours(d)[2]["hue"] = 3; }, "\"layouts[0].colours[2].hue\" is not part of a version-2 document"},
        {"an unknown colour", [&](Json& d) { box(d)["colour"] = "Sea"; }, "names no colour of the layout (\"Sea\")"},
        {"a removed default", [&](Json& d) { box(d)["background"] = "Blue"; }, "names no colour of the layout (\"Blue\")"},
        {"a colour as an object", [&](Json& d) { box(d)["colour"] = Json::object(); },
            "must be the name of a colour of the layout, or \"None\""},
        {"a shade past 1", [&](Json& d) { box(d)["backgroundShade"] = 1.5; }, "must be a shade from 0 to 1"},
        {"a picture colour on a plain box", [&](Json& d) { box(d)["pictureColour"] = "Sky"; },
            "belongs only to a picture box (kind 4)"},
        {"an unknown run colour", [&](Json& d) { d["layouts"][0]["stories"][0]["characterRuns"][0]["colour"] = "Sea"; },
            "\"layouts[0].stories[0].characterRuns[0].colour\" names no colour of the layout (\"Sea\")"},
        {"an unknown rule colour", [&](Json& d) { d["layouts"][0]["stories"][0]["paragraphRuns"][0]["ruleBelow"]["colour"] = true; },
            "\"layouts[0].stories[0].paragraphRuns[0].ruleBelow.colour\" must be the name of a colour of the layout, or \"None\""},
    };
    // Each case only checks that the message contains the expected text; for item faults the path
    // before the message is checked once, after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(reopen(c.damage, &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // m_reopened is shared across cases, so this also shows no earlier failed case left a
        // project behind.
        EXPECT_EQ(m_reopened.projectCount(), 0u);
    }
    std::string error;
    ASSERT_EQ(reopen([&](Json& d) { box(d)["colour"] = "Sea"; }, &error), nullptr);
    // The box was added first, so it is items[0] in the saved list, and the full message carries
    // that path.
    EXPECT_EQ(error, "\"layouts[0].items[0].colour\" names no colour of the layout (\"Sea\")");
}

TEST_F(ColoursJson, AFileWithoutColoursHasTheDefaultsAndItsOldZeroesReadAsBlack)
{
    // Written before layouts kept colours: no list, and 0 wherever a colour was asked for.
    const char* text = R"({"format": "vorne-layout", "version": 1, "name": "Old", "layouts": [{"name": "L",
        "pages": [{"width": 612, "height": 792}],
        "items": [{"ref": 5, "page": 1, "kind": 5, "shape": 5, "rect": [10, 10, 50, 50], "colour": 0, "shade": 1,
            "record": "%RECORD%"}]}]})";
    std::string document = text;
    // "%RECORD%" is 8 characters; it is replaced by two '0' characters for every byte of an
    // xt::BoxRecord, giving a record of zeroes.
    document.replace(document.find("%RECORD%"), 8, std::string(2 * sizeof(xt::BoxRecord), '0'));
    DocumentModel model;
    const OpenResult opened = documentFromText(document, model);
    ASSERT_TRUE(opened) << opened.error;
    const Layout& layout = opened.project->layout(0);
    // With no "colours" list the layout keeps only the default table.
    EXPECT_TRUE(layout.colours().holdsDefaultsOnly());
    // In a file without a list, colour 0 reads as Black, and shade 1 reads as xt::kFixedOne.
    EXPECT_EQ(pageItems(layout).front()->frame(), (ColourUse{xt::kBlackColour, xt::kFixedOne}));
    // Because the table holds only defaults, saving leaves the key out and does not write an empty
    // list.
    EXPECT_FALSE(documentToJson(*opened.project)["layouts"][0].contains("colours")) << "the defaults need no list";

    // In a file with a list a number is the colour of that number, 0 White.
    Json withList = Json::parse(document);
    // Adding just an empty list changes how the same item's colour 0 is read.
    withList["layouts"][0]["colours"] = Json::array();
    DocumentModel listed;
    const OpenResult reopened = documentFromJson(withList, listed);
    ASSERT_TRUE(reopened) << reopened.error;
    // The same 0 now reads as the colour numbered 0, which is White.
    EXPECT_EQ(pageItems(reopened.project->layout(0)).front()->frame().colour, xt::kWhiteColour);
    EXPECT_EQ(reopened.project->layout(0).colours().findByName("Red"), nullptr) << "an empty list has the fixed colours alone";
}

} // namespace
} // namespace host::model
