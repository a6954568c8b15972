// The benches' document of many items, built in the model and saved as JSON.
#include "bench/many_items_document.h"

#include <string>

#include "host/model/document_file/document_json.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace bench {
namespace {

namespace testdoc = host::model::testdoc;
// Fifty items a page, each 14 pt below the last, puts the top of the last slot on a page at 49 ×
// 14 = 686.
constexpr int kItemsPerPage = 50;

} // namespace

bool writeManyItemsDocument(int items, const std::filesystem::path& file)
{
    host::model::DocumentModel model;
    // The page count rounds up: 101 items give (101 + 49) / 50 = 3 pages, and the last page holds
    // one item.
    host::model::Layout& layout = model.newDocument({.pageCount = (items + kItemsPerPage - 1) / kItemsPerPage});
    for (int i = 0; i < items; ++i) {
        const auto page = static_cast<size_t>(i / kItemsPerPage);
        const double top = (i % kItemsPerPage) * 14.0;
        // The kind cycles with the index: items 0, 1 and 2 make a box, a line and a text box
        // reading "Item 2 says a few words."
        if (i % 3 == 0) {
            testdoc::addBox(layout, page, testdoc::rect(top, 36, top + 12, 200));
        } else if (i % 3 == 1) {
            testdoc::addLine(layout, page, testdoc::point(top, 210), testdoc::point(top, 400));
        } else {
            const int32_t box = testdoc::addTextBox(layout, page, testdoc::rect(top, 410, top + 12, 576)).ref();
            testdoc::setText(layout, box, "Item " + std::to_string(i) + " says a few words.");
        }
    }
    // Callers learn of a failed save only through this result, converted to bool.
    return static_cast<bool>(host::model::saveDocument(*model.projectOf(layout), file));
}

} // namespace bench
