// Tab stops in document files, as paragraph runs and paragraph style sheets both write them: a list of
// objects, each a position with its alignment, align character and fill characters.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/model/document_file/text_json_checker.h"
#include "host/model/text/tab_stops.h"

namespace host::model {

nlohmann::ordered_json tabStopsJson(const TabStops& tabs);

/// The tab stops of `list`, each checked; nullopt, with the problem kept by `check`, for a damaged one.
std::optional<TabStops> readTabStops(TextJsonChecker& check, const nlohmann::ordered_json& list, const std::string& where);

} // namespace host::model
