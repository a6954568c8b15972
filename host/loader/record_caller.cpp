// The calling plug-in of a set-up record function, or the status that refuses the call.
#include "host/loader/record_caller.h"

#include "host/host_context.h"
#include "host/loader/host_records.h"

namespace host::loader {

RecordCaller recordCaller(const char* operation)
{
    LoadedModule* module = context().plugins().current();
    if (!module)
        return {nullptr, kRecordNoModule};
    if (context().faults().shouldFail(operation))
        return {module, kRecordInjectedFault};
    return {module, 0};
}

} // namespace host::loader
