// Every open page drawn, and where two sets of drawings part.
#include "host/app/checks/pages_shown.h"

#include <algorithm>

#include "host/app/drawing/page_svg.h"
#include "host/app/script/script_words.h"
#include "host/host.h"
#include "host/model/document_model.h"

namespace host::app {
namespace {

/// A line of a drawing cut short, so that a finding stays one readable line.
constexpr size_t kShownLineLength = 160;

/// The drawing's line that begins at `start`, or "(nothing)" past its end.
std::string lineOf(const std::string& svg, size_t start)
{
    if (start >= svg.size())
        return "(nothing)";
    const size_t end = svg.find('\n', start);
    std::string line = svg.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.size() > kShownLineLength)
        line = line.substr(0, kShownLineLength) + "...";
    return line;
}

/// "line 40: <was> then <is>" for the first line where the two drawings part.
std::string firstLineDifference(const std::string& was, const std::string& is)
{
    const auto parted = std::mismatch(was.begin(), was.end(), is.begin(), is.end());
    const auto offset = static_cast<size_t>(parted.first - was.begin());
    const size_t lineStart = offset == 0 ? 0 : was.rfind('\n', offset - 1) + 1;
    const auto line = std::count(was.begin(), was.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n') + 1;
    return "line " + std::to_string(line) + ": " + lineOf(was, lineStart) + " then " + lineOf(is, lineStart);
}

} // namespace

std::vector<PageShown> pagesShown(Host& host)
{
    std::vector<PageShown> pages;
    const model::DocumentModel& model = host.documents();
    for (size_t p = 0; p < model.projectCount(); ++p) {
        const model::Project& project = model.project(p);
        for (size_t l = 0; l < project.layoutCount(); ++l) {
            const model::Layout& layout = project.layout(l);
            for (size_t page = 0; page < layout.pageCount(); ++page)
                pages.push_back({"page " + std::to_string(page + 1) + " of " + inQuotes(layout.name()) + " in "
                                     + inQuotes(project.name()),
                    drawPageSvg(layout, page, model.guideColours())});
        }
    }
    return pages;
}

std::string firstPageDifference(const std::vector<PageShown>& a, const std::vector<PageShown>& b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t index = 0; index < common; ++index) {
        if (a[index].where != b[index].where)
            return a[index].where + " is " + b[index].where + " now";
        if (a[index].svg != b[index].svg)
            return "what " + a[index].where + " shows, " + firstLineDifference(a[index].svg, b[index].svg);
    }
    if (a.size() > common)
        return a[common].where + " is missing";
    if (b.size() > common)
        return b[common].where + " is more";
    return {};
}

} // namespace host::app
