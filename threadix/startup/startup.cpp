// Threadix's start-up.
#include "threadix/startup/startup.h"

#include <cstddef>

#include "foundation/binding/calls/data_blocks.h"
#include "foundation/binding/calls/resources.h"
#include "threadix/engine/chain_record.h"
#include "threadix/settings/link_settings.h"
#include "xtapi/status.h"

namespace threadix {
namespace {

int16_t g_resourceFile = 0;

} // namespace

int32_t threadixStartUp()
{
    xt::calls::GetOwnResourceFile(&g_resourceFile);
    SetDefaultLinkSettings();
    // The box a chain record names is then the copied box in a copy of its page. A host that predates the
    // declaration copies a record as it is, naming the source's box, and Threadix still links and unlinks.
    if (!xt::calls::DeclareXtDataItemReference.offered())
        return 0;
    if (xt::calls::DeclareXtDataItemReference(kChainRecordId, sizeof(ChainRecord), offsetof(ChainRecord, relatedBox)) != 0)
        return xt::kStatusRefused;
    return 0;
}

} // namespace threadix
