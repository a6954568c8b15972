// Saving a document to a file and opening one, without ever leaving a half-written file behind.
#include <fstream>
#include <new>
#include <system_error>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/files/replacing_write.h"
#include "host/model/limits.h"

namespace host::model {
namespace {

namespace fs = std::filesystem;

std::string describe(const fs::path& file, std::string_view shownAs)
{
    return "\"" + (shownAs.empty() ? file.string() : std::string(shownAs)) + "\"";
}

/// A layout whose items took references past the highest a document keeps, which no reader would open.
std::optional<std::string> beyondTheReferences(const Project& project)
{
    for (size_t i = 0; i < project.layoutCount(); ++i) {
        const Layout& layout = project.layout(i);
        if (layout.items().highestRef() > kMostItemRef)
            return "the layout \"" + layout.name() + "\" numbers its items past " + std::to_string(kMostItemRef)
                + ", which no document keeps";
    }
    return std::nullopt;
}

/// Writes the document straight into the file (never the whole text, nor the whole document as JSON, in
/// memory beside the model).
SaveResult writeDocument(const fs::path& file, std::string_view shownAs, const Project& project)
{
    if (const auto problem = beyondTheReferences(project))
        return {"cannot write " + describe(file, shownAs) + ": " + *problem};
    const WriteProblem problem = replaceFileWith(file, [&project](std::ostream& out) -> WriteProblem {
        try {
            writeDocumentJson(out, project);
            out << "\n";
        } catch (const nlohmann::ordered_json::type_error&) {
            // The serializer refuses names that are not UTF-8 rather than write a file no reader accepts.
            return "a name in the document is not UTF-8 text";
        } catch (const std::bad_alloc&) {
            return "there is not enough memory to write it";
        }
        return std::nullopt;
    });
    if (problem)
        return {"cannot write " + describe(file, shownAs) + ": " + *problem};
    return {};
}

} // namespace

SaveResult saveDocument(const Project& project, const fs::path& file, std::string_view shownAs)
{
    return writeDocument(file, shownAs, project);
}

OpenResult openDocument(const fs::path& file, DocumentModel& model, std::string_view shownAs)
{
    std::error_code error;
    if (!fs::exists(file, error))
        return {nullptr, "cannot open " + describe(file, shownAs) + ": no such file"};
    if (!fs::is_regular_file(file, error))
        return {nullptr, "cannot open " + describe(file, shownAs) + ": it is not a file"};
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return {nullptr, "cannot open " + describe(file, shownAs) + ": it cannot be read"};
    OpenResult result = documentFromStream(in, model);
    if (!result)
        return {nullptr, "cannot open " + describe(file, shownAs) + ": " + result.error};
    model.setCurrent(&result.project->layout(0));
    return result;
}

} // namespace host::model
