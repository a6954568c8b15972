// Every typed host call at once, with the binding's tables. New code includes the areas it calls
// (foundation/binding/calls/<area>.h), so that a new operation elsewhere does not rebuild it.
#pragma once

#include "foundation/binding/calls/all.h"
#include "foundation/binding/tables.h"
