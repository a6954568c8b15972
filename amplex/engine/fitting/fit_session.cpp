// The start and the end of a fitting command.
#include "amplex/engine/fitting/fit_session.h"

#include <utility>

#include "amplex/resources/amplex_id.h"
#include "amplex/undo/record_item.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/document/box_record_lease.h"
#include "xtapi/page_records.h"

namespace amplex {
namespace {

// These flags are passed to PageOp859 when the pages added during the fit are removed.
constexpr int32_t kRemovePagesFlags = 0x80;

xt::DocumentRef currentDocumentRef(int16_t& id)
{
    // The id is reset to -1 so that the caller's value is set even when the host does not fill it.
    id = -1;
    xt::calls::GetCurrentDocument(&id);
    return xt::calls::GetDocumentRef(id);
}

int16_t pageCount(xt::DocumentRef document)
{
    xt::PageInfo info{};
    xt::calls::GetPageInfo(document, &info);
    return info.pageCount;
}

} // namespace

std::optional<FitBoxFacts> readFitBoxFacts(int32_t box)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return std::nullopt;
    FitBoxFacts facts;
    facts.shape = record->shape;
    // A box counts as chained when its text runs on or when it has a previous linked box.
    facts.runsOn = (record->content.text.flags & xt::kTextRunsOn) != 0;
    facts.chained = facts.runsOn || xt::calls::GetPreviousLinkedBox(box) != 0;
    facts.columns = record->content.text.columns;
    const std::optional<xt::FixedRect> outline = foundation::outlineRect(*record.get());
    if (facts.columns > 1 && outline && outline->right > outline->left)
        facts.columnWidth = xt::calls::FixedDivide(outline->right - outline->left, facts.columns * xt::kFixedOne);
    return facts;
}

std::optional<FitSession> FitSession::begin(int32_t box)
{
    int16_t id = -1;
    const xt::DocumentRef document = currentDocumentRef(id);
    // The page count is taken before fitting, so that pages added by the text flow can be found
    // afterwards.
    const int16_t pagesBefore = pageCount(document);
    // No session is opened only when both the document test and the box test report nonzero.
    if (xt::calls::DocumentServiceTest(id) != 0 && xt::calls::BoxServiceTest(box) != 0)
        return std::nullopt;
    // The item is recorded before the undo step opens; the destructor closes that step.
    RecordItemForUndo(box, Anchored::No, Replay::No);
    xt::calls::UndoOp2951(0, kAmplexId, kUndoStepKind);
    return FitSession(box, document, pagesBefore);
}

FitSession::FitSession(int32_t box, xt::DocumentRef document, int16_t pagesBefore)
    : m_box(box), m_document(document), m_pagesBefore(pagesBefore), m_open(true)
{
}

// The moved-from session loses m_open, so only one of the two objects closes the undo step and
// restores the selection.
FitSession::FitSession(FitSession&& other) noexcept
    : m_box(other.m_box), m_document(other.m_document), m_pagesBefore(other.m_pagesBefore),
      m_restore(other.m_restore), m_removeAddedPages(other.m_removeAddedPages),
      m_open(std::exchange(other.m_open, false))
{
}

FitSession::~FitSession()
{
    if (!m_open)
        return;
    // Added pages are removed before the undo step is closed.
    if (m_removeAddedPages)
        removeAddedPages();
    xt::calls::UndoOp2952();
    xt::calls::StoryMode1375(1);
    if (m_restore)
        xt::calls::SetTextSelection(m_restore->story, m_restore->start, m_restore->end, 0);
    xt::calls::SetCursorKind(0);
}

void FitSession::removeAddedPages() const
{
    // Example: 4 pages before and 6 after removes pages 5 to 6; no growth means nothing is
    // removed.
    const int16_t pagesAfter = pageCount(m_document);
    if (pagesAfter <= m_pagesBefore)
        return;
    // Every page the flow added goes, not only the last one.
    int16_t id = -1;
    const xt::DocumentRef document = currentDocumentRef(id);
    xt::calls::PageOp859(document, m_pagesBefore + 1, pagesAfter, kRemovePagesFlags);
}

BoxText currentBoxText(int32_t box)
{
    // The box is made current before its text details are read.
    xt::calls::SetCurrentBox(box);
    BoxText text;
    xt::calls::GetBoxTextInfo(box, &text.story, &text.selStart, &text.selEnd, &text.length);
    return text;
}

} // namespace amplex
