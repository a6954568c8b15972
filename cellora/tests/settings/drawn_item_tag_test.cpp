// The tag on a table's rules and stripes, read back from a document's bytes with its size checked.
#include <gtest/gtest.h>

#include <vector>

#include "cellora/settings/drawn_item_tag.h"

namespace cellora {
namespace {

struct TagCase {
    const char* what;
    std::vector<uint8_t> bytes;
    bool read;
};

const TagCase kTagCases[] = {
    {"a rule", {1, 0, 1, 0}, true},
    {"a stripe", {1, 0, 2, 0}, true},
    {"a kind Cellora never draws", {1, 0, 3, 0}, false},
    {"another version", {2, 0, 1, 0}, false},
    {"a byte too many", {1, 0, 1, 0, 0}, false},
    {"a byte short", {1, 0, 1}, false},
    {"nothing", {}, false},
};

TEST(DrawnItemTagTest, OnlyATagOfItsOwnSizeVersionAndAKnownKindIsRead)
{
    for (const TagCase& c : kTagCases)
        EXPECT_EQ(readDrawnItemTag(c.bytes).has_value(), c.read) << c.what;
    EXPECT_EQ(readDrawnItemTag(std::vector<uint8_t>{1, 0, 2, 0})->kind, DrawnStripe);
}

} // namespace
} // namespace cellora
