// The files in examples/ stay usable: the document opens and saves back unchanged, every session parses.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/app/drawing/page_svg.h"
#include "host/app/drawing/page_svg_colours.h"
#include "host/app/script/script_parser.h"
#include "host/model/document_file/document_json.h"
#include "host/model/pages/page_names.h"
#include "testing/temporary_folder.h"

namespace host::app {
namespace {

namespace fs = std::filesystem;
using xt_testing::readFile;

// The examples folder comes from the XT_EXAMPLES_DIR definition, and every test below reads its
// files relative to it.
const fs::path kExamples = XT_EXAMPLES_DIR;

TEST(Examples, TheExampleDocumentOpensAndSavesBackUnchanged)
{
    model::DocumentModel documents;
    const model::OpenResult opened = model::openDocument(kExamples / "example-document.json", documents);
    // The assertion ends the test when opening fails, so later lines never use an empty project;
    // the opener's error text is printed with the failure.
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.project->layoutCount(), 2u);

    xt_testing::TemporaryFolder folder;
    ASSERT_TRUE(model::saveDocument(*opened.project, folder.path() / "copy.json"));
    // The files are compared byte for byte, so any change the saver makes in key order, spacing or
    // number format fails the test.
    EXPECT_EQ(readFile(folder.path() / "copy.json"), readFile(kExamples / "example-document.json"));
}

TEST(Examples, TheExampleDocumentsColoursShowOnItsFirstPage)
{
    model::DocumentModel documents;
    const model::OpenResult opened = model::openDocument(kExamples / "example-document.json", documents);
    ASSERT_TRUE(opened) << opened.error;
    const model::Layout& layout = opened.project->layout(0);
    // Looks a colour up by name in the first layout's colour list and gives its SVG colour text at
    // `shade`; an unknown name is reported and yields an empty string, so the search that uses it
    // still runs and fails.
    const auto shown = [&](const char* name, xt::Fixed shade) {
        const model::Colour* colour = layout.colours().findByName(name);
        EXPECT_NE(colour, nullptr) << name;
        return colour ? *svgColour(layout.colours(), colour->id(), shade) : std::string();
    };
    const std::string svg = drawPageSvg(layout, 0);
    EXPECT_NE(svg.find("stroke=\"" + shown("Harbour Blue", xt::kFixedOne) + "\" stroke-width=\"2\""), std::string::npos) << svg;
    // Sunflower is drawn at half shade, kFixedOne / 2, while the other colours are expected at
    // full shade, kFixedOne.
    EXPECT_NE(svg.find("fill=\"" + shown("Sunflower", xt::kFixedOne / 2) + "\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke=\"" + shown("Red", xt::kFixedOne) + "\" stroke-width=\"4\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"" + shown("Harbour Blue", xt::kFixedOne) + "\">Scaled by Amplex.</text>"), std::string::npos) << svg;
}

TEST(Examples, TheLayersAndSectionsExampleOpensSavesBackAndDrawsItsGuidesAndShownLayers)
{
    model::DocumentModel documents;
    const model::OpenResult opened = model::openDocument(kExamples / "pages-document.json", documents);
    ASSERT_TRUE(opened) << opened.error;
    const model::Layout& layout = opened.project->layout(0);
    // Pages 0 and 2 carry names from different numbering styles, "i" and "A-1", rather than plain
    // numbers.
    EXPECT_EQ(model::pageName(layout, 0), "i");
    EXPECT_EQ(model::pageName(layout, 2), "A-1");
    ASSERT_EQ(layout.layers().inOrder().size(), 3u);
    EXPECT_EQ(layout.layers().current(), layout.layers().findByName("Marks")->id);
    // Ruler origins are fixed-point, so 36 whole units are stored as 36 * kFixedOne.
    EXPECT_EQ(layout.settings().rulerOrigin.top, 36 * xt::kFixedOne);

    xt_testing::TemporaryFolder folder;
    ASSERT_TRUE(model::saveDocument(*opened.project, folder.path() / "copy.json"));
    EXPECT_EQ(readFile(folder.path() / "copy.json"), readFile(kExamples / "pages-document.json"));

    // Only the guide kind GRD1 is given a colour here (red); the second guide is expected in
    // #3399ff, which is not set in this map.
    model::GuideKindColours colours;
    colours.set(xt::fourCC("GRD1"), {0xFFFF, 0, 0});
    const std::string svg = drawPageSvg(layout, 0, colours);
    // On the 612 by 792 page, the vertical guide at x 306 spans y 0 to 792 and the horizontal
    // guide at y 420 spans x 0 to 612.
    EXPECT_NE(svg.find("class=\"guide\" x1=\"306\" y1=\"0\" x2=\"306\" y2=\"792\" fill=\"none\" stroke=\"#ff0000\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("class=\"guide\" x1=\"0\" y1=\"420\" x2=\"612\" y2=\"420\" fill=\"none\" stroke=\"#3399ff\""), std::string::npos) << svg;
    int hidden = 0;
    // Each top-level item on page 0 must have its data-item mark in the drawing exactly when its
    // layer is visible; hidden items are counted as well.
    for (int32_t ref : layout.items().topLevelOnPage(layout.page(0).ref())) {
        const bool shown = layout.layers().find(layout.items().find(ref)->layer())->visible;
        hidden += shown ? 0 : 1;
        EXPECT_EQ(svg.find("data-item=\"" + std::to_string(ref) + "\"") != std::string::npos, shown) << ref;
    }
    EXPECT_EQ(hidden, 1) << "the Sunflower box sits on the hidden layer";
}

TEST(Examples, EverySessionParses)
{
    int sessions = 0;
    // The walk goes into subfolders too, and only files ending in .txt count as sessions.
    for (const auto& entry : fs::recursive_directory_iterator(kExamples)) {
        if (entry.path().extension() != ".txt")
            continue;
        const std::string name = fs::relative(entry.path(), kExamples).string();
        const ParseResult parsed = parseScript(readFile(entry.path()));
        // The first session that fails to parse ends the test, and its first error is shown with
        // the session's path relative to the examples folder.
        ASSERT_TRUE(parsed.script) << formatScriptError(name, parsed.errors.front());
        EXPECT_FALSE(parsed.script->commands.empty()) << name;
        ++sessions;
    }
    // Guards against the loop passing with no session found at all.
    EXPECT_GT(sessions, 0) << "no session in " << kExamples;
}

} // namespace
} // namespace host::app
