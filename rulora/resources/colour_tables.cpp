// The grid and guide colour tables, their guide kinds and swatch lists.
#include "rulora/resources/colour_tables.h"

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/guides.h"
#include "rulora/resources/strings.h"
#include "xtapi/colour_records.h"

namespace rulora {
namespace {

struct Preset {
    xt::FourLetterCode code;
    uint16_t red, green, blue;
};

/// Letters read from the high byte down: 0x47524431 is 'G' 'R' 'D' '1'.
constexpr std::array<Preset, kGridColourEntries> kGridPresets = {{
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

constexpr std::array<Preset, kGuideColourEntries> kGuidePresets = {{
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

template <size_t N>
struct Table {
    std::array<ColourEntry, N> entries;
    int32_t list = 0;
};

Table<kGridColourEntries>& gridTable()
{
    static Table<kGridColourEntries> table;
    return table;
}

Table<kGuideColourEntries>& guideTable()
{
    static Table<kGuideColourEntries> table;
    return table;
}

/// Fills a table from its presets; entry 0 takes the host's default colour and registers no kind.
template <size_t N>
void fillTable(Table<N>& table, const std::array<Preset, N>& presets, const uint16_t (&fallback)[3], int32_t firstName)
{
    for (size_t i = 0; i < N; ++i) {
        ColourEntry& entry = table.entries[i];
        const Preset& preset = presets[i];
        entry.code = preset.code;
        entry.red = i == 0 ? fallback[0] : preset.red;
        entry.green = i == 0 ? fallback[1] : preset.green;
        entry.blue = i == 0 ? fallback[2] : preset.blue;
        if (i != 0) {
            const uint16_t rgb[3] = {entry.red, entry.green, entry.blue};
            xt::calls::SetGuideKindColor(entry.code, rgb);
        }
        entry.name = loadRuloraString(firstName + static_cast<int32_t>(i));
    }
}

template <size_t N>
void makeSwatchList(Table<N>& table)
{
    table.list = xt::calls::ColorOp336();
    if (table.list < 0) {
        table.list = 0;
        return;
    }
    for (ColourEntry& entry : table.entries) {
        // A refused entry keeps the id the host's list starts from.
        entry.swatch = static_cast<int16_t>(0xFFFC);
        xt::calls::ColorOp350(table.list, 0, &entry.swatch);
        const uint16_t rgb[3] = {entry.red, entry.green, entry.blue};
        xt::ColourSpecification spec{};
        xt::calls::XcdOp264(xt::kRgbColourModel, rgb, &spec);
        xt::calls::ColorOp359(table.list, entry.swatch, 1, xt::kRgbColourModel, &spec);
    }
}

template <size_t N>
const ColourEntry& entryOf(const Table<N>& table, int32_t entry)
{
    return table.entries[entry >= 0 && static_cast<size_t>(entry) < N ? static_cast<size_t>(entry) : 0];
}

} // namespace

void BuildColorTables()
{
    int32_t first = 0;
    int32_t last = 0;
    uint16_t fallback[3] = {0, 0, 0};
    xt::calls::XpgOp1072(&first, fallback, &last);
    fillTable(gridTable(), kGridPresets, fallback, StringFirstGridColour);
    makeSwatchList(gridTable());
    fillTable(guideTable(), kGuidePresets, fallback, StringFirstGuideColour);
    makeSwatchList(guideTable());
    // Trimora's kinds 'PTM1'..'PTM3' are left to Trimora, which registers the colours its user chose.
}

void DisposeColorLists()
{
    for (int32_t* list : {&gridTable().list, &guideTable().list}) {
        if (*list != 0)
            xt::calls::ColorOp337(*list);
        *list = 0;
    }
}

const ColourEntry& gridColour(int16_t entry)
{
    return entryOf(gridTable(), entry);
}

const ColourEntry& guideColour(int16_t entry)
{
    return entryOf(guideTable(), entry);
}

xt::FourLetterCode gridColourCode(int32_t entry)
{
    return entry >= 0 && entry < kGridColourEntries ? kGridPresets[static_cast<size_t>(entry)].code : 0;
}

xt::FourLetterCode guideColourCode(int32_t entry)
{
    return entry >= 0 && entry < kGuideColourEntries ? kGuidePresets[static_cast<size_t>(entry)].code : 0;
}

int32_t gridColourList()
{
    return gridTable().list;
}

int32_t guideColourList()
{
    return guideTable().list;
}

int16_t ColorIndexOfCode(xt::FourLetterCode code)
{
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
    return 0;
}

bool isColourIndex(int32_t index)
{
    return (index >= 0 && index < kGridColourEntries) || (index >= kFirstGuideColourIndex && index <= kLastGuideColourIndex);
}

xt::FourLetterCode CodeOfColorIndex(int32_t index)
{
    if (index >= 0 && index < kGridColourEntries)
        return gridColourCode(index);
    if (index >= kFirstGuideColourIndex && index <= kLastGuideColourIndex)
        return guideColourCode(index - kFirstGuideColourIndex);
    return 0;
}

} // namespace rulora
