// A host with Rulora's probe loaded, for the tests that go through the host: documents built in a few
// lines, and what a user sees of the guides, labels and baseline grid read back from the document.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstring>

#include "host/host_context.h"
#include "host/model/data_blocks.h"
#include "host/model/guides/guide_list_export.h"
#include "win32/standin.h"
#include "xtapi/messages.h"
#include "host/ui/user/chooser_user.h"
#include "host/ui/user/message_boxes.h"
#include "host/model/guides.h"
#include "host/model/spread_layout.h"
#include "host/model/text/story.h"
#include "host/model/text/text_boxes.h"
#include "rulora/tests/probe/probe_api.h"
#include "testing/probe_host.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace rulora::testing {

using host::model::testdoc::pt;
using host::model::testdoc::rect;

inline constexpr xt::FourLetterCode kLabelBlock = 0x47475244;

/// A guide as a user sees it: where it stands (points, spread coordinates), its colour and lock.
struct SeenGuide {
    double position;
    xt::FourLetterCode colour;
    bool locked;
    bool operator==(const SeenGuide&) const = default;
};

class RuloraHostTest : public xt_testing::ProbeHostTest {
protected:
    RuloraHostTest() : ProbeHostTest(XT_PROBE_FILE) {}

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

    GridSettings& settings() { return *m_probe->settings(); }

    /// The guides of page `page` (a number as the window counts it), one list and kind.
    std::vector<SeenGuide> guides(int32_t page, host::model::GuideKind kind, int32_t set = xt::kGuidePageSet)
    {
        std::vector<SeenGuide> seen;
        const auto key = host::model::guideListOf(layout(), page, set);
        if (!key)
            return seen;
        for (const host::model::Guide& guide : layout().guides().guides(*key, kind))
            seen.push_back({guide.position() / 65536.0, guide.colour(), guide.isLocked()});
        return seen;
    }

    std::vector<double> positions(int32_t page, host::model::GuideKind kind, int32_t set = xt::kGuidePageSet)
    {
        std::vector<double> at;
        for (const SeenGuide& guide : guides(page, kind, set))
            at.push_back(guide.position);
        return at;
    }

    std::vector<double> rows(int32_t page) { return positions(page, host::model::GuideKind::Horizontal); }
    std::vector<double> columns(int32_t page) { return positions(page, host::model::GuideKind::Vertical); }

    void addGuide(int32_t page, host::model::GuideKind kind, double position, uint16_t flags = 0,
        xt::FourLetterCode colour = 0, int32_t set = xt::kGuidePageSet)
    {
        const auto key = host::model::guideListOf(layout(), page, set);
        ASSERT_TRUE(key);
        xt::GuideEntry entry{};
        entry.position = pt(position);
        entry.colour = colour;
        entry.flags = flags;
        layout().guides().add(*key, kind, entry);
    }

    /// The items of a page (from 1) that carry the measurement label's block.
    std::vector<int32_t> labelsOn(int32_t page)
    {
        std::vector<int32_t> labels;
        for (const int32_t item : items().onPage(layout().page(static_cast<size_t>(page - 1)).ref())) {
            const host::model::DataBlockHolder* holder = layout().dataBlocks().holder(host::model::HolderKind::Box, item);
            if (holder && holder->has(kLabelBlock))
                labels.push_back(item);
        }
        return labels;
    }

    /// A text box's story as text, "\r" for each paragraph end.
    std::string textOf(int32_t box)
    {
        std::string out;
        for (const char16_t c : host::model::storyOfTextBox(layout(), box)->text())
            out += c < 128 ? static_cast<char>(c) : '?';
        return out;
    }

    /// The grid generator on pages `from`..`to` of the current document with the working settings.
    GridOutcome runGrid(int32_t from, int32_t to)
    {
        m_probe->readRunContext();
        settings().FromPage = from;
        settings().ToPage = to;
        return m_probe->runGrid();
    }

    /// The file the next file chooser takes.
    void answerFile(const std::string& path)
    {
        host::ui::ChooserAnswer answer;
        answer.kind = host::ui::ChooserKind::File;
        answer.shown = path;
        answer.value = path;
        m_host->windows().chooserUser().queue(answer);
    }

    /// The user acts on guide `index` of a kind on page `page`, as the host sends it: its list and index.
    void guideEvent(int32_t page, host::model::GuideKind kind, int32_t index)
    {
        const auto key = host::model::guideListOf(layout(), page, xt::kGuidePageSet);
        ASSERT_TRUE(key);
        const std::vector<uint8_t> bytes = host::model::exportedGuideList(layout().guides(), *key);
        xt::Handle list = win32::newHandle(static_cast<int32_t>(bytes.size()));
        ASSERT_NE(list, nullptr);
        std::memcpy(*list, bytes.data(), bytes.size());
        const auto header = xt::readAt<xt::GuideListHeader>(bytes.data());
        xt::GuideEventBlock block{};
        block.index = kind == host::model::GuideKind::Horizontal ? header.verticalCount + index : index;
        block.list = list;
        m_host->sendMessage(xt::GuideEventMessage, &block);
        win32::disposeHandle(list);
    }

    /// The waiting print job ends: printed (the plug-ins then hear that printing ended) or cancelled.
    void finishPrint(bool printed)
    {
        m_host->context().printer().finish();
        if (printed)
            m_host->sendMessage(xt::RulesPrintedMessage);
    }

    bool printing() { return m_host->context().printer().busy(); }

    const probe::ProbeApi* m_probe = nullptr;
};

} // namespace rulora::testing
