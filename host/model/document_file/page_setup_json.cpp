// Writes and reads a layout's page set-up, masters and guides in document files, and hands its style sheets on.
#include "host/model/document_file/page_setup_json.h"

#include <algorithm>
#include <cstring>

#include "host/model/document_file/document_json_points.h"
#include "host/model/document_file/json_field_reader.h"
#include "host/model/spread_layout.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;
using Problem = std::pair<std::string, std::string>;

// Four numbers in the order top, bottom, left, right, the order PageSetupReader::margins reads
// them back in.
Json marginsToJson(const PageMargins& m)
{
    return Json::array({pointsFromFixed(m.top), pointsFromFixed(m.bottom), pointsFromFixed(m.left), pointsFromFixed(m.right)});
}

// Guide lists whose owner slotOfRef cannot place are left out. For each list, vertical guides come
// before horizontal ones. Pages are written counted from 1, and kinds as numbers, which readGuide
// takes back only as 1 or 2.
Json guidesToJson(const Layout& layout)
{
    Json guides = Json::array();
    for (const GuideListKey& key : layout.guides().keys()) {
        const std::optional<PageSlot> slot = slotOfRef(layout, key.owner);
        if (!slot)
            continue;
        for (GuideKind kind : {GuideKind::Vertical, GuideKind::Horizontal}) {
            for (const Guide& guide : layout.guides().guides(key, kind)) {
                guides.push_back({{"list", key.set == xt::kGuidePageSet ? "page" : "spread"},
                    {"master", slot->list == PageList::Masters}, {"page", slot->index + 1},
                    {"kind", static_cast<int>(kind)}, {"position", pointsFromFixed(guide.position())},
                    {"colour", guide.colour()}, {"flags", guide.entry().flags}});
            }
        }
    }
    return guides;
}

/// The shared field reader with the margins and column guides a page set-up holds.
class PageSetupReader : public JsonFieldReader {
public:
    // Takes exactly four entries, each a length of 0 or more. The first bad entry ends the check
    // and is reported at where + ".margins", not at the entry's index.
    std::optional<PageMargins> margins(const Json& object, const std::string& where)
    {
        const Json* value = object.contains("margins") ? &object["margins"] : nullptr;
        if (!value || !value->is_array() || value->size() != 4) {
            fail(where + ".margins", "must be four lengths: top, bottom, left, right");
            return std::nullopt;
        }
        xt::Fixed m[4];
        for (size_t i = 0; i < 4; ++i) {
            const auto one = fixedFromPoints((*value)[i]);
            // The comma expression records the problem and still returns an empty result.
            if (!one || *one < 0)
                return fail(where + ".margins", "must be four lengths of 0 or more"), std::nullopt;
            m[i] = *one;
        }
        return PageMargins{m[0], m[1], m[2], m[3]};
    }

    // Both fields are checked even when the count fails, but only the first problem is kept. A
    // count must be 1 to 100.
    std::optional<ColumnGuides> columns(const Json& object, const std::string& where)
    {
        const auto count = whole(object, where, "columns", 1, 100);
        const auto gutter = length(object, where, "gutter");
        if (!count || !gutter)
            return std::nullopt;
        return ColumnGuides{static_cast<int32_t>(*count), *gutter};
    }
};

// With the key absent, data.setup stays as default-constructed. All four fields are checked before
// any of them is stored, so a set-up that fails leaves data.setup untouched. "facing" is checked
// first because readMasters sizes spreads from it.
void readSetup(PageSetupReader& read, const Json& layout, const std::string& where, PageSetupData& data)
{
    if (!layout.contains(kPageSetupKey))
        return;
    const Json& setup = layout[kPageSetupKey];
    const std::string at = where + "." + kPageSetupKey;
    if (!setup.is_object() || !setup.contains("facing") || !setup["facing"].is_boolean()) {
        read.fail(at, "must be a page set-up with \"facing\", \"margins\", \"columns\", \"gutter\", \"baselineGrid\"");
        return;
    }
    const auto margins = read.margins(setup, at);
    const auto columns = read.columns(setup, at);
    const auto start = read.length(setup, at, "gridStart");
    const auto increment = read.length(setup, at, "gridIncrement");
    if (!margins || !columns || !start || !increment)
        return;
    data.setup.setFacing(setup["facing"].get<bool>());
    data.setup.setMargins(*margins);
    data.setup.setColumns(*columns);
    data.setup.setBaselineGrid({*start, *increment});
}

