// Every example document saved, opened and saved again gives the same bytes, and its items keep the
// references the file gives them whatever the host opened before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/app/checks/documents_text.h"
#include "host/model/document_file/document_json.h"
#include "testing/temporary_folder.h"

namespace host::app {
namespace {

namespace fs = std::filesystem;

const fs::path kRoundTripExamples = XT_EXAMPLES_DIR;

/// examples/*.json and examples/*/*.json, in name order.
std::vector<fs::path> exampleDocuments()
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(kRoundTripExamples)) {
        if (entry.path().extension() == ".json" && fs::relative(entry.path(), kRoundTripExamples).begin()->string() != "..")
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string savedText(const model::Project& project)
{
    std::ostringstream out;
    model::writeDocumentJson(out, project);
    return out.str();
}

/// The references of a layout's items (master page items and table cells included) as the file gives them.
std::set<int64_t> writtenRefs(const nlohmann::json& layout)
{
    std::set<int64_t> refs;
    const auto add = [&refs](const nlohmann::json& item, const auto& self) -> void {
        refs.insert(item.at("ref").get<int64_t>());
        if (const auto table = item.find("table"); table != item.end()) {
            for (const nlohmann::json& cell : table->value("cells", nlohmann::json::array())) {
                if (!cell.is_null())
                    self(cell, self);
            }
        }
    };
    for (const char* list : {"items", "masterItems"}) {
        for (const nlohmann::json& item : layout.value(list, nlohmann::json::array()))
            add(item, add);
    }
    return refs;
}

std::set<int64_t> modelRefs(const model::Layout& layout)
{
    const std::vector<int32_t>& order = layout.items().stackingOrder();
    return {order.begin(), order.end()};
}

TEST(DocumentRoundTrip, EveryExampleDocumentSavedOpenedAndSavedAgainGivesTheSameBytes)
{
    const std::vector<fs::path> documents = exampleDocuments();
    ASSERT_GE(documents.size(), 12u);
    for (const fs::path& file : documents) {
        SCOPED_TRACE(file.string());
        // One host, as a session that saves, opens what it saved and saves again.
        model::DocumentModel model;
        const model::OpenResult opened = model::openDocument(file, model);
        ASSERT_TRUE(opened) << opened.error;
        const std::string first = savedText(*opened.project);
        const model::OpenResult again = model::documentFromText(first, model);
        ASSERT_TRUE(again) << again.error;
        const std::string second = savedText(*again.project);
        EXPECT_TRUE(second == first) << "the second save differs at " << firstDifference(first, second);
    }
}

TEST(DocumentRoundTrip, ItemsKeepTheirReferencesWhateverTheHostOpenedBefore)
{
    for (const fs::path& file : exampleDocuments()) {
        SCOPED_TRACE(file.string());
        const nlohmann::json written = nlohmann::json::parse(xt_testing::readFile(file));
        model::DocumentModel model;
        model.newDocument({.pageCount = 5});
        ASSERT_TRUE(model::openDocument(kRoundTripExamples / "example-document.json", model));
        const model::OpenResult opened = model::openDocument(file, model);
        ASSERT_TRUE(opened) << opened.error;
        for (size_t l = 0; l < opened.project->layoutCount(); ++l)
            EXPECT_EQ(modelRefs(opened.project->layout(l)), writtenRefs(written.at("layouts").at(l))) << "layout " << l;
    }
}

} // namespace
} // namespace host::app
