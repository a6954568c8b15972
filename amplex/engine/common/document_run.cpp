// The run state that the scale commands hand the document engines.
#include "amplex/engine/common/document_run.h"

#include "amplex/undo/undo_list.h"

namespace amplex {

void DocumentRun::setDocumentRef(xt::DocumentRef ref)
{
    m_documentRef = ref;
    setUndoLayout(ref);
}

DocumentRun& documentRun()
{
    static DocumentRun run;
    return run;
}

} // namespace amplex
