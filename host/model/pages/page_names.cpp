// Page names from sections, and pages found by name.
#include "host/model/pages/page_names.h"

#include "win32/case_fold.h"

namespace host::model {
// Walks back from `pageIndex` to page 0 for the nearest page that starts a section, and counts on
// from that section's start. A section starting at page 3 with start 10 gives page 5 the number 10
// + (5 - 3) = 12. Counting `i` down from `pageIndex + 1` visits page 0 without the unsigned index
// wrapping.
PageNumbering numberingOf(const Layout& layout, size_t pageIndex)
{
    for (size_t i = pageIndex + 1; i-- > 0;) {
        if (const SectionStart* start = layout.sections().at(layout.page(i).ref()))
            return {i, *start, start->start + static_cast<int32_t>(pageIndex - i)};
    }
    // No section start on or before the page: default section, numbered from its position, so
    // index 4 is page 5.
    return {0, SectionStart{}, static_cast<int32_t>(pageIndex + 1)};
}

std::string pageName(const Layout& layout, size_t pageIndex)
{
    const PageNumbering numbering = numberingOf(layout, pageIndex);
    return numbering.section.prefix + formatPageNumber(numbering.number, numbering.section.format);
}

std::string masterName(const Layout& layout, size_t masterIndex)
{
    // Master pages are grouped by spread, so with two pages per spread master index 3 is in spread
    // 1, formatted as number 2 in upper letters.
    const size_t spread = masterIndex / layout.masters().pagesPerSpread();
    return formatPageNumber(static_cast<int32_t>(spread + 1), NumberFormat::UpperLetters) + "-Master";
}

std::optional<size_t> pageNamed(const Layout& layout, std::string_view name)
{
    // An exact name wins at once; a case-insensitive match counts only when exactly one page
    // matches that way, so two loose matches give nullopt.
    std::optional<size_t> loose;
    size_t looseCount = 0;
    for (size_t i = 0; i < layout.pageCount(); ++i) {
        const std::string own = pageName(layout, i);
        if (own == name)
            return i;
        // The post-increment keeps the first loose match while still counting every later one.
        if (win32::sameIgnoringCase(own, name) && looseCount++ == 0)
            loose = i;
    }
    return looseCount == 1 ? loose : std::nullopt;
}

} // namespace host::model
