// The host's page count and page names for the page list reader.
#include "page_range/host_pages.h"

#include <algorithm>

#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/page_records.h"

namespace page_range {

std::string hostPageName(xt::DocumentRef layout, int sequence)
{
    if (sequence < 1)
        return {};
    // Page names are asked for by page index, which counts the master pages first.
    int16_t offset = 0;
    xt::calls::GetPageIndexOffset(layout, &offset);
    xt::TextObject name = nullptr;
    if (xt::calls::PageOp4223(layout, sequence + offset, &name) != 0 || !name)
        return std::to_string(sequence);
    std::string text = foundation::takeText(name);
    return text.empty() ? std::to_string(sequence) : text;
}

int HostPages::pageCount() const
{
    if (m_countFrom == PageCountFrom::SectionCount) {
        int16_t count = 0;
        if (xt::calls::PageOp871(m_layout, 0, &count) != 0)
            return 0;
        return std::max<int>(count, 0);
    }
    xt::PageInfo info{};
    if (xt::calls::GetPageInfo(m_layout, &info) != 0)
        return 0;
    return std::max<int>(info.pageCount, 0);
}

} // namespace page_range
