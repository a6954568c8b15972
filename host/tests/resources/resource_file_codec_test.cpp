// The resource file format: what is written reads back the same, and a damaged file is refused whole
// with a sentence naming what is wrong.
#include "host/resources/resource_file_codec.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/resources/resource_file_format.h"
#include "xtapi/types.h"

namespace host::resources {
namespace {

// The two resource types that appear in the sample. The expected problem sentences name resources
// by type and id, for example 'VOCR' 20001.
const xt::FourLetterCode kVOCR = xt::fourCC("VOCR");
const xt::FourLetterCode kVOGC = xt::fourCC("VOGC");

// Four resources in index order, holding 1560, 3, 18 and 0 bytes of data. The names are empty,
// "Poster", 31 characters (the longest a name may be) and empty. The last entry is empty and has a
// negative id.
ResourceFileContents sample()
{
    return {xt::fourCC("VPRF"), xt::fourCC("CROP"),
        {{kVOCR, 20000, "", std::vector<uint8_t>(1560, 7)},
            {kVOCR, 20001, "Poster", {1, 2, 3}},
            {kVOGC, 20000, std::string(31, 'n'), std::vector<uint8_t>(18, 0xFF)},
            {xt::fourCC("VERS"), -3, "", {}}}}; // an empty resource and a negative id
}

std::vector<uint8_t> sampleBytes()
{
    // The sample fits the format, so encoding it must give bytes, and the result is dereferenced
    // without a check.
    return *encodeResourceFile(sample());
}

/// Writes a 32-bit or 16-bit value into the bytes at `offset`.
template <class T>
void put(std::vector<uint8_t>& bytes, size_t offset, T value)
{
    // Copies the value's bytes as the machine holds them, at any offset and with no alignment
    // needed. The damage cases below use it to overwrite single fields of the header or of an
    // index entry.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The first index entry starts just past the header, and the second one entry later: 16 and 64,
// going by the size checked in the first test.
constexpr size_t kEntry0 = sizeof(ResourceFileHeader);
constexpr size_t kEntry1 = kEntry0 + sizeof(ResourceIndexEntry);

TEST(ResourceFileCodec, WhatIsWrittenReadsBackTheSame)
{
    const std::vector<uint8_t> bytes = sampleBytes();
    // 16 header bytes, plus 4 index entries of 48 bytes, plus the data laid end to end in index
    // order: 1560 + 3 + 18 + 0, giving 1789 in all.
    EXPECT_EQ(bytes.size(), 16u + 4 * 48 + 1560 + 3 + 18);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VRSF");
    const DecodedResourceFile decoded = decodeResourceFile(bytes);
    // On failure the decoder's sentence is printed, so a broken round trip shows its reason.
    ASSERT_TRUE(decoded.contents) << decoded.problem;
    const ResourceFileContents& read = *decoded.contents;
    const ResourceFileContents written = sample();
    EXPECT_EQ(read.creator, written.creator);
    EXPECT_EQ(read.type, written.type);
    ASSERT_EQ(read.resources.size(), written.resources.size());
    for (size_t i = 0; i < written.resources.size(); ++i) {
        EXPECT_EQ(read.resources[i].type, written.resources[i].type) << i;
        EXPECT_EQ(read.resources[i].id, written.resources[i].id) << i;
        EXPECT_EQ(read.resources[i].name, written.resources[i].name) << i;
        EXPECT_EQ(read.resources[i].data, written.resources[i].data) << i;
    }
    // A file with creator 1, type 2 and no resources is just a header, and it still decodes to an
    // empty list.
    const DecodedResourceFile empty = decodeResourceFile(*encodeResourceFile({1, 2, {}}));
    ASSERT_TRUE(empty.contents);
    EXPECT_TRUE(empty.contents->resources.empty());
}

TEST(ResourceFileCodec, ContentsTheFormatCannotHoldAreNotWritten)
{
    ResourceFileContents longName = sample();
    longName.resources[0].name = std::string(32, 'x');
    // 32 characters is one past the 31 a name may hold. 65536 resources is one past what the
    // 16-bit count at offset 6 can hold.
    EXPECT_FALSE(encodeResourceFile(longName));
    ResourceFileContents tooMany;
    tooMany.resources.resize(65536);
    EXPECT_FALSE(encodeResourceFile(tooMany));
}

// One damage: a label, a change made to fresh sample bytes, and the exact sentence the decoder
// must give.
struct DamageCase {
    const char* what;
    void (*damage)(std::vector<uint8_t>&);
    const char* problem;
};

// Entry offsets used below: +0 type, +4 id, +6 name length, +40 data start, +44 data size. Data
// starts at 16 + 4 × 48 = 208, so entry 1 starts at 208 + 1560 = 1768, and a start of 16 is out of
// place. Giving entry 0 a size of 1561 makes it end at 1769, one byte into entry 1. Dropping the
// last byte cuts the 18 bytes of 'VOGC' 20000, because the empty resource after it has none to
// lose. In the last case the unprintable byte of the type shows as '?'.
const DamageCase kDamage[] = {
    {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "the file is shorter than a resource file's header"},
    {"cut in the header", [](std::vector<uint8_t>& b) { b.resize(15); },
        "the file is shorter than a resource file's header"},
    {"another format", [](std::vector<uint8_t>& b) { b[0] = '{'; }, "the file is not a resource file"},
    {"a later version", [](std::vector<uint8_t>& b) { put<uint16_t>(b, 4, 2); },
        "the file is a resource file of version 2, not 1"},
    {"cut in the index", [](std::vector<uint8_t>& b) { b.resize(kEntry1 + 10); },
        "the index of 4 resources runs past the end of the file"},
    {"a count past the index", [](std::vector<uint8_t>& b) { put<uint16_t>(b, 6, 0xFFFF); },
        "the index of 65535 resources runs past the end of the file"},
    {"cut in the data", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); },
        "resource 'VOGC' 20000 runs past the end of the file"},
    {"a size past the end", [](std::vector<uint8_t>& b) { put<uint32_t>(b, kEntry0 + 44, 0xFFFFFFF0u); },
        "resource 'VOCR' 20000 runs past the end of the file"},
    {"data out of place", [](std::vector<uint8_t>& b) { put<uint32_t>(b, kEntry1 + 40, 16); },
        "resource 'VOCR' 20001 does not start where the resource before it ends"},
    {"a size that overlaps the next", [](std::vector<uint8_t>& b) { put<uint32_t>(b, kEntry0 + 44, 1561); },
        "resource 'VOCR' 20001 does not start where the resource before it ends"},
    {"a name too long", [](std::vector<uint8_t>& b) { b[kEntry1 + 6] = 32; },
        "resource 'VOCR' 20001 has a name of 32 characters (at most 31)"},
    {"listed twice", [](std::vector<uint8_t>& b) { put<int16_t>(b, kEntry1 + 4, 20000); },
        "resource 'VOCR' 20000 is listed twice"},
    {"bytes after the last", [](std::vector<uint8_t>& b) { b.push_back(0); }, "1 bytes follow the last resource"},
    {"an unprintable type", [](std::vector<uint8_t>& b) { put<uint32_t>(b, kEntry0, 0x01414243u); b[kEntry0 + 6] = 40; },
        "resource 'CBA?' 20000 has a name of 40 characters (at most 31)"},
};

TEST(ResourceFileCodec, ADamagedFileIsRefusedWholeWithWhatIsWrong)
{
    for (const DamageCase& c : kDamage) {
        // Each case starts from fresh bytes, so one damage never carries over into the next.
        std::vector<uint8_t> bytes = sampleBytes();
        c.damage(bytes);
        const DecodedResourceFile decoded = decodeResourceFile(bytes);
        // A damaged file is refused whole: no partly read contents come back alongside the
        // problem.
        EXPECT_FALSE(decoded.contents) << c.what;
        EXPECT_EQ(decoded.problem, c.problem) << c.what;
    }
}

TEST(ResourceFileCodec, AFileLargerThanTheLimitIsRefusedUnread)
{
    std::vector<uint8_t> bytes(kMostResourceFileBytes + 1, 0);
    // The bytes are all zero, so they would also fail the magic check. The expected sentence shows
    // that the size limit is checked first, before any of the file is read.
    EXPECT_EQ(decodeResourceFile(bytes).problem, "the file is larger than a resource file may be");
}

} // namespace
} // namespace host::resources
