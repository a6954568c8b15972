// Document scaling: every page of the document ("Document") or of a page range ("From page") scales
// with its items, guides and, for the whole document, master pages, style sheets and page size.
#pragma once

namespace amplex {

/// Scales the run's document as the settings say. The command sets the run state (document, page
/// range, page offset, master-page flag, "Fit to") first and opens the host's undo step around it.
void ScaleDocument();

} // namespace amplex
