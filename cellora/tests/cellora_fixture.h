// A host with Cellora's probe loaded and a one-page document, for the tests that go through the host: a
// text box holding delimited text is made current with its text selected, and the story is read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cellora/tests/probe/probe_api.h"
#include "host/model/text/story.h"
#include "host/model/text/text_boxes.h"
#include "testing/probe_host.h"
#include "testing/temporary_folder.h"
#include "testing/test_document.h"
#include "testing/test_text.h"
#include "xtapi/tools.h"

namespace cellora::testing {

using host::model::testdoc::pt;
using host::model::testdoc::rect;

inline constexpr char kMenuItem[] = "VORNE > Cellora...";

class CelloraHostTest : public xt_testing::ProbeHostTest {
protected:
    CelloraHostTest() : ProbeHostTest(XT_PROBE_FILE) {}

    void SetUp() override
    {
        ProbeHostTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(start());
    }

    /// A new host on the same system folder, its session started (menus built, "Default.prf" read).
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(startHost());
        ASSERT_NO_FATAL_FAILURE(resolveTable(probe::kProbeSymbol, m_probe));
        m_host->startSession();
    }

    /// A text box holding `text` ("\r" ends a row), current, with the content tool and its whole text selected.
    int32_t textBox(const char* text) { return textBox(std::string_view(text), rect(36, 36, 300, 436)); }
    int32_t textBox(std::string_view text, xt::FixedRect bounds)
    {
        if (!m_layout)
            newDocument(1);
        m_box = host::model::testdoc::addTextBox(layout(), 0, bounds).ref();
        host::model::testdoc::setText(layout(), m_box, text);
        select({m_box});
        items().selection().setTool(xt::kContentTool);
        story().select(0, story().length());
        return m_box;
    }

    /// The same for text beyond ASCII.
    int32_t textBox(std::u16string_view text, xt::FixedRect bounds = rect(36, 36, 300, 436))
    {
        textBox(std::string_view(), bounds);
        story().insert(0, text);
        story().select(0, story().length());
        return m_box;
    }

    host::model::Story& story() { return *host::model::storyOfTextBox(layout(), m_box); }

    /// The story's paragraphs, each without its paragraph end.
    std::vector<std::u16string> paragraphs()
    {
        std::vector<std::u16string> found;
        std::u16string current;
        for (const char16_t c : story().text()) {
            if (c == 13) {
                found.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.empty())
            found.push_back(current);
        return found;
    }

    /// The story's text with TAB as "|" and row ends as "/".
    std::string shownText()
    {
        std::string out;
        for (const char16_t c : story().text()) {
            if (c == 9)
                out += '|';
            else if (c == 13)
                out += '/';
            else if (c < 32 || c > 126)
                out += '?';
            else
                out += static_cast<char>(c);
        }
        return out;
    }

    TableSettings& settings() { return *m_probe->settings(); }

    /// The text box made last (a new table's), wherever a group holds it.
    int32_t newestTextBox()
    {
        int32_t newest = 0;
        for (const int32_t ref : items().stackingOrder()) {
            if (host::model::isTextItem(layout(), ref) && items().table(items().find(ref)->parent()) == nullptr)
                newest = ref;
        }
        return newest;
    }

    /// The items of `kind` with this shape, back to front.
    std::vector<const host::model::Item*> itemsOf(xt::BoxKind kind, uint8_t shape)
    {
        std::vector<const host::model::Item*> found;
        for (const int32_t ref : items().stackingOrder()) {
            const host::model::Item* item = items().find(ref);
            if (item->kind() == kind && item->shape() == shape)
                found.push_back(item);
        }
        return found;
    }

    const probe::ProbeApi* m_probe = nullptr;
    int32_t m_box = 0;
};

} // namespace cellora::testing
