// The two data blocks Trimora keeps in documents: the CropSetBlock a page or box carries (the CropSet
// applied there, with the stamp of the run) and the MarkTag on every item a run made. Both are read from
// bytes with their size checked, and older sizes of the CropSetBlock are converted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "trimora/settings/crop_set.h"

namespace trimora {

/// When marks were applied: seconds since 1 January 1970 and sixtieths of a second since the system
/// started. It pairs a box's CropSetBlock with the items made for it.
struct Stamp {
    uint32_t time = 0;
    uint32_t ticks = 0;
    bool empty() const { return time == 0 && ticks == 0; }
    bool operator==(const Stamp&) const = default;
};

inline constexpr int32_t kCropSetBlockVersion = 4;

#pragma pack(push, 1)
struct CropSetBlock {
    int32_t version;      // 0: kCropSetBlockVersion
    int32_t reserved;     // 4: written as 0
    uint32_t stampTime;   // 8
    uint32_t stampTicks;  // 12
    CropSet cropSet;      // 16
};

struct MarkTag {
    int16_t kind;         // 0: MarkKind, plus kBoxModeKind around a box
    uint8_t reserved[2];  // 2: written as 0
    int32_t box;          // 4: the box a box mark was made around; 0 for a page's, and in tags written before
    uint8_t reserved2[12]; // 8: written as 0
    uint32_t stampTime;   // 20
    uint32_t stampTicks;  // 24
};
#pragma pack(pop)

inline constexpr size_t kCropSetBlockSize = 1576;
inline constexpr size_t kMarkTagSize = 28;
static_assert(sizeof(CropSetBlock) == kCropSetBlockSize);
static_assert(offsetof(CropSetBlock, stampTime) == 8 && offsetof(CropSetBlock, cropSet) == 16);
static_assert(sizeof(MarkTag) == kMarkTagSize);
static_assert(offsetof(MarkTag, box) == 4);
static_assert(offsetof(MarkTag, stampTime) == 20 && offsetof(MarkTag, stampTicks) == 24);

/// What a mark is, as its tag says.
enum MarkKind : int16_t {
    MarkCrop = 0,          // crop and fold marks
    MarkRegistration = 1,  // registration marks
    MarkArrow = 2,         // dimension arrows and their labels
    MarkSlug = 3,          // the slug, the logo and the colour bar
};
/// Added to the kind of a mark made around a box.
inline constexpr int16_t kBoxModeKind = 4;

/// The older block sizes: the 984-byte one holds the header and the first 968 bytes of a CropSet; the
/// oldest holds 37 Fixed values and nothing else.
inline constexpr size_t kCropSetBlock984Size = 984;
inline constexpr size_t kCropSet984Part = 968;
inline constexpr int kOldCropSetValues = 37;
inline constexpr size_t kOldCropSetSize = kOldCropSetValues * sizeof(Fixed);

/// The 984-byte layout brought to 1,576 bytes: the later fields take their defaults.
std::vector<uint8_t> ConvertCropSet984(std::span<const uint8_t> block);
/// The oldest layout (kOldCropSetSize bytes) brought to 1,576 bytes.
std::vector<uint8_t> ConvertOldCropSet(std::span<const uint8_t> block);

/// Whether `size` is that of a layout Trimora knows: today's, the 984-byte one or the oldest.
bool isKnownBlockSize(size_t size);

/// A stored CropSetBlock as a current one: 1,576 bytes taken as they are, 984 and the oldest layout
/// converted (with version 4 and an empty stamp, since the old header held no stamp); nullopt for any
/// other size, which is no layout Trimora knows (a block cut short, say) and is never read as one.
std::optional<CropSetBlock> readCropSetBlock(std::span<const uint8_t> bytes);

/// A current block holding `cropSet` and `stamp`.
CropSetBlock makeCropSetBlock(const CropSet& cropSet, Stamp stamp);

/// The tag of a mark of `kind` made at `stamp`, around `box` (0 for a page's mark).
MarkTag makeMarkTag(int16_t kind, Stamp stamp, int32_t box = 0);
/// A mark's tag; nullopt when the bytes are no 28-byte tag.
std::optional<MarkTag> readMarkTag(std::span<const uint8_t> bytes);

template <class Record>
std::span<const uint8_t> bytesOf(const Record& record)
{
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

} // namespace trimora