// Relies on readSetup having run, since facing() decides how many masters make a spread. With
// facing pages three masters fail and four pass; an empty list always fails.
void readMasters(PageSetupReader& read, const Json& layout, const std::string& where, PageSetupData& data)
{
    if (!layout.contains(kMastersKey))
        return;
    const Json& masters = layout[kMastersKey];
    const size_t perSpread = data.setup.facing() ? 2 : 1;
    if (!masters.is_array() || masters.empty() || masters.size() % perSpread != 0) {
        read.fail(where + "." + kMastersKey, "must list the master pages, whole spreads of them");
        return;
    }
    for (size_t i = 0; i < masters.size(); ++i) {
        const std::string at = where + "." + kMastersKey + "[" + std::to_string(i) + "]";
        // Columns are read only when the margins passed. When the entry is no object, neither
        // reader fails, so the general message below is the one kept. Otherwise a problem is
        // already recorded and that message is dropped.
        const auto margins = masters[i].is_object() ? read.margins(masters[i], at) : std::nullopt;
        const auto columns = margins ? read.columns(masters[i], at) : std::nullopt;
        if (!columns)
            return (void)read.fail(at, "must be a master page with margins, columns and gutter");
        data.masters.push_back({*margins, *columns});
    }
}

// The range for "page" depends on "master": master guides are checked against the masters already
// read, and other guides against pageCount.
void readGuide(PageSetupReader& read, const Json& guide, const std::string& at, size_t pageCount, PageSetupData& data)
{
    if (!guide.is_object() || !guide.contains("list") || !guide.contains("master") || !guide["master"].is_boolean()) {
        read.fail(at, "must be a guide with list, master, page, kind, position, colour and flags");
        return;
    }
    GuideData out;
    // Any value other than "spread", including one that is not a text, means the page set.
    out.set = guide["list"] == "spread" ? xt::kGuideSpreadSet : xt::kGuidePageSet;
    out.master = guide["master"].get<bool>();
    // With four masters read, a master guide may name pages 1 to 4; with no masters key, the floor
    // of 1 still allows page 1.
    const size_t pages = out.master ? std::max<size_t>(data.masters.size(), 1) : pageCount;
    const auto page = read.whole(guide, at, "page", 1, static_cast<int64_t>(pages));
    const auto kind = read.whole(guide, at, "kind", 1, 2);
    const auto position = read.length(guide, at, "position");
    const auto colour = read.whole(guide, at, "colour", 0, UINT32_MAX);
    const auto flags = read.whole(guide, at, "flags", 0, UINT16_MAX);
    if (!page || !kind || !position || !colour || !flags)
        return;
    // Stored counting from 0, as GuideData::page holds it.
    out.page = static_cast<size_t>(*page - 1);
    out.kind = static_cast<GuideKind>(*kind);
    out.entry.position = *position;
    out.entry.colour = static_cast<xt::FourLetterCode>(*colour);
    out.entry.flags = static_cast<uint16_t>(*flags);
    data.guides.push_back(out);
}

// An absent key is no problem. `each` is called for each entry, with the entry's path, until a
// problem is recorded.
template <class Each>
void readList(PageSetupReader& read, const Json& layout, const std::string& where, const char* key, Each each)
{
    if (!layout.contains(key))
        return;
    if (!layout[key].is_array())
        return (void)read.fail(where + "." + key, "must be a list");
    for (size_t i = 0; i < layout[key].size() && !read.problem; ++i)
        each(layout[key][i], where + "." + key + "[" + std::to_string(i) + "]");
}

