// A host with Trimora's probe loaded and a document of two 612 x 792 pt pages, and what every Trimora
// test asks of it: the marks the plug-in made (its tagged items), the guides of a page, the settings
// dialog answered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/ui/user/dialog_script.h"
#include "testing/probe_host.h"
#include "testing/test_document.h"
#include "trimora/settings/crop_blocks.h"
#include "trimora/tests/probe/probe_api.h"

namespace trimora::testing {

using host::model::testdoc::pt;
using host::model::testdoc::rect;

/// One of the plug-in's items as a user sees it: what it is, where, and what its tag says.
struct Mark {
    int32_t ref = 0;
    xt::BoxKind kind{};
    uint8_t shape = 0;
    xt::FixedRect rect{};
    double angle = 0;
    uint8_t lineStyle = 0;
    uint8_t arrowheads = 0;
    int16_t colour = 0;
    int16_t background = 0;
    int16_t tagKind = -1;
    Stamp stamp{};
    std::string text;
};

/// A guide as the page shows it.
struct ShownGuide {
    int32_t kind;  // 1 vertical, 2 horizontal
    double position;
    xt::FourLetterCode colour;
    bool locked;
    bool onSpread;
    bool operator==(const ShownGuide&) const = default;
};

class TrimoraTest : public xt_testing::ProbeHostTest {
protected:
    TrimoraTest() : ProbeHostTest(XT_PROBE_FILE) {}

    void SetUp() override;

    /// A new host and document, the probe's table found again in the module the new host loaded.
    void restartWithDocument(int32_t pages);

    /// The built-in settings with a trim area smaller than the page, so that the marks stand on it.
    static CropSet settings(double trimWidth = 432, double trimHeight = 648);

    /// ApplyMarks on the current page (ModeNoMarks unless told), or around `box`.
    bool apply(const CropSet& s, int16_t mode = 0, int32_t box = 0, Stamp replaced = {});
    bool applyAroundBox(const CropSet& s, int32_t box);

    /// The items that carry a 28-byte tag, in the order they were made.
    std::vector<Mark> marks();
    std::vector<Mark> marksOfKind(int16_t tagKind);
    /// The lines among them, as (x1, y1, x2, y2) in points.
    std::vector<std::vector<double>> lineEnds(int16_t tagKind = 0);
    /// The guides of page `page` (from 1) and of its spread.
    std::vector<ShownGuide> guides(int32_t page = 1);
    /// The positions of the guides of `kind` and orientation `guideKind` (1 vertical, 2 horizontal), in order.
    static std::vector<double> positionsOf(const std::vector<ShownGuide>& all, xt::FourLetterCode kind, int32_t guideKind);
    /// How many of the page's and its spread's guides are of `kind`.
    size_t guidesOfKind(xt::FourLetterCode kind, int32_t page = 1);

    /// "Trimora Settings..." answered with `actions`, then OK.
    bool runSettings(const std::vector<host::ui::DialogAction>& actions);

    /// The page's or box's stored block.
    std::optional<CropSetBlock> pageBlock(int32_t page = 1);
    std::optional<CropSetBlock> boxBlock(int32_t box);
    /// The text a text box holds, "\r" ending paragraphs.
    std::string textOf(int32_t box);
    /// The same, every character as the story holds it.
    std::u16string storyText(int32_t box);

    const probe::ProbeApi* m_probe = nullptr;
};

} // namespace trimora::testing
