// Splitting the source into projects saved in a folder: one per listed page, or one per layout.
#pragma once

#include <string>
#include <vector>

#include "twinnel/engine/clone_outcome.h"
#include "twinnel/engine/clone_run.h"

namespace twinnel {

/// One project per listed page, named after the source project and the page, saved and closed. The
/// snags met, in order: a project that could not be saved stops the split and comes last.
std::vector<Snag> SplitPagesToProjects(const CloneRun& run, const std::string& folder);
/// One project per layout of the source's project, named after the layout, with all its pages.
std::vector<Snag> SplitLayoutsToProjects(const CloneRun& run, const std::string& folder);

} // namespace twinnel