/// A layout as the host makes it (single pages, one master, the host's margins) is written without
/// its set-up, so documents that never touched one read and save back unchanged.
bool isHostDefault(const Layout& layout)
{
    // Compared field by field with a default-constructed PageSetup, whose margins and columns the
    // lone master must also match.
    const PageSetup& setup = layout.setup();
    const PageSetup fresh;
    if (setup.facing() || !(setup.margins() == fresh.margins()) || !(setup.columns() == fresh.columns()))
        return false;
    if (!(setup.baselineGrid() == fresh.baselineGrid()) || layout.masters().pageCount() != 1)
        return false;
    const MasterPage& master = layout.masters().page(0);
    return master.margins() == fresh.margins() && master.columns() == fresh.columns();
}

} // namespace

// The set-up and the masters are written together or not at all. Guides are written whenever there
// are any, and style sheets are handed on in every case.
void writePageSetup(const Layout& layout, nlohmann::ordered_json& object)
{
    if (!isHostDefault(layout)) {
        const PageSetup& setup = layout.setup();
        object[kPageSetupKey] = {{"facing", setup.facing()}, {"margins", marginsToJson(setup.margins())},
            {"columns", setup.columns().count}, {"gutter", pointsFromFixed(setup.columns().gutter)},
            {"gridStart", pointsFromFixed(setup.baselineGrid().start)},
            {"gridIncrement", pointsFromFixed(setup.baselineGrid().increment)}};
        Json masters = Json::array();
        for (size_t i = 0; i < layout.masters().pageCount(); ++i) {
            const MasterPage& master = layout.masters().page(i);
            masters.push_back({{"margins", marginsToJson(master.margins())}, {"columns", master.columns().count},
                {"gutter", pointsFromFixed(master.columns().gutter)}});
        }
        object[kMastersKey] = std::move(masters);
    }
    if (Json guides = guidesToJson(layout); !guides.empty())
        object[kGuidesKey] = std::move(guides);
    writeStyleSheets(layout.styleSheets(), object);
}

// Masters are read only after the set-up passed, because their count is checked against facing().
// Guides come last because readGuide bounds master pages by data.masters. Once a problem is
// recorded, readList reads no guides.
std::optional<std::pair<std::string, std::string>> readPageSetup(const nlohmann::ordered_json& layout,
    const std::string& where, size_t pageCount, PageSetupData& data)
{
    PageSetupReader read;
    readSetup(read, layout, where, data);
    if (!read.problem)
        readMasters(read, layout, where, data);
    readList(read, layout, where, kGuidesKey, [&](const Json& g, const std::string& at) { readGuide(read, g, at, pageCount, data); });
    return read.problem;
}

// Master pages are added a spread at a time until there are at least as many as were read. Masters
// beyond those read keep what they had.
void applyPageSetup(const PageSetupData& data, Layout& layout)
{
    layout.setup() = data.setup;
    setFacingPages(layout, data.setup.facing());
    while (layout.masters().pageCount() < data.masters.size())
        layout.masters().addSpread();
    for (size_t i = 0; i < data.masters.size(); ++i) {
        layout.masters().page(i).setMargins(data.masters[i].margins);
        layout.masters().page(i).setColumns(data.masters[i].columns);
    }
    for (const GuideData& guide : data.guides) {
        const PageSlot slot{guide.master ? PageList::Masters : PageList::Document, guide.page};
        const xt::PlaceRecord place = placeOf(layout, slot);
        // A spread guide is owned by the first page of its spread: a guide on page index 5 whose
        // place in its spread is 1 goes to the list of page 4.
        const PageSlot owner = guide.set == xt::kGuidePageSet ? slot : PageSlot{slot.list, slot.index - static_cast<size_t>(place.placeInSpread)};
        const GuideListKey key{guide.set, refOf(layout, owner)};
        layout.guides().add(key, guide.kind, guide.entry);
    }
    applyStyleSheets(data.styles, layout);
}

} // namespace host::model
