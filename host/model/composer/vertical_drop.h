// How far a text box's lines stand below where the composer set them, by the box's vertical alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/model/composer/composition.h"
#include "host/model/text/text_frame.h"

namespace host::model {

/// The drop of each column of one box of a chain: none at the top; the room left below the column's last
/// line at the bottom, half of it when centred. A full or overflowing column has no room and stays.
class VerticalDrop {
public:
    VerticalDrop(const Composition& composition, size_t boxIndex, const TextFrame& frame, uint8_t alignment);

    /// How far `line`, one of the box's lines, is drawn below its composed place.
    xt::Fixed of(const ComposedLine& line) const;

private:
    std::vector<xt::Fixed> m_byColumn;
};

/// `line` drawn `drop` lower.
ComposedLine dropped(ComposedLine line, xt::Fixed drop);

} // namespace host::model
