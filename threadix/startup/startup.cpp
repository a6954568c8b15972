// Threadix's start-up, and its idle handler.
#include "threadix/startup/startup.h"

#include <cstddef>

#include "foundation/binding/calls/data_blocks.h"
#include "foundation/plugin/start_up.h"
#include "threadix/engine/chain_record.h"
#include "threadix/settings/link_settings.h"
#include "threadix/startup/handlers.h"
#include "xtapi/status.h"

namespace threadix {

int32_t threadixStartUp()
{
    foundation::startUpWithFactorySettings<&SetDefaultLinkSettings>();
    // The box a chain record names is then the copied box in a copy of its page. A host that predates the
    // declaration copies a record as it is, naming the source's box, and Threadix still links and unlinks.
    if (!xt::calls::DeclareXtDataItemReference.offered())
        return 0;
    if (xt::calls::DeclareXtDataItemReference(kChainRecordId, sizeof(ChainRecord), offsetof(ChainRecord, relatedBox)) != 0)
        return xt::kStatusRefused;
    return 0;
}

int32_t OnIdleThreadix(void*)
{
    return 0;
}

} // namespace threadix
