// Host text conversion, the string helpers, the version text and the warning box, run inside a module.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/tests/probe_fixture.h"
#include "foundation/text/text_helpers.h"
#include "win32/windows.h"

namespace foundation_test {
namespace {

using TextHelpersTest = ProbeTest;

// Bytes set to this value that are still this value after a call were not written by it.
constexpr char kUntouched = '#';

std::vector<char> untouchedBuffer(size_t size)
{
    return std::vector<char>(size, kUntouched);
}

TEST_F(TextHelpersTest, ConvertsHostTextIntoAZeroTerminatedString)
{
    xt::TextObject text = api().newTextObject("Cellora", 7);
    auto buffer = untouchedBuffer(16);
    api().textToCString(text, buffer.data());
    EXPECT_STREQ(buffer.data(), "Cellora");
    // Seven characters plus the terminating zero fill bytes 0 to 7. Byte 8 untouched shows nothing
    // more was written.
    EXPECT_EQ(buffer[8], kUntouched);
    EXPECT_TRUE(host().errorReports().empty());
    api().disposeTextObject(text);
}

TEST_F(TextHelpersTest, AnEmptyOrMissingTextGivesAnEmptyStringAndCode4)
{
    xt::TextObject empty = api().newTextObject("", 0);
    // A default-constructed text stands for a missing one. Both it and the empty text give an
    // empty string and one code 4 report each.
    for (xt::TextObject text : {empty, xt::TextObject{}}) {
        auto buffer = untouchedBuffer(4);
        api().textToCString(text, buffer.data());
        EXPECT_STREQ(buffer.data(), "") << "stale text must not reach the caller";
    }
    EXPECT_EQ(host().errorReports(), (std::vector<int32_t>{4, 4}));
    api().disposeTextObject(empty);
}

TEST_F(TextHelpersTest, ANullDestinationIsReportedWithCode7)
{
    xt::TextObject text = api().newTextObject("abc", 3);
    api().textToCString(text, nullptr);
    EXPECT_EQ(host().errorReports(), (std::vector<int32_t>{7}));
    api().disposeTextObject(text);
}

// With capacity 6, "Hello" and its terminating zero fill exactly 6 bytes, so byte 6 stays
// untouched.
TEST_F(TextHelpersTest, TheBoundedFormNeverWritesPastItsCapacity)
{
    xt::TextObject text = api().newTextObject("Hello World", 11);
    auto buffer = untouchedBuffer(12);
    api().textToCStringBounded(text, buffer.data(), 6);
    EXPECT_STREQ(buffer.data(), "Hello");
    EXPECT_EQ(buffer[6], kUntouched);

    auto roomy = untouchedBuffer(32);
    api().textToCStringBounded(text, roomy.data(), 32);
    EXPECT_STREQ(roomy.data(), "Hello World");
    EXPECT_TRUE(host().errorReports().empty());

    // Capacity 0 writes nothing at all, not even a zero, and reports code 6.
    auto none = untouchedBuffer(4);
    api().textToCStringBounded(text, none.data(), 0);
    EXPECT_EQ(none[0], kUntouched);
    EXPECT_EQ(host().errorReports(), (std::vector<int32_t>{6}));
    api().disposeTextObject(text);
}

struct CheckedCase {
    const char* name;
    int32_t length;
    const char* chars;
    bool withSize;
    int32_t size;
    bool withBuffer;
    bool withFlag;
    int32_t code;
};

// The codes are 4 for the length, 5 for the characters, 6 for the size, 7 for the buffer and 8 for
// the done flag.
const CheckedCase kCheckedRefusals[] = {
    {"no flag", 3, "abc", true, 8, true, false, 8},   // checked before anything is written
    {"no length", 0, "abc", true, 8, true, true, 4},
    {"negative length", -2, "abc", true, 8, true, true, 4},
    {"no characters", 3, nullptr, true, 8, true, true, 5},
    {"no size", 3, "abc", false, 0, true, true, 6},
    {"zero size", 3, "abc", true, 0, true, true, 6},
    {"no buffer", 3, "abc", true, 8, false, true, 7},
};

TEST_F(TextHelpersTest, CheckedConversionRefusesBadArgumentsWithTheirCodes)
{
    for (const CheckedCase& c : kCheckedRefusals) {
        auto buffer = untouchedBuffer(8);
        int32_t size = c.size;
        uint8_t done = 7;
        // Each case swaps in a null pointer where its flag says the argument is missing.
        api().textToCStringChecked(c.length, c.chars, c.withSize ? &size : nullptr, c.withBuffer ? buffer.data() : nullptr,
            c.withFlag ? &done : nullptr, 0);
        ASSERT_FALSE(host().errorReports().empty()) << c.name;
        EXPECT_EQ(host().errorReports().back(), c.code) << c.name;
        // No refusal writes into the buffer, and where a done flag is given, its starting 7 is set
        // back to 0.
        EXPECT_EQ(buffer[0], kUntouched) << c.name;
        if (c.withFlag) {
            EXPECT_EQ(done, 0) << c.name;
        }
    }
}

// The size is capacity going in (16) and the string length coming out (5), without the zero.
TEST_F(TextHelpersTest, CheckedConversionGivesTheLengthWithoutTheZero)
{
    char buffer[16];
    int32_t size = sizeof buffer;
    uint8_t done = 0;
    api().textToCStringChecked(5, "Tabel", &size, buffer, &done, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(size, 5);
    EXPECT_STREQ(buffer, "Tabel");
    EXPECT_TRUE(host().errorReports().empty());
}

struct ContainsCase {
    const char* text;
    const char* part;
    bool contained;
};

// In these cases an empty part is found only in an empty text.
const ContainsCase kContainsCases[] = {
    {"xabcx", "bc", true},
    {"abc", "abc", true},
    {"ab", "bcd", false},   // a candidate running past the end never matches
    {"abc", "", false},
    {"", "", true},
    {"", "a", false},
    {"Default.prf", "Default", true},
    {"default.prf", "Default", false}, // case-sensitive
    {"aab", "ab", true},
};

TEST_F(TextHelpersTest, ContainsStringFindsAPartInsideTheText)
{
    for (const ContainsCase& c : kContainsCases)
        EXPECT_EQ(api().containsString(c.text, c.part), c.contained) << '"' << c.text << "\" \"" << c.part << '"';
}

struct BoundaryCase {
    const char* text;
    size_t limit;
    size_t boundary;
};

// Each limit cuts at the last character start at or before it. In "Caf\xC3\xA9", a limit of 4
// falls inside the two-byte character that starts at 3, so the cut is 3.
const BoundaryCase kBoundaryCases[] = {
    {"abc", 2, 2},
    {"abc", 9, 3},                      // a limit past the end is the whole text
    {"Caf\xC3\xA9", 4, 3},               // inside a two-byte character: before it
    {"Caf\xC3\xA9", 5, 5},               // right after it
    {"\xE6\x97\xA5x", 2, 0},              // inside a three-byte character that starts the text
    {"\xE6\x97\xA5x", 3, 3},
    {"\xF0\x9F\x98\x80", 3, 0},            // inside a four-byte character
    {"\xA9\xA9\xA9", 2, 0},               // stray continuation bytes only: nothing can be kept whole
    {"", 5, 0},
};

TEST_F(TextHelpersTest, ACutNeverSplitsAUtf8Character)
{
    for (const BoundaryCase& c : kBoundaryCases)
        EXPECT_EQ(foundation::characterBoundary(c.text, c.limit), c.boundary) << '"' << c.text << "\" at " << c.limit;
}

struct StoryCharactersCase {
    const char* text;
    std::u16string characters;
};

// Valid UTF-8 becomes UTF-16, with characters past the basic plane split into surrogate pairs. In
// the invalid texts, each byte becomes the UTF-16 unit of the same value.
const StoryCharactersCase kStoryCharactersCases[] = {
    {"Plain", u"Plain"},
    {"\xC3\x89preuve \xE2\x84\x96 5 \xE2\x80\x94 caf\xC3\xA9", u"Épreuve № 5 — café"},
    {"\xF0\x9F\x98\x80!", u"\U0001F600!"},      // past the basic plane: two surrogates
    {"caf\xE9", u"caf\u00E9"},                  // an 8-bit text of before: each byte its own character
    {"\xE2\x84", u"\u00E2\u0084"},              // a character cut short
    {"\xC0\xAF", u"\u00C0\u00AF"},              // an overlong form of '/'
    {"\xED\xA0\x80", u"\u00ED\u00A0\u0080"},    // a surrogate written as a character
    {"\xF4\x90\x80\x80", u"\u00F4\u0090\u0080\u0080"},  // past U+10FFFF
    {"", u""},
};

TEST_F(TextHelpersTest, StoryCharactersReadUtf8AndKeepEveryOtherByte)
{
    for (const StoryCharactersCase& c : kStoryCharactersCases)
        EXPECT_EQ(foundation::storyCharacters(c.text), c.characters) << '"' << c.text << '"';
}

TEST_F(TextHelpersTest, ReadVersionTextCopiesExactlyEightBytes)
{
    auto buffer = untouchedBuffer(12);
    inProbe([&] { api().readVersionText(buffer.data()); });
    // Exactly 8 bytes are copied with no terminator, so byte 8 keeps its fill.
    EXPECT_EQ(std::string(buffer.data(), 8), "9.1.2b7 ");
    EXPECT_EQ(buffer[8], kUntouched);
}

TEST_F(TextHelpersTest, ReadVersionTextStopsAtTheEndOfAShortResource)
{
    // This probe's version resource is shorter, so the copy stops after its 2 bytes.
    const probe::ProbeApi* shortProbe = loadShortProbe();
    ASSERT_NE(shortProbe, nullptr);
    auto buffer = untouchedBuffer(12);
    inProbe([&] { shortProbe->readVersionText(buffer.data()); }, probe::kShortRunMessage);
    EXPECT_EQ(std::string(buffer.data(), 2), "2.");
    EXPECT_EQ(buffer[2], kUntouched);
}

TEST_F(TextHelpersTest, WarningBoxShowsTheMakersTitleAndPutsTheCursorBack)
{
    api().setCursorKind(-1); // a long run shows the watch
    api().warningBox("Sorry, problems loading settings!");
    api().setCursorKind(0);
    api().warningBox("First, select some text.");

    ASSERT_EQ(host().messageBoxes().size(), 2u);
    EXPECT_EQ(host().messageBoxes()[0].text, "Sorry, problems loading settings!");
    EXPECT_EQ(host().messageBoxes()[0].caption, "VORNE");
    EXPECT_EQ(host().messageBoxes()[0].style, MB_ICONWARNING);
    // Each box sets cursor kind 0 and then puts back the kind in force before it. The first box
    // records 0 and then -1 after the -1 set earlier, and the second records 0 and 0 after the 0
    // set.
    EXPECT_EQ(host().cursorKinds(), (std::vector<int32_t>{-1, 0, -1, 0, 0, 0}));
}

} // namespace
} // namespace foundation_test
