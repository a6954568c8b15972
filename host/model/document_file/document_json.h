// Documents saved and opened as JSON files: one project a file, with its layouts and pages.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "host/model/document_file/bounded_json_parse.h"
#include "host/model/document_file/document_format.h"
#include "host/model/document_model.h"

namespace host::model {

/// The outcome of reading a document: the project added to the model, or why nothing was added.
struct OpenResult {
    Project* project = nullptr;
    std::string error;
    explicit operator bool() const { return project != nullptr; }
};

/// The outcome of writing a document: empty when it was written.
struct SaveResult {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

/// Keys keep their written order, so a saved file reads top-down: format, version, then the content.
nlohmann::ordered_json documentToJson(const Project& project);
/// documentToJson without each layout's "highestRef": the highest reference its items have had only grows
/// (an Undo that takes out the items a command made leaves it higher, as it must for a reference kept in
/// the document never to come to name another item), so what Undo gives back, what a failed command
/// leaves and what a test compares is the rest.
nlohmann::ordered_json documentContentJson(const Project& project);
/// Writes the text of documentToJson printed with an indent of two, without ever holding the whole
/// document as JSON: a layout's items and stories are made and written one at a time.
void writeDocumentJson(std::ostream& out, const Project& project);

/// Checks the whole document before it touches the model, so a damaged one adds nothing.
/// The new project is added but not made current.
OpenResult documentFromJson(const nlohmann::ordered_json& document, DocumentModel& model);
/// As documentFromJson, from the text of a file; text that is not JSON is refused with where it broke, and
/// text nested or sized past `limits` before it is read whole.
OpenResult documentFromText(std::string_view text, DocumentModel& model, const DocumentReadLimits& limits = {});
/// As documentFromText, parsing the text as the stream gives it, so that a large file is never held
/// whole as text; a stream that fails to read is refused as "it cannot be read".
OpenResult documentFromStream(std::istream& in, DocumentModel& model, const DocumentReadLimits& limits = {});

/// Writes next to the target and renames over it, so a failed save leaves the old file as it was. A message
/// names the file `shownAs` when given (the path as the user wrote it), else by its own path.
SaveResult saveDocument(const Project& project, const std::filesystem::path& file, std::string_view shownAs = {});
/// Reads the file and adds its project to the model; the first layout becomes current. A message names the
/// file as saveDocument's does.
OpenResult openDocument(const std::filesystem::path& file, DocumentModel& model, std::string_view shownAs = {});

} // namespace host::model
