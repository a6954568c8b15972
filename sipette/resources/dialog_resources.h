// Sipette's window templates: the Create New Color dialog, the attribute dialog and the sampling window.
#pragma once

#include "xtapi/dialogs.h"

namespace sipette {

inline constexpr size_t kColourDialogItemCount = 34;
inline constexpr size_t kAttributeDialogItemCount = 16;

extern const xt::DialogResource<kColourDialogItemCount> kColourDialogTemplate;
extern const xt::DialogResource<kAttributeDialogItemCount> kAttributeDialogTemplate;
extern const xt::DialogResource<1> kSamplingWindowTemplate;

} // namespace sipette
