// The plug-in's side of the contract: what it acquired at set-up (the record and every operation's slot),
// the record check, and the acquisition of the request tables and services.
#pragma once

#include <cstddef>
#include <cstdint>

#include "xtapi/records.h"

namespace foundation {

/// Room for the XT_AREA lines of xtapi/operations.def (the binding checks the list fits).
inline constexpr size_t kMaxOperationAreas = 64;

/// What this plug-in acquired at set-up. Each plug-in links its own copy.
struct Binding {
    xt::RegistrationRecord* record = nullptr;     // the host's record, for registrations and searches
    xt::RegistrationRecord recordCopy{};          // the 52-byte copy the table requests go through
    /// Each operation's slot in the table of its row or service, by the operation's area and its place
    /// in the area; a slot is null until its table is acquired.
    void* const** areas[kMaxOperationAreas] = {};
};

Binding& binding();

/// Accepts only the expected version words, then keeps the 52-byte copy of the record.
int32_t checkRegistrationRecord(xt::RegistrationRecord* record, uint32_t w0, uint32_t w1, uint32_t w2);

/// Runs the 120 table requests through the copy, in order; the first nonzero status ends them.
int32_t acquireRequestTables();

/// Acquires the 20 services by code through the kept record; the first nonzero status ends them.
int32_t acquireServices();

} // namespace foundation
