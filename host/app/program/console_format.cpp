// How the host program words what it shows: message boxes, documents, page sizes.
#include "host/app/program/console_format.h"

#include <algorithm>
#include <cstdio>

namespace host::app {
namespace {

std::string counted(size_t count, const char* singular, const char* plural)
{
    // Only a count of exactly one takes the singular word, so 0 gives "0 pages" and 1 gives "1
    // page".
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

bool allPagesLikeFirst(const model::Layout& layout)
{
    const auto& pages = layout.pages();
    // An empty page list gives true without the lambda running, so front() is only read when there
    // is at least one page.
    return std::all_of(pages.begin(), pages.end(),
        [&](const model::Page& page) { return page.size() == pages.front().size(); });
}

} // namespace

std::string formatMessageBox(const ui::MessageBoxRecord& box)
{
    std::string line = "[message] ";
    if (!box.caption.empty())
        line += box.caption + ": ";
    line += box.text;
    // Only a box that offers more than one button reports its answer; a box with a single button
    // has no choice to show.
    if (ui::buttonsOf(box.style).size() > 1) {
        line += " -> " + std::string(ui::buttonName(box.answer));
        // When the box was not answered, the answer shown is the one the box fell back on, and the
        // note says so.
        if (!box.answered)
            line += " (no answer given; the default button)";
    }
    return line;
}

std::string formatPoints(xt::Fixed value)
{
    char text[32];
    // The Fixed value divided by kFixedOne gives points, printed with four decimals; a value of
    // exactly 612 points prints as "612.0000" before trimming.
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value) / xt::kFixedOne);
    std::string result = text;
    // The "%.4f" text always holds a '.', so find_last_not_of never misses; "612.0000" becomes
    // "612." and "595.2800" becomes "595.28".
    result.erase(result.find_last_not_of('0') + 1);
    // A whole number is left ending in '.', which is dropped: "612." becomes "612", and "0.0000"
    // ends as "0".
    if (result.back() == '.')
        result.pop_back();
    return result;
}

std::string describePages(const model::Layout& layout)
{
    std::string text = counted(layout.pageCount(), "page", "pages");
    if (layout.pageCount() == 0)
        return text;
    const model::PageSize& size = layout.page(0).size();
    // When the pages differ in size, the size shown is marked as the first page's, as in "3 pages,
    // the first 612 x 792 pt".
    text += allPagesLikeFirst(layout) ? ", " : ", the first ";
    return text + formatPoints(size.width) + " x " + formatPoints(size.height) + " pt";
}

std::string describeProject(const model::Project& project)
{
    size_t pages = 0;
    for (size_t i = 0; i < project.layoutCount(); ++i)
        pages += project.layout(i).pageCount();
    return "\"" + project.name() + "\", " + counted(project.layoutCount(), "layout", "layouts") + ", "
        + counted(pages, "page", "pages");
}

} // namespace host::app
