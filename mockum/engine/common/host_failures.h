// Host calls that fail while Mockum changes a document: the foundation's watch notes them (the binding
// notes each failed call itself); the command that opened the watch then tells the user, since the text
// is not all as asked.
#pragma once

#include "foundation/binding/host_failures.h"

namespace mockum {

using foundation::HostFailureWatch;
using foundation::noteHostFailure;
using foundation::watched;

} // namespace mockum
