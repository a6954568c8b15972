// The paragraph style sheets of a text box's paragraphs, in order: read from one box and given, paragraph
// by paragraph, to another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sipette {

/// At most this many paragraphs are recorded; later ones overwrite the last entry.
inline constexpr size_t kMostStyleEntries = 100;

/// Per paragraph, the paragraph's style sheet number + 1 (0: none).
using StyleSequence = std::vector<uint16_t>;

/// Reads the style sheets of the paragraphs of `box`'s story (made the current box with the content tool).
StyleSequence readStyleSequence(int32_t box);

/// Gives the paragraphs of `box`'s story the recorded style sheets, the first paragraph the first entry;
/// paragraphs past the entries, entries of none and sheets the document no longer has leave theirs.
void applyStyleSequence(int32_t box, const StyleSequence& sequence);

/// The document's paragraph style sheet at `index`, or -1 when it has none there.
int32_t FindParagraphStyleByIndex(int32_t index);

} // namespace sipette
