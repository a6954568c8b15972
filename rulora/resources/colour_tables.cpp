// The grid and guide colour tables and the colour index that numbers their entries.
#include "rulora/resources/colour_tables.h"

#include <cstddef>

namespace rulora {

/// Letters read from the high byte down: 0x47524431 is 'G' 'R' 'D' '1'.
constexpr std::array<ColourPreset, kGridColourEntries> kGridPresets = {{
    {0, 0, 0, 0},
    {0x47524431, 0x8000, 0, 0xFFFF},
    {0x47524432, 0xFFFF, 0x6000, 0},
    {0x47524433, 0, 0xFFFF, 0xFFFF},
    {0x47524434, 0xFFFF, 0xFFFF, 0},
    {0x47524435, 0xFFFF, 0, 0xFFFF},
    {0x47524436, 0xFFFF, 0, 0},
    {0x47524437, 0, 0xFFFF, 0},
    {0x47524438, 0, 0, 0xFFFF},
    {0x47524439, 0xC000, 0xC000, 0xC000},
    {0x47524441, 0x7000, 0x7000, 0x7000},
    {0x47524442, 0, 0, 0},
    {0x47524443, 0xEEEE, 0xEEEE, 0xEEEE},
}};

// Entry 0 of each table holds code 0. Index 0 therefore maps to code 0, and the searches in
// ColorIndexOfCode begin at 1.
constexpr std::array<ColourPreset, kGuideColourEntries> kGuidePresets = {{
    {0, 0, 0, 0},
    {0x574A4B31, 0x8000, 0, 0xFFFF},
    {0x574A4B32, 0xFFFF, 0x6000, 0},
    {0x574A4B33, 0, 0xFFFF, 0xFFFF},
    {0x574A4B34, 0xFFFF, 0xFFFF, 0},
    {0x574A4B35, 0xFFFF, 0, 0xFFFF},
    {0x574A4B36, 0, 0, 0},
    {0x574A4B37, 0xEEEE, 0xEEEE, 0xEEEE},
    {0x574A4B38, 0, 0, 0xFFFF},
    {0x574A4B39, 0, 0, 0x7EF4},
    {0x574A3130, 0x40BF, 0x6897, 0xE01F},
    {0x574A3131, 0x8679, 0xCD32, 0xF906},
    {0x574A3132, 0x2A20, 0xDF20, 0xCF30},
    {0x574A3133, 0, 0xFFFF, 0},
    {0x574A3134, 0x31CE, 0xCC33, 0x31CE},
    {0x574A3135, 0x6A95, 0x8D72, 0x22DD},
    {0x574A3136, 0xFFFF, 0xD926, 0xB847},
    {0x574A3137, 0xFFFF, 0, 0},
    {0x574A3138, 0xFFFF, 0x7E81, 0x4FB0},
    {0x574A3139, 0xFFFF, 0xBF40, 0xCA35},
    {0x574A3230, 0x8A75, 0x44BB, 0x12ED},
    {0x574A3231, 0xFFFF, 0xD629, 0},
    {0x574A3232, 0xB748, 0x728D, 0x32CD},
}};

xt::FourLetterCode gridColourCode(int32_t entry)
{
    // Out-of-range entries answer 0, the same code as entry 0.
    return entry >= 0 && entry < kGridColourEntries ? kGridPresets[static_cast<size_t>(entry)].code : 0;
}

xt::FourLetterCode guideColourCode(int32_t entry)
{
    return entry >= 0 && entry < kGuideColourEntries ? kGuidePresets[static_cast<size_t>(entry)].code : 0;
}

// Grid entries keep their own index, and guide entry i becomes kFirstGuideColourIndex + i. The
// grid table is searched first, so a code found in both tables would answer its grid index.
int16_t ColorIndexOfCode(xt::FourLetterCode code)
{
    // Code 0 is entry 0 of both tables, and 0 is also the answer for a code not found.
    if (code == 0)
        return 0;
    for (int16_t i = 1; i < kGridColourEntries; ++i) {
        if (kGridPresets[static_cast<size_t>(i)].code == code)
            return i;
    }
    for (int16_t i = 1; i < kGuideColourEntries; ++i) {
        if (kGuidePresets[static_cast<size_t>(i)].code == code)
            return static_cast<int16_t>(kFirstGuideColourIndex + i);
    }
    // An unknown code answers 0, which GuideClassOf takes as another colour.
    return 0;
}

bool isColourIndex(int32_t index)
{
    // The guide range includes kFirstGuideColourIndex itself, which CodeOfColorIndex maps to guide
    // entry 0.
    return (index >= 0 && index < kGridColourEntries) || (index >= kFirstGuideColourIndex && index <= kLastGuideColourIndex);
}

// For known entries this inverts ColorIndexOfCode: kFirstGuideColourIndex + 3 gives guide entry
// 3's code. Indices outside both ranges give 0.
xt::FourLetterCode CodeOfColorIndex(int32_t index)
{
    if (index >= 0 && index < kGridColourEntries)
        return gridColourCode(index);
    if (index >= kFirstGuideColourIndex && index <= kLastGuideColourIndex)
        return guideColourCode(index - kFirstGuideColourIndex);
    return 0;
}

} // namespace rulora
