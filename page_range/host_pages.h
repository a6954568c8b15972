// A layout's pages as the host counts and names them, for the page list reader inside a plug-in.
#pragma once

#include <string>

#include "page_range/page_range.h"
#include "xtapi/types.h"

namespace page_range {

/// Which host question gives the layout's page count; both answer the same, and each plug-in asks
/// the one it always asked.
enum class PageCountFrom { PageInfo, SectionCount };

/// The name the layout shows for page `sequence` (from 1), section prefix and numbering included; the
/// sequence number itself when the host gives no name.
std::string hostPageName(xt::DocumentRef layout, int sequence);

class HostPages final : public PageDirectory {
public:
    explicit HostPages(xt::DocumentRef layout, PageCountFrom countFrom = PageCountFrom::PageInfo)
        : m_layout(layout), m_countFrom(countFrom)
    {
    }
    /// 0 when the host cannot say, so every page is refused as one the layout lacks.
    int pageCount() const override;
    std::string pageName(int sequence) const override { return hostPageName(m_layout, sequence); }

private:
    xt::DocumentRef m_layout;
    PageCountFrom m_countFrom;
};

} // namespace page_range
