// The pages a page run works on: the typed page text read against the document's pages, and the names
// the progress box shows.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "page_range/host_pages.h"
#include "xtapi/types.h"

namespace threadix {

/// The document's pages as the host counts and names them.
page_range::HostPages hostPages(xt::DocumentRef document);

/// The pages of `text` in the order a run takes them: as typed for a relink, last first for an unlink
/// (so that text moved out of a chain never passes the pages still to come). A refusal carries the
/// message the user is shown.
std::variant<std::vector<int>, std::string> pagesToRun(const std::string& text, bool bySectionNumber,
    bool unlinking, xt::DocumentRef document);

} // namespace threadix
