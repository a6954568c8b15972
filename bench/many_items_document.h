// A document of many items for the benches: a third each of boxes, lines and text boxes with a sentence
// of their own, fifty items a page.
#pragma once

#include <filesystem>

namespace bench {

/// Writes the document to `file`; false when it could not be written.
bool writeManyItemsDocument(int items, const std::filesystem::path& file);

} // namespace bench
