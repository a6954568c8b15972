// A session that draws a sheet of lines made the way the mark-making plug-ins make them (NewBoxRecord,
// the record filled, InsertBox): every line style with every pair of arrowheads, straight and orthogonal,
// a filled circle and a label turned a quarter, and the picture checked as a person would look at it.
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "host/app/script/script_parser.h"
#include "host/app/program/script_runner.h"
#include "host/host.h"
#include "host/host_context.h"
#include "testing/temporary_folder.h"
#include "testing/test_document.h"
#include "testing/test_text.h"
#include "xtapi/box_record.h"
#include "xtapi/operations.h"

namespace host::app {
namespace {

using model::testdoc::pt;
using model::testdoc::rect;

template <class Op>
auto lineSheetOp()
{
    return reinterpret_cast<typename Op::Signature*>(host::context().tables().entryOf(Op::number));
}

size_t count(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

class LineSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        HostOptions options;
        options.systemDirectory = m_folder.path() / "system";
        m_host = std::make_unique<Host>(options);
        m_host->startSession();
        ASSERT_EQ(run("new pages 1\n"), ExitStatus::Ok) << m_err.str();
    }

    ExitStatus run(const char* text)
    {
        const ParseResult parsed = parseScript(text);
        EXPECT_TRUE(parsed.script);
        if (!parsed.script)
            return ExitStatus::BadInput;
        ScriptRunner runner(*m_host, m_out, m_err, m_folder.path());
        return runner.run(*parsed.script, "session.txt");
    }

    /// An item from a filled record, as a plug-in makes one; its reference.
    int32_t insert(uint8_t kind, uint8_t shape, const xt::FixedRect& geometry, uint8_t style, int16_t background = xt::kNoColour,
        xt::Fixed angle = 0)
    {
        void* record = nullptr;
        EXPECT_EQ(lineSheetOp<xt::op::NewBoxRecord>()(0, kind, shape, &record), 0);
        auto* fields = static_cast<xt::BoxRecord*>(record);
        fields->geometry.rect = geometry;
        fields->weight = pt(1);
        fields->style = style;
        fields->frameColour = xt::kRegistrationColour;
        fields->frameShade = xt::kFixedOne;
        fields->backgroundColour = background;
        fields->backgroundShade = background == xt::kNoColour ? 0 : xt::kFixedOne;
        fields->angle = angle;
        int32_t item = 0;
        EXPECT_EQ(lineSheetOp<xt::op::InsertBox>()(m_host->currentDocument()->ref(), record, 0, 0, 1, &item), 0);
        lineSheetOp<xt::op::ReleaseBoxRecord>()(record, 1);
        return item;
    }

    std::string fileText(const std::string& name) const
    {
        std::ifstream in(m_folder.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    xt_testing::TemporaryFolder m_folder;
    std::unique_ptr<Host> m_host;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(LineSheet, EveryStyleAndArrowheadIsDrawnAsItWasMade)
{
    // A row per line style, a column per pair of arrowheads: straight lines across, orthogonal ones down.
    const char* const dashes[] = {nullptr, "stroke-dasharray=\"1 2\"", "stroke-dasharray=\"4 2\"", "stroke-dasharray=\"4 2 1 2\"",
        "stroke-dasharray=\"8 3\""};
    for (uint8_t style = 0; style <= xt::kMostLineStyle; ++style) {
        for (uint8_t arrows = 0; arrows < 4; ++arrows) {
            const double top = 40 + style * 60, left = 40 + arrows * 130;
            const auto bits = static_cast<uint8_t>(style << xt::kLineStyleShift | arrows);
            insert(0, xt::shape::kLine, rect(top, left, top + 20, left + 100), bits);
            insert(5, xt::shape::kLineDown, rect(top + 25, left, top + 50, left), bits);
        }
    }
    const int32_t dot = insert(5, xt::shape::kOval, rect(400, 300, 412, 312), 0, xt::kBlackColour);
    const int32_t label = insert(3, xt::shape::kRectangle, rect(400, 100, 420, 160), 0, xt::kNoColour, pt(90));
    model::testdoc::setText(*m_host->currentDocument(), label, "12 cm");

    ASSERT_EQ(run("draw 1 lines.svg\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("[document] drew page 1 as \"lines.svg\"\n"), std::string::npos) << m_out.str();
    const std::string svg = fileText("lines.svg");
    EXPECT_EQ(count(svg, "class=\"line\""), 40u);
    for (uint8_t style = 1; style <= xt::kMostLineStyle; ++style)
        EXPECT_EQ(count(svg, dashes[style]), 8u) << "style " << int(style);
    EXPECT_EQ(count(svg, "stroke-dasharray"), 32u) << "solid lines have no dashes";
    // Per style: no arrowhead, one at the first end, one at the second, one at each: four per pair of lines.
    EXPECT_EQ(count(svg, "class=\"arrowhead\""), 5u * 2u * 4u);
    EXPECT_EQ(count(svg, "<ellipse class=\"box\" data-item=\"" + std::to_string(dot) + "\" cx=\"306\" cy=\"406\" rx=\"6\" ry=\"6\" fill=\"#000000\""), 1u)
        << svg;
    EXPECT_EQ(count(svg, "transform=\"rotate(-90 130 410)\""), 1u) << "the label turns about its centre";
    EXPECT_EQ(count(svg, ">12 cm</text>"), 1u);
}

} // namespace
} // namespace host::app
