// A host that answers one operation otherwise, for one test: the entry the plug-ins find in the host's
// tables is replaced, and put back when the test's object ends. For answers a host could give and this
// host never does (a member list shorter than its count, say).
#pragma once

#include <cstdint>
#include <vector>

#include "host/host.h"

namespace xt_testing {

class ReplacedOperation {
public:
    /// Puts `entry` where the host's tables hold operation `number`; `original()` then calls the host's own.
    ReplacedOperation(host::Host& host, uint32_t number, void* entry);
    ~ReplacedOperation();
    ReplacedOperation(const ReplacedOperation&) = delete;
    ReplacedOperation& operator=(const ReplacedOperation&) = delete;

    /// The host's own entry, to be called through its operation's signature.
    void* original() const { return m_original; }

private:
    void* m_original = nullptr;
    std::vector<void**> m_slots;
};

/// While it lives, the host's member lists (GroupOp720) count one member more than they hold, as a host
/// whose list came out short would give them.
class ShortGroupLists {
public:
    explicit ShortGroupLists(host::Host& host);

private:
    ReplacedOperation m_replaced;
};

} // namespace xt_testing
