// Page set-up for a document scale: read, scale the margins, and apply a new page size through
// the host's page set-up records.
#include "amplex/engine/document/page_setup_scale.h"

#include <iterator>

#include "amplex/engine/common/document_run.h"
#include "amplex/settings/settings.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/projects.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/host_failures.h"
#include "xtapi/page_records.h"

namespace amplex {
namespace {

// Width then height in Fixed, in the order of FitToChoice counted from 1; paperSizeOf reads entry
// choice - 1.
constexpr PaperSize kPaperSizes[] = {
    {0x2640000, 0x3180000}, // "US Letter"
    {0x2640000, 0x3F00000}, // "US Legal"
    {0x2534BC6, 0x349E560}, // "A4 Letter"
    {0x1F2E353, 0x2C4B22D}, // "B5 Letter"
    {0x3180000, 0x4C80000}, // "Tabloid"
    {0x2AC0000, 0x1290000}, // "#10 Envelope", landscape
};

/// Hands the document a set-up of the given page size with the plan's scaled margins, columns and gutter.
void applyPageSize(const PageSetupPlan& plan, Fixed width, Fixed height)
{
    const xt::DocumentRef ref = documentRun().documentRef();
    xt::TextObject name = nullptr;
    // The set-up name is fetched so XpkOp3146 can apply the new set-up under it; it is disposed
    // afterwards whether a set-up was built or not.
    xt::calls::XpkOp3141(ref, &name, nullptr);
    void* setup = nullptr;
    // Height comes before width here, the reverse of applyPageSize's own parameters.
    xt::calls::XpkOp5070(height, width, plan.margins, plan.facing, plan.columns, plan.gutter, 0,
        plan.pageCount, 0, &setup);
    // Without a set-up object nothing is applied; the name is still disposed and the document
    // still refreshed.
    if (setup) {
        int32_t out = 0;
        xt::calls::XpkOp3146(ref, name, xt::kPageSetupDocument, setup, &out);
        xt::calls::XpkOp3183(setup);
    }
    if (name)
        xt::calls::DisposeTextObject(name);
    xt::calls::DocumentOp459(ref, 1);
    Fixed widest = 0;
    Fixed tallest = 0;
    xt::calls::XdnOp521(ref, &widest);
    xt::calls::XdnOp523(ref, &tallest);
}

// Only growth applies: a factor above one multiplies the extent, one or less keeps it. 612 pt at
// 1.5 gives 918; at 0.5 it stays 612, so this step never shrinks a page.
Fixed larger(Fixed extent, Fixed factor)
{
    return factor > xt::kFixedOne ? xt::calls::FixedMultiply(extent, factor) : extent;
}

} // namespace

PageSetupPlan readPageSetup()
{
    const xt::DocumentRef ref = documentRun().documentRef();
    const ScaleSettings& settings = currentSettings();
    PageSetupPlan plan;
    Fixed* m = plan.margins;
    // ScaleDocument checks its failure watch right after this read and leaves the document
    // unchanged when a reported call failed.
    foundation::reportHostResult(xt::calls::XdgOp512(ref, &m[0], &m[1], &m[2], &m[3]));
    foundation::reportHostResult(xt::calls::XdgOp510(ref, &plan.columns));
    xt::PageInfo info{};
    xt::calls::GetPageInfo(ref, &info);
    // Page count, width, height and gutter are read without reporting, so a failure there does not
    // stop the scale.
    plan.pageCount = info.pageCount;
    xt::calls::XdnOp519(ref, &plan.width);
    xt::calls::XdnOp520(ref, &plan.height);
    xt::calls::XdgOp509(ref, &plan.gutter);
    foundation::reportHostResult(xt::calls::DocumentOp490(ref, &plan.facing));
    xt::calls::ToolboxOp2844(xt::calls::GetDocumentValue464());
    // Top and bottom lie along the vertical axis, left and right along the horizontal one.
    for (int i = 0; i < 4; ++i)
        m[i] = xt::calls::FixedMultiply(m[i], i < 2 ? settings.VerticalFactor : settings.HorizontalFactor);
    // The gutter scales only with ScaleAnchoredBoxes, and only horizontally; the column count
    // never changes.
    if (settings.ScaleAnchoredBoxes != 0)
        plan.gutter = xt::calls::FixedMultiply(plan.gutter, settings.HorizontalFactor);
    return plan;
}

// Runs before the items scale: either factor above one, with ScaleDocumentSize on, grows each axis
// by its own factor alone. Factors 1.5 and 0.8 on 612 x 792 give 918 x 792; the height shrinks
// later in reducePages.
void enlargePages(const PageSetupPlan& plan)
{
    const ScaleSettings& settings = currentSettings();
    const bool grows = settings.HorizontalFactor > xt::kFixedOne || settings.VerticalFactor > xt::kFixedOne;
    if (!grows || settings.ScaleDocumentSize == 0)
        return;
    applyPageSize(plan, larger(plan.width, settings.HorizontalFactor), larger(plan.height, settings.VerticalFactor));
}

void reducePages(const PageSetupPlan& plan)
{
    const ScaleSettings& settings = currentSettings();
    if (settings.ScaleDocumentSize == 0)
        return;
    // The full scaled size on both axes: 612 x 792 at 1.5 and 0.8 gives 918 x 633.6.
    PaperSize size{xt::calls::FixedMultiply(plan.width, settings.HorizontalFactor),
        xt::calls::FixedMultiply(plan.height, settings.VerticalFactor)};
    const DocumentRun& run = documentRun();
    // With "Fit to" on a paper size the chosen paper replaces the computed size; an out-of-range
    // choice keeps the computed one, as paperSizeOf leaves it untouched.
    if (run.fitToOn() && run.paperSizeFit())
        paperSizeOf(settings.FitToChoice, size);
    const bool shrinks = settings.HorizontalFactor < xt::kFixedOne || settings.VerticalFactor < xt::kFixedOne;
    // Applied only when a factor is below one, so a purely growing scale keeps the size
    // enlargePages set.
    if (shrinks)
        applyPageSize(plan, size.width, size.height);
}

void writeScaledMargins(const PageSetupPlan& plan)
{
    const Fixed* m = plan.margins;
    // Writes the margins in the order XdgOp512 read them, already scaled in readPageSetup.
    foundation::reportHostResult(xt::calls::XpgOp2573(documentRun().documentRef(), m[0], m[1], m[2], m[3]));
}

bool paperSizeOf(int16_t choice, PaperSize& size)
{
    // Choices count from 1: 0, negatives and values past the table return false and leave `size`
    // as it was.
    if (choice < 1 || choice > static_cast<int16_t>(std::size(kPaperSizes)))
        return false;
    size = kPaperSizes[choice - 1];
    return true;
}

} // namespace amplex
