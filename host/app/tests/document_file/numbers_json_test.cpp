// Numbers in document files: a length or a shade is written as the shortest decimal that reads back as
// the same stored value, so a shade typed as 0.2 is saved as 0.2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/document_file/document_json_points.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;

TEST(NumbersJson, AValueIsWrittenAsTheShortestDecimalThatReadsBack)
{
    struct Case {
        xt::Fixed stored;
        const char* written;
    } const cases[] = {
        {13107, "0.2"},                     // 0.1999969482421875 as stored
        {-13107, "-0.2"},
        {612 * xt::kFixedOne, "612"},       // whole points stay whole numbers
        {xt::kFixedOne / 2, "0.5"},
        {39010304, "595.25"},               // 595.25 exactly
        {1024, "0.01563"},                  // 0.015625 exactly, but five places read back the same
        {21845, "0.33333"},                 // a third of a point needs all five places
        {65535, "0.99998"},                 // one step below a whole point is not rounded up to it
        {1, "2e-05"},                       // the smallest step
        {INT32_MAX, "32767.99998"},
        {INT32_MIN, "-32768"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Json written = pointsFromFixed(c.stored);
        EXPECT_EQ(written.dump(), c.written);
        EXPECT_EQ(fixedFromPoints(Json::parse(written.dump())), c.stored);
    }
}

TEST(NumbersJson, EveryStepOfAPointReadsBackAsItself)
{
    size_t longest = 0;
    size_t pastFivePlaces = 0;
    for (xt::Fixed stored = -xt::kFixedOne; stored <= 2 * xt::kFixedOne; ++stored) {
        const std::string text = pointsFromFixed(stored).dump();
        ASSERT_EQ(fixedFromPoints(Json::parse(text)), stored) << text;
        longest = std::max(longest, text.size());
        pastFivePlaces += text.size() > (stored < 0 ? 8u : 7u) ? 1 : 0;
    }
    EXPECT_LE(longest, 10u); // a sign, a point and seven places at most
    EXPECT_LT(pastFivePlaces, 100u) << "of 196609";
}

TEST(NumbersJson, AShadeTypedAsAShortDecimalIsSavedAsTyped)
{
    const Json document = Json::parse(R"({"format": "vorne-layout", "version": 1, "name": "Shades", "layouts": [
        {"name": "L", "pages": [{"width": 612.3, "height": 792}],
         "items": [{"ref": 1, "page": 1, "kind": 5, "shape": 5, "rect": [10.1, 20.7, 100, 200], "weight": 0.3,
                    "colour": "Black", "shade": 0.2, "background": "Cyan", "backgroundShade": 0.35}]}]})");
    DocumentModel model;
    const OpenResult opened = documentFromJson(document, model);
    ASSERT_TRUE(opened) << opened.error;

    const Json saved = documentToJson(*opened.project);
    EXPECT_EQ(saved["layouts"][0]["pages"][0].dump(), R"({"width":612.3,"height":792})");
    const Json& item = saved["layouts"][0]["items"][0];
    EXPECT_EQ(item["rect"].dump(), "[10.1,20.7,100,200]");
    EXPECT_EQ(item["weight"].dump(), "0.3");
    EXPECT_EQ(item["shade"].dump(), "0.2");
    EXPECT_EQ(item["backgroundShade"].dump(), "0.35");
}

} // namespace
} // namespace host::model
