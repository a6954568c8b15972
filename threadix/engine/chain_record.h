// The record unlinking leaves on a text box, naming the box it was linked to, so that a relink can
// put the chain back: an 8-byte data block "FRBB" kept with the document.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "xtapi/types.h"

namespace threadix {

inline constexpr xt::FourLetterCode kChainRecordId = xt::fourCC("FRBB");

/// The block's bytes as they lie in the document.
struct ChainRecord {
    uint8_t namesBox;     // 0: nonzero when relatedBox names a box
    uint8_t unused[3];    // 1: always written as zeros
    int32_t relatedBox;   // 4: the host's reference of the box
};
static_assert(sizeof(ChainRecord) == 8);
static_assert(offsetof(ChainRecord, unused) == 1);
static_assert(offsetof(ChainRecord, relatedBox) == 4);

/// The bytes of a record naming `relatedBox`, every byte defined.
std::array<uint8_t, sizeof(ChainRecord)> encodeChainRecord(int32_t relatedBox);

/// The box a stored block names; nullopt for a block of another size, one that names no box, or a
/// reference that cannot be a box (0 or below).
std::optional<int32_t> decodeChainRecord(const void* bytes, size_t size);

/// Puts a record naming `relatedBox` on `box`, replacing the one it had. False when the host could not
/// hold it.
bool StoreChainRecord(int32_t box, int32_t relatedBox);

/// What the record on a box says.
struct ChainRecordRead {
    enum class Kind : uint8_t {
        None,        // the box has no record (or the host could not say)
        NamesNoBox,  // a record naming no box: a copy made without the box it named, whose reference became 0
        Damaged,     // a record Threadix never writes: of another size, with a reference below 0, or naming its own box
        Names,       // a record naming `related`
    };
    Kind kind = Kind::None;
    int32_t related = 0;
};

/// What the stored bytes of the record on `box` say.
ChainRecordRead interpretChainRecord(const void* bytes, size_t size, int32_t box);

/// The record on `box`.
ChainRecordRead readChainRecord(int32_t box);

} // namespace threadix
