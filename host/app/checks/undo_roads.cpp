// Naming a session command's road, and the roads that change documents without an undo step on purpose: the
// host's own, and each plug-in's as its undo roads file declares them.
#include "host/app/checks/undo_roads.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

#include <nlohmann/json.hpp>

#include "host/app/script/script_words.h"
#include "host/host.h"

namespace host::app {
namespace {

using RoadsJson = nlohmann::json;

// The host's own roads that may change the open documents without making an undo step. A road named
// neither here nor in a plug-in's undo roads file that changes them without a step is a finding of the
// undo check.
const NamedRoad kHostNotUndoable[] = {
    {"new", "a new document is added to the open ones, not an edit of one"},
    {"open", "an opened document is added to the open ones, not an edit of one"},
    {"select", "choosing items or text is not an edit of them"},
    {"undo", "Edit > Undo is the undoing itself"},
    {"redo", "Edit > Redo is the redoing itself"},
    {"colour edit", "the host's own colour dialog keeps no undo step, as its edits of the colour table never have"},
};

/// The roads of the script's commands that a plug-in may name, besides "menu <title> > <item>" and
/// "palette <title>" (every other command shares the road "command", which no plug-in speaks for).
constexpr std::string_view kCommandRoads[] = {
    "new", "open", "select", "undo", "redo", "click", "idle", "guide event", "print", "colour edit"};

constexpr std::string_view kNotUndoableKey = "not undoable";
constexpr std::string_view kUndoKeepsAddedKey = "undo keeps what it added";
constexpr std::string_view kRoadsKey = "roads";
constexpr std::string_view kWhyKey = "why";
constexpr std::string_view kInBracketOnlyKey = "only in a bracket that cannot be undone";

/// Whether `road` is one roadOf gives and a plug-in may name: a menu item, a palette or a script command.
bool isRoad(std::string_view road)
{
    constexpr std::string_view kMenu = "menu ";
    constexpr std::string_view kPalette = "palette ";
    if (road.starts_with(kMenu))
        return road.find(" > ") != std::string_view::npos;
    if (road.starts_with(kPalette))
        return road.size() > kPalette.size();
    return std::ranges::find(kCommandRoads, road) != std::end(kCommandRoads);
}

void appendAll(std::vector<NamedRoad>& from, std::vector<NamedRoad>& into)
{
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

/// The first key of `object` that is not among `known`.
std::optional<std::string> unknownKey(const RoadsJson& object, std::span<const std::string_view> known)
{
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end())
            return key;
    }
    return std::nullopt;
}

/// One entry of a table: the roads it names, each with the entry's reason; or what is wrong with it.
std::variant<std::vector<NamedRoad>, std::string> readEntry(const RoadsJson& entry, bool bracketAllowed)
{
    constexpr std::string_view kKnown[] = {kRoadsKey, kWhyKey, kInBracketOnlyKey};
    if (!entry.is_object())
        return "not an object with " + inQuotes(kRoadsKey) + " and " + inQuotes(kWhyKey);
    if (const auto key = unknownKey(entry, std::span(kKnown).first(bracketAllowed ? 3 : 2)))
        return "unknown key " + inQuotes(*key);
    const auto roads = entry.find(kRoadsKey);
    if (roads == entry.end() || !roads->is_array() || roads->empty())
        return inQuotes(kRoadsKey) + " must be a list of one or more roads";
    const auto why = entry.find(kWhyKey);
    if (why == entry.end() || !why->is_string() || why->get_ref<const std::string&>().empty())
        return inQuotes(kWhyKey) + " must give the reason in words";
    const auto bracket = entry.find(kInBracketOnlyKey);
    if (bracket != entry.end() && !bracket->is_boolean())
        return inQuotes(kInBracketOnlyKey) + " must be true or false";
    std::vector<NamedRoad> named;
    for (const RoadsJson& road : *roads) {
        if (!road.is_string() || !isRoad(road.get_ref<const std::string&>()))
            return road.dump() + " is no road (\"menu <title> > <item>\", \"palette <title>\" or a command of the "
                "script such as \"idle\")";
        named.push_back({road.get<std::string>(), why->get<std::string>(), bracket != entry.end() && bracket->get<bool>()});
    }
    return named;
}

/// Adds the table under `key` to `into`, if the file has one; what is wrong with it, naming the entry, when
/// it is malformed.
std::optional<std::string> readTable(const RoadsJson& file, std::string_view key, bool bracketAllowed, std::vector<NamedRoad>& into)
{
    const auto table = file.find(key);
    if (table == file.end())
        return std::nullopt;
    if (!table->is_array())
        return inQuotes(key) + " must be a list of entries";
    for (size_t i = 0; i < table->size(); ++i) {
        auto entry = readEntry((*table)[i], bracketAllowed);
        if (const auto* wrong = std::get_if<std::string>(&entry))
            return inQuotes(key) + " entry " + std::to_string(i + 1) + ": " + *wrong;
        appendAll(std::get<std::vector<NamedRoad>>(entry), into);
    }
    return std::nullopt;
}

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for the compilers that do not deduce an aggregate's arguments (clang before 17).
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::string lastPaletteTitle(Host& host)
{
    const auto palettes = host.windows().windowsOfKind(ui::WindowKind::Palette);
    return palettes.empty() ? std::string() : palettes.back()->title();
}

} // namespace

