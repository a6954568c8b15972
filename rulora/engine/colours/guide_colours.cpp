// The colour tables Rulora runs with: their guide kinds registered, their names and swatch lists.
#include "rulora/engine/colours/guide_colours.h"

#include <array>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/guides.h"
#include "rulora/resources/strings.h"
#include "xtapi/colour_records.h"

namespace rulora {
namespace {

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
void fillTable(Table<N>& table, const std::array<ColourPreset, N>& presets, const uint16_t (&fallback)[3], int32_t firstName)
{
    for (size_t i = 0; i < N; ++i) {
        ColourEntry& entry = table.entries[i];
        const ColourPreset& preset = presets[i];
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

} // namespace rulora
