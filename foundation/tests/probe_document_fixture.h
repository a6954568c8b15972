// A host with the foundation's probe loaded and a one-page document current: for the toolkit's helpers
// that read and change a document through the host.
#pragma once

#include <gtest/gtest.h>

#include "foundation/tests/modules/probe/probe_api.h"
#include "testing/probe_host.h"

namespace foundation_test {

class ProbeDocumentTest : public xt_testing::ProbeHostTest {
protected:
    ProbeDocumentTest() : ProbeHostTest(FOUNDATION_PROBE_PATH) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProbeHostTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(startHost());
        ASSERT_NO_FATAL_FAILURE(resolveTable(probe::kProbeSymbol, m_api));
        newDocument(1);
    }

    const probe::ProbeApi* m_api = nullptr;
};

} // namespace foundation_test
