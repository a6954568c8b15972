// Telling the user, as a command ends, that the host refused a call on the way.
#pragma once

#include "foundation/binding/host_failures.h"

namespace rulora {

/// Shows the refusal message at its end when a host call failed while it lived: the document may then
/// hold only part of what the command was asked to do.
class RefusalNotice {
public:
    RefusalNotice() = default;
    ~RefusalNotice();
    RefusalNotice(const RefusalNotice&) = delete;
    RefusalNotice& operator=(const RefusalNotice&) = delete;

private:
    foundation::HostFailureWatch m_watch;
};

} // namespace rulora
