// The current document as Rulora's runs take it: with none open, no document, and the id -1 that
// stands for none is not handed on to the host.
#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace current_document_test {

class CurrentDocumentTest : public RuloraHostTest {};

TEST_F(CurrentDocumentTest, WithNoDocumentOpenThereIsNoReferenceAndTheHostIsNotAskedForOne)
{
    xt::DocumentRef ref = -1;
    bool failed = true;
    const int32_t asked = m_host->faults().callCount("GetDocumentRef");
    m_probe->documentRef(&ref, &failed);
    EXPECT_EQ(ref, 0);
    EXPECT_FALSE(failed);
    EXPECT_EQ(m_host->faults().callCount("GetDocumentRef"), asked) << "no reference is asked for the id -1 of no document";
    newDocument(1);
    m_probe->documentRef(&ref, &failed);
    EXPECT_EQ(ref, layout().ref());
    EXPECT_FALSE(failed);
}

} // namespace current_document_test
} // namespace rulora::testing
