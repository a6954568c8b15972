// The Mockum fixture's steps.
#include "mockum/tests/mockum_fixture.h"

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/items/item_store.h"

namespace mockum::testing {

// Starts the base fixture, then the host, then a session, and opens a two-page document, in that
// order, so every test begins with a layout that the helpers below work on.
void MockumTest::SetUp()
{
    ProbeHostTest::SetUp();
    startHost();
    m_host->startSession();
    newDocument(2);
}

int32_t MockumTest::textBox(size_t page, const xt::FixedRect& bounds, std::string_view text)
{
    const int32_t box = host::model::testdoc::addTextBox(layout(), page, bounds).ref();
    host::model::testdoc::setTextFrame(layout(), box, pt(1));
    host::model::testdoc::setType(layout(), box, host::model::kMonoFont, pt(10));
    // An empty text leaves the box empty, as a box that a chain's text flows into must be.
    if (!text.empty())
        host::model::testdoc::setText(layout(), box, text);
    return box;
}

host::model::Story& MockumTest::storyOf(int32_t box)
{
    // The box must show a story of the current layout.
    return *layout().stories().storyOfBox(box);
}

std::string MockumTest::textOf(int32_t box)
{
    const std::u16string& text = storyOf(box).text();
    // Each UTF-16 unit becomes one char, so ASCII test texts compare directly with string
    // literals.
    return std::string(text.begin(), text.end());
}

void MockumTest::useTool(int32_t tool)
{
    items().selection().setTool(tool);
}

void MockumTest::selectText(int32_t box, int32_t start, int32_t end)
{
    select({box});
    storyOf(box).select(start, end);
}

bool MockumTest::choose(std::string_view label)
{
    // Returns false when the item is disabled.
    return m_host->chooseMenuItem("VORNE > " + std::string(label));
}

std::string MockumTest::saved()
{
    // The whole project is written out as JSON, so equal strings show that the document came back
    // exactly.
    return host::model::documentToJson(*m_host->documents().projectOf(layout())).dump(1);
}

} // namespace mockum::testing
