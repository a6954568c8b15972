// A host with Vettor.xnt loaded on a fresh system folder, and the steps Vettor's tests take: the palette
// shown from the View menu, its rows and info line read as a user sees them, actions on it, colours made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/ui/user/dialog_script.h"
#include "host/ui/windows/window_model.h"
#include "testing/probe_host.h"
#include "testing/test_document.h"

namespace vettor::testing {

using host::model::testdoc::pt;
using host::model::testdoc::rect;

/// The palette's items, as a user sees them.
enum PaletteItem : int32_t {
    kList = 1,
    kInfo = 4,
    kSpotButton = 5,
    kProcessButton = 6,
    kFindAny = 7,
    kFindSame = 8,
    kHelp = 9,
};

class VettorTest : public xt_testing::ProbeHostTest {
protected:
    VettorTest() : ProbeHostTest(XT_MODULE_FILE) {}

    void SetUp() override;

    /// A host with Vettor loaded, its session started and its menus brought up to date.
    void startVettor();
    /// Quits the host (palettes closed, then QuitMessage) and starts a new one on the same folder.
    void restart();

    /// The menu lines naming Vettor's item, e.g. {"View > Show Vettor"}.
    std::vector<std::string> vettorMenuLines();
    /// Chooses the View menu's Vettor item, whatever it reads now.
    void chooseVettorItem();

    /// The open palette, or null.
    host::ui::Window* palette();
    /// One action on the open palette, which must take it.
    void act(const host::ui::DialogAction& action);
    void click(int32_t item) { act(host::ui::DialogAction::click(item)); }
    /// A click on row `row`'s name (column 0) or icon (column 1).
    void chooseRow(int32_t row, int32_t column = 0) { act(host::ui::DialogAction::choose(kList, row, host::ui::ItemScope::Front, column)); }
    /// The row showing the colour of that name; -1 when none does.
    int32_t rowOf(const std::string& name);

    /// Each row as "Name: spot" or "Name: process", with ", fixed" for a colour that cannot be switched
    /// and ", not spot" for a process-group colour whose spot value is 0 (its icon carries the mark), and the swatch as "#rrggbb".
    std::vector<std::string> rows();
    std::string infoLine();

    /// A colour of the current layout, spot or process, in CMYK or RGB percentages.
    int16_t addCmykColour(const std::string& name, double c, double m, double y, double k, bool spot);
    int16_t addRgbColour(const std::string& name, double r, double g, double b, bool spot);
    bool isSpot(const std::string& name);

    size_t beepCount() const { return m_host->beeps().size(); }

    /// The bytes of "VORNE_Vettor.prf" in the host's preferences folder ("" when there is none).
    std::string preferenceBytes() const;
    void writePreferenceBytes(const std::string& bytes) const;
};

/// The 20 bytes of a preference record.
std::string prefsRecord(uint8_t shown, int32_t left, int32_t top, int32_t right, int32_t bottom);

} // namespace vettor::testing
