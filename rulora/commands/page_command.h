// A command on the page shown: it runs only with a document open, under the watch cursor, and tells
// the user at its end when the host refused a call on the way.
#pragma once

#include <cstdint>

#include "rulora/commands/command_scope.h"
#include "rulora/commands/refusal_notice.h"
#include "rulora/engine/document/current_document.h"

namespace rulora {

/// Runs `work` with the number of the page shown; nothing when no document is open.
template <class Work>
void onPageShown(Work work)
{
    if (!currentDocument())
        return;
    const RefusalNotice notice;
    const CommandScope scope;
    int16_t page = 0;
    GetCurrentPage(&page);
    work(page);
}

} // namespace rulora
