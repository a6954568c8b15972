// Writes a project as a JSON document: its format and version, layouts and pages; whole, or straight
// into a file with a layout's items and stories made one at a time.
#include "host/model/document_file/document_json.h"

#include "host/model/document_file/colours_json.h"
#include "host/model/document_file/document_json_points.h"
#include "host/model/document_file/items_json.h"
#include "host/model/document_file/json_pretty_writer.h"
#include "host/model/document_file/page_setup_json.h"
#include "host/model/document_file/pages_json.h"
#include "host/model/document_file/text_json.h"

namespace host::model {
namespace {

// A page becomes an object of just its width and height, each turned from the model's fixed-point
// size into points.
nlohmann::ordered_json pageToJson(const Page& page)
{
    return {{"width", pointsFromFixed(page.size().width)}, {"height", pointsFromFixed(page.size().height)}};
}

/// Everything of a layout's object that comes before its items and stories.
nlohmann::ordered_json layoutHeadJson(const Layout& layout)
{
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    for (const Page& page : layout.pages())
        pages.push_back(pageToJson(page));
    // The name and pages come first; the page setup, page list and colours are then added to the
    // same object in that order.
    nlohmann::ordered_json object = {{"name", layout.name()}, {"pages", std::move(pages)}};
    writePageSetup(layout, object);
    writeLayoutPages(layout, object);
    writeLayoutColours(layout, object);
    return object;
}

// Builds the whole layout object in memory, the head followed by items, text and the highest
// reference.
nlohmann::ordered_json layoutToJson(const Layout& layout)
{
    nlohmann::ordered_json object = layoutHeadJson(layout);
    writeLayoutItems(layout, object);
    writeLayoutText(layout, object);
    writeHighestItemRef(layout, object);
    return object;
}

/// Everything of the document's object that comes before its layouts.
nlohmann::ordered_json documentHeadJson(const Project& project)
{
    return {{"format", kDocumentFormat}, {"version", kDocumentFormatVersion}, {"name", project.name()}};
}

// Streams one layout: the head members first, then items, master items and stories, each entry
// handed to the writer through a sink rather than gathered into one array.
void writeLayout(PrettyWriter& writer, const Layout& layout)
{
    writer.open('{');
    writer.members(layoutHeadJson(layout));
    writer.list(kItemsKey, [&layout](const JsonSink& sink) { forEachItemJson(layout, sink); });
    writer.list(kMasterItemsKey, [&layout](const JsonSink& sink) { forEachMasterItemJson(layout, sink); });
    writer.list(kStoriesKey, [&layout](const JsonSink& sink) { forEachStoryJson(layout, sink); });
    // Starts empty, so the writer gets only the members that the data blocks and the highest
    // reference actually add.
    nlohmann::ordered_json tail = nlohmann::ordered_json::object();
    writeLayoutDataBlocks(layout, tail);
    writeHighestItemRef(layout, tail);
    writer.members(tail);
    writer.close('}');
}

} // namespace

nlohmann::ordered_json documentToJson(const Project& project)
{
    nlohmann::ordered_json layouts = nlohmann::ordered_json::array();
    for (size_t i = 0; i < project.layoutCount(); ++i)
        layouts.push_back(layoutToJson(project.layout(i)));
    nlohmann::ordered_json document = documentHeadJson(project);
    document["layouts"] = std::move(layouts);
    return document;
}

// The same tree as documentToJson, but without each layout's "highestRef". Two projects with equal
// content then give equal JSON even if removed items raised one's counter.
nlohmann::ordered_json documentContentJson(const Project& project)
{
    nlohmann::ordered_json document = documentToJson(project);
    // "layouts" is always present here, because documentToJson sets it even when there are no
    // layouts.
    for (nlohmann::ordered_json& layout : document["layouts"])
        layout.erase(kHighestRefKey);
    return document;
}

// Writes the same head as documentToJson, but each layout goes to the stream as it is made, so the
// document is never held whole.
void writeDocumentJson(std::ostream& out, const Project& project)
{
    PrettyWriter writer(out);
    writer.open('{');
    writer.members(documentHeadJson(project));
    writer.key("layouts");
    writer.open('[');
    for (size_t i = 0; i < project.layoutCount(); ++i) {
        writer.entry();
        writeLayout(writer, project.layout(i));
    }
    // Closes the list and then the object, the reverse of the order in which they were opened.
    writer.close(']');
    writer.close('}');
}

} // namespace host::model
