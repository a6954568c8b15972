// Hands out 32-bit references; a reference is never handed out twice. The application has one for its
// documents, windows, pages, stories and data block holders, and each layout one of its own for its
// items, which the document file keeps.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace host::model {

class ReferenceAllocator {
public:
    /// References start well above small numbers so that a stray index is never mistaken for one.
    static constexpr int32_t kFirst = 0x10000;

    int32_t next()
    {
        assert(m_next < INT32_MAX && "the host ran out of references");
        return m_next++;
    }

    /// The reference the next call will hand out: everything made from now on is at or above it.
    int32_t upcoming() const { return m_next; }

    /// From now on only references above `highest` are handed out (a document being opened had them).
    void handOutAbove(int32_t highest) { m_next = std::max(m_next, highest + 1); }

private:
    int32_t m_next = kFirst;
};

} // namespace host::model
