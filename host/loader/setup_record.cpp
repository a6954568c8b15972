// The SetupRecord's functions: window ids, service ids and publication.
#include "host/host_context.h"
#include "host/loader/host_records.h"
#include "host/loader/plugin_registry.h"
#include "host/loader/record_caller.h"

namespace host::loader {
namespace {

// The caller is checked before the arguments. With no current module the result is kRecordNoModule
// even when `count` is bad, and a bad `count` still counts as one call for the fault injector.
int32_t reserveWindowIds(int32_t count, int32_t* base)
{
    const RecordCaller caller = recordCaller("ReserveWindowIds");
    if (!caller)
        return caller.status;
    if (count <= 0 || !base)
        return kRecordBadArgument;
    *base = context().plugins().reserveWindowIds(*caller.module, count);
    return 0;
}

// Takes `count` consecutive references and records each one in the caller's serviceIds. For
// example, if first is 40 and count is 3, then 40, 41 and 42 are recorded and `*serviceId` is 40.
// findPlugin then reports 40 for this module.
int32_t newServiceId(int32_t count, uint32_t* serviceId)
{
    const RecordCaller caller = recordCaller("NewServiceId");
    if (!caller)
        return caller.status;
    if (count <= 0 || !serviceId)
        return kRecordBadArgument;
    const uint32_t first = context().plugins().newReferences(count);
    for (int32_t k = 0; k < count; ++k)
        caller.module->serviceIds.push_back(first + static_cast<uint32_t>(k));
    *serviceId = first;
    return 0;
}

int32_t publishService(uint32_t serviceId, xt::Handle service, int32_t /*kind*/, int32_t /*flags*/)
{
    const RecordCaller caller = recordCaller("PublishService");
    if (!caller)
        return caller.status;
    // Kind and flags are ignored. When the registry refuses to publish, the result is
    // kRecordBadArgument.
    return context().plugins().publish(*caller.module, serviceId, service) ? 0 : kRecordBadArgument;
}

} // namespace

// Value-initialised, so every slot not set here is null.
xt::SetupRecord makeSetupRecord()
{
    xt::SetupRecord record{};
    record.size = sizeof record;
    record.reserveWindowIds = &reserveWindowIds;
    record.newServiceId = &newServiceId;
    record.publishService = &publishService;
    return record;
}

} // namespace host::loader
