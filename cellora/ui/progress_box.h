// The modeless progress box "Cellora in Progress" / "Hold down mouse button to cancel.", open while the
// table-box road runs. It takes no Cancel: the mouse button stops the road.
#pragma once

#include "xtapi/types.h"

namespace cellora::ui {

class ProgressBox {
public:
    ProgressBox();
    ~ProgressBox();
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;
};

} // namespace cellora::ui
