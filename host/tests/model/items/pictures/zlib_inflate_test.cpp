// The zlib inflate held to a limit: a whole stream, one that inflates past its limit, and damaged ones.
#include "host/model/items/pictures/zlib_inflate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::model {
namespace {

TEST(ZlibInflateTest, AStreamInflatingPastItsLimitOrDamagedIsRefused)
{
    // A stored block of five bytes and its checksum, then the same stream held to four.
    const std::vector<uint8_t> stored = {0x78, 0x01, 0x01, 0x05, 0x00, 0xFA, 0xFF, 'h', 'e', 'l', 'l', 'o', 0x06, 0x2C, 0x02, 0x15};
    const auto whole = inflateZlib(stored, 5);
    ASSERT_TRUE(whole);
    EXPECT_EQ(std::string(whole->begin(), whole->end()), "hello");
    EXPECT_FALSE(inflateZlib(stored, 4));
    EXPECT_FALSE(inflateZlib(std::span(stored).first(stored.size() - 4), 5)) << "checksum missing";
    auto wrongSum = stored;
    wrongSum.back() ^= 1;
    EXPECT_FALSE(inflateZlib(wrongSum, 5)) << "checksum wrong";
    const std::vector<uint8_t> mismatched = {0x78, 0x01, 0x01, 0x05, 0x00, 0xFA, 0xFE, 'h'};
    EXPECT_FALSE(inflateZlib(mismatched, 5)) << "length and complement disagree";
    const std::vector<uint8_t> kindThree = {0x78, 0x01, 0x07};
    EXPECT_FALSE(inflateZlib(kindThree, 5)) << "block kind 3";
}

} // namespace
} // namespace host::model
