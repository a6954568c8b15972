// A host with Sipette's probe loaded and a one-page document, and the session lines a user's picks take:
// the eyedropper chosen, a click, the cursor moved and pressed, Alt held or not, the dialog answered.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "host/app/program/script_runner.h"
#include "host/model/document_model.h"
#include "sipette/tests/probe/probe_api.h"
#include "testing/probe_host.h"
#include "testing/test_document.h"

namespace sipette::testing {

using host::model::testdoc::pt;
using host::model::testdoc::rect;

/// A page point, in points from the page's top-left corner.
struct At {
    double x;
    double y;
};

/// Lines that move the cursor to `at` while the button is up, then press and release there.
std::string pressAt(At at);

/// A colour pick: a click at `click`, the press at `at`; with `alt`, Alt is held at the press, which makes
/// the colours without the dialog. `dialog` holds the dialog's actions (without its closing `dialog ok`).
std::string colourPick(At at, bool alt = false, const std::string& dialog = "dialog ok\n", At click = {1, 1});

/// An attribute pick: Alt held at the click, the press on `source`, then on `target`; with `altAtEnd`
/// still held there, which copies without the dialog.
std::string attributePick(At source, At target, bool altAtEnd, const std::string& dialog = "");

class SipetteTest : public xt_testing::ProbeHostTest {
protected:
    SipetteTest() : ProbeHostTest(XT_PROBE_FILE) {}

    void SetUp() override;
    /// The host started with the probe, a session and no document.
    void startWithoutDocument();

    /// Runs the lines as a session; what it printed is in m_out and m_err.
    host::app::ExitStatus run(const std::string& lines);

    /// A colour of the current layout made from 8-bit values.
    int16_t addRgbColour(const std::string& name, std::array<uint8_t, 3> rgb);
    /// A box filled with a colour at full shade, with no frame.
    host::model::Item& colourBox(const xt::FixedRect& bounds, int16_t colour);
    /// The names of the colours a new table does not have, in the order of the list.
    std::vector<std::string> userColours();
    const host::model::Colour* colour(const std::string& name) const;
    int32_t currentTool();

    const probe::ProbeApi* m_probe = nullptr;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

} // namespace sipette::testing