std::string roadOf(const Command& command, Host& host)
{
    return std::visit(Overloaded{
                          [](const ChooseMenuCommand& menu) { return "menu " + menu.title + " > " + menu.item; },
                          [&host](const PaletteCommand&) { return "palette " + lastPaletteTitle(host); },
                          [](const NewDocumentCommand&) { return std::string("new"); },
                          [](const OpenDocumentCommand&) { return std::string("open"); },
                          [](const UndoCommand& undo) { return std::string(undo.redo ? "redo" : "undo"); },
                          [](const SelectItemsCommand&) { return std::string("select"); },
                          [](const SelectTextCommand&) { return std::string("select"); },
                          [](const SelectAllCommand&) { return std::string("select"); },
                          [](const SelectPageCommand&) { return std::string("select"); },
                          [](const ClickCommand&) { return std::string("click"); },
                          [](const IdleCommand&) { return std::string("idle"); },
                          [](const GuideEventCommand&) { return std::string("guide event"); },
                          [](const PrintCommand&) { return std::string("print"); },
                          [](const ColourEditCommand&) { return std::string("colour edit"); },
                          [](const auto&) { return std::string("command"); },
                      },
        command.action);
}

std::variant<DeclaredRoads, std::string> parseUndoRoads(std::string_view text)
{
    RoadsJson file;
    try {
        file = RoadsJson::parse(text);
    } catch (const RoadsJson::parse_error& error) {
        return "not JSON: " + std::string(error.what());
    }
    constexpr std::string_view kKnown[] = {kNotUndoableKey, kUndoKeepsAddedKey};
    if (!file.is_object())
        return "not an object with " + inQuotes(kNotUndoableKey) + " or " + inQuotes(kUndoKeepsAddedKey);
    if (const auto key = unknownKey(file, kKnown))
        return "unknown key " + inQuotes(*key);
    DeclaredRoads declared;
    if (auto wrong = readTable(file, kNotUndoableKey, true, declared.notUndoable))
        return std::move(*wrong);
    if (auto wrong = readTable(file, kUndoKeepsAddedKey, false, declared.undoKeepsAdded))
        return std::move(*wrong);
    return declared;
}

std::filesystem::path undoRoadsFileOf(const std::filesystem::path& module)
{
    std::filesystem::path file = module;
    return file.replace_extension(".undo-roads.json");
}

std::variant<DeclaredRoads, std::string> readUndoRoadsOf(const std::filesystem::path& module)
{
    const std::filesystem::path file = undoRoadsFileOf(module);
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error)
        return DeclaredRoads{};
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad())
        return "cannot read the undo roads file " + inQuotes(file.string());
    auto declared = parseUndoRoads(text);
    if (const auto* wrong = std::get_if<std::string>(&declared))
        return "the undo roads file " + inQuotes(file.string()) + ": " + *wrong;
    return declared;
}

UndoRoads::UndoRoads()
{
    for (const NamedRoad& road : kHostNotUndoable)
        m_notUndoable.push_back({road, std::string(kTheHost)});
}

void UndoRoads::add(DeclaredRoads declared, std::string plugin)
{
    for (NamedRoad& road : declared.notUndoable)
        m_notUndoable.push_back({std::move(road), plugin});
    for (NamedRoad& road : declared.undoKeepsAdded)
        m_undoKeepsAdded.push_back({std::move(road), plugin});
}

std::optional<std::string_view> UndoRoads::excuse(std::vector<OwnedRoad>& table, std::string_view road,
    Bracket bracket, std::string_view owner)
{
    for (OwnedRoad& entry : table) {
        // The host's roads are no edits whoever carries them out: the creator of the step Edit > Undo undoes.
        if ((entry.owner != owner && entry.owner != kTheHost) || entry.named.road != road)
            continue;
        if (entry.named.inBracketOnly && bracket != Bracket::NotUndoable)
            continue;
        ++entry.taken;
        return entry.named.why;
    }
    return std::nullopt;
}

std::optional<std::string_view> UndoRoads::excuseNotUndoable(std::string_view road, Bracket bracket, std::string_view changer)
{
    return excuse(m_notUndoable, road, bracket, changer);
}

std::optional<std::string_view> UndoRoads::excuseUndoKeepsWhatItAdded(std::string_view road, std::string_view creator)
{
    return excuse(m_undoKeepsAdded, road, Bracket::None, creator);
}

std::vector<UndoRoads::Taken> UndoRoads::taken() const
{
    std::vector<Taken> roads;
    const auto list = [&roads](const std::vector<OwnedRoad>& table, std::string_view name) {
        for (const OwnedRoad& entry : table) {
            if (entry.owner != kTheHost)
                roads.push_back({entry.owner, name, entry.named.road, entry.taken});
        }
    };
    list(m_notUndoable, kNotUndoableKey);
    list(m_undoKeepsAdded, kUndoKeepsAddedKey);
    return roads;
}

} // namespace host::app
