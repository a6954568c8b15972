// A story's runs of character or paragraph attributes, read whole from the host's list of them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "xtapi/text_records.h"
#include "xtapi/types.h"

namespace vettor {

/// The host's listing of a story's runs (TextOp3095 for characters, TextOp3096 for paragraphs): (story,
/// &count, &block), the block resized to hold them.
using RunLister = std::function<int32_t(int32_t story, int32_t* count, xt::Handle* block)>;

/// Every run of the story, in order. A host that counts more runs than the block it filled holds is handed
/// a block for all of them and asked again, so that no run goes unsearched; a list it still gives short is
/// noted as a failed host call (the search then tells the user), and the runs it holds are given.
std::vector<xt::RunEntry> storyRuns(int32_t story, const RunLister& list);

} // namespace vettor
