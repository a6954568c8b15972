// The host's page count and page names for the page range reader.
#include "threadix/engine/page_list.h"

#include <algorithm>

namespace threadix {

page_range::HostPages hostPages(xt::DocumentRef document)
{
    return page_range::HostPages(document, page_range::PageCountFrom::SectionCount);
}

std::variant<std::vector<int>, std::string> pagesToRun(const std::string& text, bool bySectionNumber,
    bool unlinking, xt::DocumentRef document)
{
    const page_range::HostPages pages = hostPages(document);
    auto parsed = page_range::parsePageRange(text,
        bySectionNumber ? page_range::Numbering::Section : page_range::Numbering::Sequence, pages);
    if (auto* refusal = std::get_if<page_range::Refusal>(&parsed))
        return refusal->message;
    std::vector<int> list = std::move(std::get<page_range::PageNumbers>(parsed));
    if (unlinking)
        std::reverse(list.begin(), list.end());
    return list;
}

} // namespace threadix
