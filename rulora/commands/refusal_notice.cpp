// The refusal message.
#include "rulora/commands/refusal_notice.h"

#include "foundation/text/text_helpers.h"
#include "rulora/resources/strings.h"

namespace rulora {

// Runs as the command's scope closes, so however many host calls failed while the notice lived,
// the user sees at most one warning.
RefusalNotice::~RefusalNotice()
{
    if (m_watch.failed())
        foundation::WarningBox(kHostRefused);
}

} // namespace rulora
