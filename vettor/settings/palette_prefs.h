// The palette's place and whether it was shown, kept in "VORNE_Vettor.prf" as the 20 bytes lie in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vettor {

#pragma pack(push, 1)
struct SpotPalettePrefs {
    uint8_t shown;          // 0: 1 when the palette was open at quit
    uint8_t reserved[3];    // 1: no meaning; written as 0
    int32_t left;           // 4: the palette's rectangle on the screen when it last closed
    int32_t top;            // 8
    int32_t right;          // 12
    int32_t bottom;         // 16
};
#pragma pack(pop)
static_assert(sizeof(SpotPalettePrefs) == 20);
static_assert(offsetof(SpotPalettePrefs, left) == 4);
static_assert(offsetof(SpotPalettePrefs, top) == 8);
static_assert(offsetof(SpotPalettePrefs, right) == 12);
static_assert(offsetof(SpotPalettePrefs, bottom) == 16);

inline constexpr size_t kPrefsSize = sizeof(SpotPalettePrefs);

/// A left and a top of this value: no place was saved, the palette places itself.
inline constexpr int32_t kNoSavedPlace = 0x7FFF;

SpotPalettePrefs defaultPalettePrefs();

/// Whether the record has a place of its own rather than the "no place" mark.
bool hasSavedPlace(const SpotPalettePrefs& prefs);

/// The record from the 20 bytes of a file, or nothing when they cannot be one Vettor wrote: a shown flag
/// other than 0 or 1, or a rectangle turned inside out or beyond any screen.
std::optional<SpotPalettePrefs> readPalettePrefs(const void* bytes, size_t count);

} // namespace vettor
