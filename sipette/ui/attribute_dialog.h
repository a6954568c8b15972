// The attribute dialog: a check box per attribute the eyedropper copies, and three preset buttons.
#pragma once

#include <cstdint>

namespace sipette {

/// The items the next attribute dialog copies between: its text-only boxes are offered only when both
/// are text boxes.
void setPickedItems(int32_t source, int32_t target);

int32_t AttributeDialogCallback(void* record);

/// Check boxes 6-15 from flags 0-9, the text-only ones enabled for two text boxes alone.
void FillPickupDialog();
/// Flags 0-9 from check boxes 6-15.
void ReadPickupDialog();

} // namespace sipette
