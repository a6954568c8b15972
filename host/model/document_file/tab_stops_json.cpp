// Tab stops written and read as lists of objects.
#include "host/model/document_file/tab_stops_json.h"

#include "host/model/document_file/document_json_points.h"

namespace host::model {

// Every key is written, zeros included, with position in points and fill as two numbers, all of
// which readTabStops takes back.
nlohmann::ordered_json tabStopsJson(const TabStops& tabs)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TabStop& tab : tabs) {
        list.push_back({{"position", pointsFromFixed(tab.position)}, {"alignment", tab.alignment},
            {"alignCharacter", tab.alignCharacter}, {"fill", {tab.fill[0], tab.fill[1]}}});
    }
    return list;
}

// Each stop must be an object with only these keys; position is required, alignment runs 0 to 3
// and alignCharacter 0 to 0xFFFF, both 0 when absent, and fill is up to two numbers from 0 to
// 0xFFFF.
std::optional<TabStops> readTabStops(TextJsonChecker& check, const nlohmann::ordered_json& list, const std::string& where)
{
    if (!list.is_array())
        return check.fail(where, "must be a list of tab stops"), std::nullopt;
    TabStops tabs;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = TextJsonChecker::index(where, i);
        const nlohmann::ordered_json& entry = list[i];
        if (!check.object(entry, at, {"position", "alignment", "alignCharacter", "fill"}))
            return std::nullopt;
        TabStop tab;
        // When "position" is missing, required gives a null value that fixed also refuses, but the
        // checker keeps the "is missing" problem it met first.
        const auto position = check.fixed(check.required(entry, at, "position"), TextJsonChecker::join(at, "position"));
        const auto alignment = check.optionalInteger(entry, at, "alignment", 0, 3, 0);
        const auto alignCharacter = check.optionalInteger(entry, at, "alignCharacter", 0, 0xFFFF, 0);
        const auto fill = check.integers(entry, at, "fill", 2, 0, 0xFFFF);
        // All four are checked before any is used, so the problem kept is the first one in this
        // order.
        if (!position || !alignment || !alignCharacter || !fill)
            return std::nullopt;
        tab.position = *position;
        tab.alignment = static_cast<int16_t>(*alignment);
        tab.alignCharacter = static_cast<uint16_t>(*alignCharacter);
        // Missing fill numbers are zero: "fill": [46] gives 46 and 0.
        tab.fill[0] = fill->size() > 0 ? static_cast<uint16_t>((*fill)[0]) : 0;
        tab.fill[1] = fill->size() > 1 ? static_cast<uint16_t>((*fill)[1]) : 0;
        tabs.push_back(tab);
    }
    return tabs;
}

} // namespace host::model
