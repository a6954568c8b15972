// A layout's style sheets in document files: a character or paragraph sheet written by its fields (name,
// font, size, leading, indents, tab stops...), with its record only for bytes no field holds; a sheet of
// kind 5 by its name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/model/document_file/colours_json.h"
#include "host/model/document_file/text_json.h"
#include "host/model/document_model.h"

namespace host::model {

inline constexpr const char* kStyleSheetsKey = "styleSheets";

/// A style sheet as read, before it reaches the layout.
struct StyleData {
    int32_t kind = xt::kCharacterStyle;
    std::vector<uint8_t> record;
    std::vector<uint8_t> tabs;
    std::string name; ///< kind 5, which is its name
};

/// Adds "styleSheets" to a layout's object when the layout has style sheets.
void writeStyleSheets(const StyleSheets& sheets, nlohmann::ordered_json& object);

/// Checks the layout object's "styleSheets" (which may be absent) into `styles`.
std::optional<TextJsonProblem> readStyleSheets(const nlohmann::ordered_json& layout, const std::string& where,
    const ColourNames& colours, std::vector<StyleData>& styles);

/// Adds the style sheets read to the layout, in their order.
void applyStyleSheets(const std::vector<StyleData>& styles, Layout& layout);

} // namespace host::model
