// The check every function of the host's set-up records makes first: which plug-in is calling.
#pragma once

#include <cstdint>

#include "host/loader/plugin_registry.h"

namespace host::loader {

/// The module a record function was called by, or why the call fails: the host is calling no plug-in
/// (kRecordNoModule), or a test made the operation fail (kRecordInjectedFault).
struct RecordCaller {
    LoadedModule* module = nullptr;
    int32_t status = 0;

    explicit operator bool() const { return status == 0; }
};

/// The calling module, with `operation` counted by the fault injector as one call it may fail.
RecordCaller recordCaller(const char* operation);

} // namespace host::loader
