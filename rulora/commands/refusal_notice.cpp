// The refusal message.
#include "rulora/commands/refusal_notice.h"

#include "rulora/resources/strings.h"
#include "rulora/ui/message_boxes.h"

namespace rulora {

RefusalNotice::~RefusalNotice()
{
    if (m_watch.failed())
        ShowPluginMessage(kHostRefused);
}

} // namespace rulora
