// Trimora's plug-in id and the four-letter codes it keeps in documents, resources and guides.
#pragma once

#include "xtapi/types.h"

namespace trimora {

/// The bytes "BBRN" in memory.
inline constexpr xt::PluginId kTrimoraId = 0x4E524242;
/// The host's layer component ("QLY\0"), which Trimora acquires at set-up.
inline constexpr xt::FourLetterCode kLayerComponent = 0x00594C51;

/// Data block ids: 'CRBB' holds a page's CropSetBlock and every mark's MarkTag, 'CRBC' a box's CropSetBlock.
inline constexpr xt::FourLetterCode kPageBlockId = 0x43524242;
inline constexpr xt::FourLetterCode kMarkTagId = 0x43524242;
inline constexpr xt::FourLetterCode kBoxBlockId = 0x43524243;

/// Guide kinds: trim, safety and bleed guides of page marks, then the same three around a box.
inline constexpr xt::FourLetterCode kGuideKindTrim = 0x50544D31;    // 'PTM1'
inline constexpr xt::FourLetterCode kGuideKindSafety = 0x50544D32;  // 'PTM2'
inline constexpr xt::FourLetterCode kGuideKindBleed = 0x50544D33;   // 'PTM3'
inline constexpr xt::FourLetterCode kGuideKindBoxTrim = 0x50544D34; // 'PTM4'
inline constexpr xt::FourLetterCode kGuideKindBoxSafety = 0x50544D35; // 'PTM5'
inline constexpr xt::FourLetterCode kGuideKindBoxBleed = 0x50544D36; // 'PTM6'

} // namespace trimora
