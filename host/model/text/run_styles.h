// The numbers the run lists give attribute sets (TextOp3095, TextOp3096), one table per layout: equal
// attributes get equal numbers in every story of the layout, and a number keeps its meaning for the
// layout's life, so a plug-in may read the attributes behind it later (TextOp704, TextOp705).
#pragma once

#include <cstdint>
#include <vector>

#include "host/model/text/character_attributes.h"
#include "host/model/text/paragraph_attributes.h"

namespace host::model {

class RunStyles {
public:
    /// The number of the attribute set, from 1; a set met for the first time gets the next number.
    int32_t characterNumber(const CharacterAttributes& attributes);
    int32_t paragraphNumber(const ParagraphAttributes& attributes);

    /// The attributes behind a number this table gave, or null.
    const CharacterAttributes* character(int32_t number) const;
    const ParagraphAttributes* paragraph(int32_t number) const;

private:
    // Numbers are only ever added: a number handed out is never taken back, not even by Undo, since a
    // plug-in may hold it across one.
    std::vector<CharacterAttributes> m_characters;
    std::vector<ParagraphAttributes> m_paragraphs;
};

} // namespace host::model
