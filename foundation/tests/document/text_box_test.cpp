// What the foundation tells a plug-in of its items and their text: the kind of an item, the story a
// text box shows and where its part of a linked story begins, and host texts as strings.
#include <gtest/gtest.h>

#include <string>

#include "foundation/document/text_box.h"
#include "foundation/tests/probe_document_fixture.h"
#include "foundation/text/text_helpers.h"
#include "host/host_context.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace foundation_test {
namespace {

using foundation::BoxKind;
using namespace host::model::testdoc;

class TextBoxTest : public ProbeDocumentTest {
protected:
    // The raw kind from m_api is cast to BoxKind, so the cases can be written as enum values.
    BoxKind kindOf(int32_t box) const { return static_cast<BoxKind>(m_api->boxKind(box)); }

    // The fields start as given false, offset -1 and nothing noted, so a call that writes nothing
    // shows as such.
    struct Offset {
        bool given = false;
        int32_t offset = -1;
        bool failureNoted = false;
    };
    Offset firstOffsetOf(int32_t box) const
    {
        Offset result;
        result.given = m_api->firstOffsetOf(box, &result.offset, &result.failureNoted);
        return result;
    }

    // A null `chars` gives no text object, and `out` starts as "stale", so a result of "" shows
    // that textString wrote the empty string itself.
    std::string textString(const char* chars, size_t limit, bool take = false)
    {
        xt::TextObject text = chars ? m_api->newTextObject(chars, static_cast<int32_t>(std::string(chars).size())) : nullptr;
        std::string out = "stale";
        m_api->textString(text, limit, take, &out);
        // A taken text is disposed of by textString, so only a text that was read is disposed of
        // here.
        if (text && !take)
            m_api->disposeTextObject(text);
        return out;
    }
};

TEST_F(TextBoxTest, EachItemHasItsKind)
{
    const int32_t text = addTextBox(layout(), 0, rect(0, 0, 50, 100)).ref();
    const int32_t picture = addPictureBox(layout(), 0, rect(60, 0, 110, 100)).ref();
    const int32_t plain = addBox(layout(), 0, rect(120, 0, 170, 100)).ref();
    const int32_t a = addBox(layout(), 0, rect(180, 0, 200, 20)).ref();
    const int32_t b = addBox(layout(), 0, rect(180, 30, 200, 50)).ref();
    // Groups two plain boxes, so the group is told apart from its members, whose kind is Other.
    const int32_t group = addGroup(layout(), {a, b}).ref();
    // Selecting two items makes the host give one item that stands for them both.
    const int32_t selection = host::model::testdoc::select(layout(), {text, picture});
    const struct {
        int32_t item;
        BoxKind kind;
    } cases[] = {
        {text, BoxKind::Text},
        {picture, BoxKind::Other},
        {plain, BoxKind::Other},
        {group, BoxKind::Group},
        {selection, BoxKind::Selection}, // the stand-in for several selected items is no group of the user's
        {9999, BoxKind::Other},          // an item the host does not know
        {0, BoxKind::Other},             // no item, although the host reads 0 as the current one
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindOf(c.item), c.kind) << "item " << c.item;
}

TEST_F(TextBoxTest, OnlyATextBoxShowsAStory)
{
    const int32_t text = addTextBox(layout(), 0, rect(0, 0, 50, 100)).ref();
    setText(layout(), text, "Hello");
    const int32_t picture = addPictureBox(layout(), 0, rect(60, 0, 110, 100)).ref();
    // Makes the text box current, so that the check of 0 below shows 0 is not read as the current
    // box.
    select({text});

    int32_t story = 0;
    int32_t length = 0;
    ASSERT_TRUE(m_api->boxText(text, &story, &length));
    EXPECT_NE(story, 0);
    // 5 is the length of "Hello".
    EXPECT_EQ(length, 5);
    EXPECT_FALSE(m_api->boxText(picture, &story, &length));
    EXPECT_FALSE(m_api->boxText(0, &story, &length)) << "0 is no box, even with a text box current";
    EXPECT_FALSE(m_api->boxText(9999, &story, &length));
}

TEST_F(TextBoxTest, EachBoxOfAChainBeginsWhereThePreviousOneEnds)
{
    // The boxes are narrow, so the twelve words set below cannot all fit in the first one.
    const int32_t first = addTextBox(layout(), 0, rect(0, 0, 30, 60)).ref();
    const int32_t second = addTextBox(layout(), 0, rect(40, 0, 70, 60)).ref();
    const int32_t third = addTextBox(layout(), 0, rect(80, 0, 110, 60)).ref();
    ASSERT_TRUE(linkChain(layout(), {first, second, third}));
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    // The text is set through the first box, which holds the start of the linked story.
    setText(layout(), first, words);

    // The first box of a chain begins at the story's start.
    EXPECT_EQ(firstOffsetOf(first).offset, 0);
    const Offset inSecond = firstOffsetOf(second);
    ASSERT_TRUE(inSecond.given);
    EXPECT_GT(inSecond.offset, 0) << "the first box shows part of the text";
    EXPECT_LT(inSecond.offset, static_cast<int32_t>(words.size())) << "the text runs on into the second box";
    EXPECT_FALSE(inSecond.failureNoted);
}

TEST_F(TextBoxTest, AnOffsetTheHostDoesNotGiveIsNeverGuessed)
{
    const int32_t first = addTextBox(layout(), 0, rect(0, 0, 30, 60)).ref();
    const int32_t second = addTextBox(layout(), 0, rect(40, 0, 70, 60)).ref();
    ASSERT_TRUE(linkChain(layout(), {first, second}));
    setText(layout(), first, "one two three four five six seven eight nine ten eleven twelve");

    // Each operation fails on its first call only, so the first question must come back unanswered
    // and noted, and the repeat question, with no fault left, is answered.
    for (const char* operation : {"NewHandle", "CopyTextToHandle2828"}) {
        m_host->faults().failNth(operation, 1);
        const Offset failed = firstOffsetOf(second);
        EXPECT_FALSE(failed.given) << operation << " failed: 0 would be the story's start, the first box's text";
        EXPECT_TRUE(failed.failureNoted) << operation;
        EXPECT_TRUE(firstOffsetOf(second).given) << "the next question is answered again";
    }
}

TEST_F(TextBoxTest, AHostTextReadsAsAString)
{
    const struct {
        const char* chars;
        size_t limit;
        const char* expected;
    } cases[] = {
        {"Section 2", foundation::kWholeText, "Section 2"},
        {"1-500", 3, "1-5"},       // cut to the field's length
        {"1-500", 5, "1-500"},     // exactly the limit
        {"", foundation::kWholeText, ""},
        {nullptr, foundation::kWholeText, ""},
        {"abc", 0, ""},
    };
    // Each case runs twice, reading the text and then taking it, and both ways must give the same
    // string.
    for (const auto& c : cases) {
        EXPECT_EQ(textString(c.chars, c.limit), c.expected) << (c.chars ? c.chars : "(null)") << " / " << c.limit;
        EXPECT_EQ(textString(c.chars, c.limit, true), c.expected) << "taken: " << (c.chars ? c.chars : "(null)");
    }
    // Checked once after all twelve calls, so none of them, null text and zero limit included,
    // filed a report.
    EXPECT_TRUE(m_host->errorReports().empty()) << "an empty text is no error to report";
}

TEST_F(TextBoxTest, ATakenTextIsDisposedOfAndAReadOneIsNot)
{
    xt::TextObject read = m_api->newTextObject("kept", 4);
    xt::TextObject taken = m_api->newTextObject("gone", 4);
    std::string out;
    m_api->textString(read, foundation::kWholeText, false, &out);
    m_api->textString(taken, foundation::kWholeText, true, &out);
    // Whether the host context can still find a text object shows whether it was disposed of.
    EXPECT_NE(m_host->context().texts().find(read), nullptr);
    EXPECT_EQ(m_host->context().texts().find(taken), nullptr);
    // The text that was only read still belongs to the test and is disposed of here.
    m_api->disposeTextObject(read);
}

} // namespace
} // namespace foundation_test
