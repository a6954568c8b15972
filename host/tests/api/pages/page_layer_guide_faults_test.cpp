// The fault injector on the page, section, layer and guide operations: each one told to fail answers
// with a failure and leaves the document as it was; the same call then succeeds and changes it.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/host_context.h"
#include "host/model/document_file/document_json.h"
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/guides.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/pages.h"
#include "xtapi/ops/sections.h"
#include "xtapi/ops/spreads.h"
#include "xtapi/ops/text_objects.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

// Fixture built on PagesTest. It adds one box on page index 0, a two-byte handle whose int16 holds
// 1, and a one-character text object "P". These give the fault cases an item, a list and a prefix
// to pass. TearDown disposes of the handle and the text object before the base fixture tears down,
// so each test owns and frees exactly what SetUp made.
class PageLayerGuideFaultsTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        m_box = addBox(layout(), 0, rect(10, 10, 50, 50)).ref();
        m_list = hostOp<xt::op::NewHandle>()(2);
        xt::writeAt(*m_list, int16_t{1});
        m_prefix = hostOp<xt::op::NewTextObject>()("P", 0, 1);
    }

    void TearDown() override
    {
        hostOp<xt::op::DisposeHandle>()(m_list);
        hostOp<xt::op::DisposeTextObject>()(m_prefix);
        PagesTest::TearDown();
    }

    // Serializes project 0 to a JSON string. Comparing two of these strings is how the tests
    // detect whether an operation changed anything in the document.
    std::string saved() { return host::model::documentToJson(host().documents().project(0)).dump(); }

    int32_t m_box = 0;
    xt::Handle m_list = nullptr;
    xt::TextObject m_prefix = nullptr;
};

TEST_F(PageLayerGuideFaultsTest, AFailedCallLeavesTheDocumentAsItWas)
{
    // The two entries differ only in position, 72 versus 90 whole Fixed units. GuideOp2630 is
    // given the second one, so its successful call has something to change.
    const xt::GuideEntry guide{72 * xt::kFixedOne, 0, 0, 0, 0, {}, 0};
    const xt::GuideEntry moved{90 * xt::kFixedOne, 0, 0, 0, 0, {}, 0};
    struct Case {
        const char* operation;
        // Each case returns the raw status of one operation. A nonzero status counts as failure,
        // and 0 as success.
        std::function<int32_t()> call;
    } const cases[] = {
        {"XsqOp4977", [&] { return hostOp<xt::op::XsqOp4977>()(2, 5, 3, m_prefix); }},
        {"SetRulerOrigin", [&] { return hostOp<xt::op::SetRulerOrigin>()(ref(), pt(5), pt(5)); }},
        {"XpgOp949", [&] { return hostOp<xt::op::XpgOp949>()(0); }},
        {"XpgOp951", [&] { return hostOp<xt::op::XpgOp951>()(0); }},
        {"GuideOp3598", [&] { return hostOp<xt::op::GuideOp3598>()(ref(), 5, xt::kGuideVertical, &guide, 0, nullptr); }},
        {"GuideOp2630", [&] { return hostOp<xt::op::GuideOp2630>()(ref(), 1, xt::kGuideVertical, 0, &moved, 0); }},
        {"GuideOp2631", [&] { return hostOp<xt::op::GuideOp2631>()(ref(), 1, xt::kGuideVertical, 0, 0); }},
        {"CreateLayer", [&] {
             int32_t layer = 0;
             return componentOp<xt::component::CreateLayer>()(ref(), "Marks", &layer);
         }},
        {"SetCurrentLayer", [&] { return componentOp<xt::component::SetCurrentLayer>()(ref(), 1); }},
        {"SetItemLayer", [&] { return componentOp<xt::component::SetItemLayer>()(ref(), m_box, 1); }},
        {"XsqOp1307", [&] { return hostOp<xt::op::XsqOp1307>()(ref(), m_box, ref(), 2); }},
        {"DeleteLayerOp", [&] { return componentOp<xt::component::DeleteLayerOp>()(ref(), 1, xt::kDeleteLayerItems); }},
        {"CopyPages", [&] { return componentOp<xt::component::CopyPages>()(ref(), ref(), m_list, 2, 4); }},
    };
    // The cases share one document, so each one runs against the document as the earlier
    // successful calls left it. The snapshot is taken fresh per case for that reason.
    for (const Case& c : cases) {
        const std::string before = saved();
        // Arms the injector for the named operation with count 1. The next check expects the
        // second call to succeed, so the armed fault must be used up by the first call.
        host::context().faults().failNth(c.operation, 1);
        EXPECT_NE(c.call(), 0) << c.operation;
        // The failed call must leave the serialized document exactly equal. The clean call after
        // it must differ, so a case that changes nothing is reported too.
        EXPECT_EQ(saved(), before) << c.operation << " changed the document though it failed";
        EXPECT_EQ(c.call(), 0) << c.operation << " without a fault";
        EXPECT_NE(saved(), before) << c.operation << " changed nothing";
    }
}

// Every out-parameter starts at 7, a value that looks like a real answer. The test then checks
// that a failed query does not leave it behind.
TEST_F(PageLayerGuideFaultsTest, FailedQueriesLeaveNothingACallerCouldTakeForAnAnswer)
{
    struct Case {
        const char* operation;
        std::function<int32_t()> call;
    } const cases[] = {
        {"PageOp871", [&] {
             int16_t count = 7;
             const int32_t status = hostOp<xt::op::PageOp871>()(ref(), 0, &count);
             // Passes the status on only when the call failed and also zeroed the count. A failure
             // that left 7 in place becomes 0, and the loop's EXPECT_NE then reports it.
             return status != 0 && count == 0 ? status : 0;
         }},
        {"DocumentOp864", [&] {
             int32_t item = 7;
             const int32_t status = hostOp<xt::op::DocumentOp864>()(ref(), 0, &item);
             return status != 0 && item == 0 ? status : 0;
         }},
        {"GuideOp2628", [&] {
             int16_t count = 7;
             const int32_t status = hostOp<xt::op::GuideOp2628>()(ref(), 1, 1, 0, &count);
             return status != 0 && count == 0 ? status : 0;
         }},
        {"GetCurrentLayer", [&] {
             int32_t layer = 7;
             // Unlike the other cases, this one returns the status directly without checking that
             // layer was cleared.
             return componentOp<xt::component::GetCurrentLayer>()(ref(), &layer);
         }},
    };
    for (const Case& c : cases) {
        host::context().faults().failNth(c.operation, 1);
        EXPECT_NE(c.call(), 0) << c.operation;
    }
}

} // namespace
} // namespace host_tests
