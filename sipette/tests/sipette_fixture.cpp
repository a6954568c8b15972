// The Sipette test fixture.
#include "sipette/tests/sipette_fixture.h"

#include "host/app/script/script_parser.h"
#include "host/host_context.h"
#include "host/model/colours/colour_table.h"
#include "xtapi/operations.h"

namespace sipette::testing {
namespace {

// Uses the stream's default formatting, so 100.0 is written as "100" and 12.5 as "12.5".
std::string number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Writes a point as "x y", as the session lines take it; {100, 100} becomes "100 100".
std::string point(At at)
{
    return number(at.x) + " " + number(at.y);
}

/// The probe module adds the eyedropper to the palette under its own name.
constexpr char kChooseTool[] = "tool SipetteProbe\n";

} // namespace

std::string pressAt(At at)
{
    // For {100, 100} this gives three lines, "mouse up after 2 at 100 100", "mouse down after 3"
    // and "mouse up after 2"; only the first carries the point.
    return "mouse up after 2 at " + point(at) + "\nmouse down after 3\nmouse up after 2\n";
}

std::string colourPick(At at, bool alt, const std::string& dialog, At click)
{
    // Alt is read at the click, then at the press.
    std::string lines = kChooseTool + pressAt(at);
    // With alt, the Alt down and up lines follow the press in place of the dialog's lines, so
    // `dialog` is not used at all.
    if (alt)
        lines += "key alt down after 1\nkey alt up after 1\n";
    else
        lines += dialog;
    // The click line always comes last, after the press and the Alt or dialog lines.
    return lines + "click " + point(click) + "\n";
}

std::string attributePick(At source, At target, bool altAtEnd, const std::string& dialog)
{
    // Alt goes down with no delay once the tool is chosen; only the delay before its release
    // differs, 1 without altAtEnd and 2 with it.
    std::string lines = std::string(kChooseTool) + "key alt down after 0\n";
    if (!altAtEnd)
        lines += "key alt up after 1\n";
    else
        lines += "key alt up after 2\n";
    // Both presses come first, then the dialog's lines, then a click back at the source point.
    return lines + pressAt(source) + pressAt(target) + dialog + "click " + point(source) + "\n";
}

void SipetteTest::SetUp()
{
    // Each ASSERT_NO_FATAL_FAILURE returns from SetUp at the first fatal step, so m_probe stays
    // null if the session or the table lookup failed.
    ProbeHostTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startSessionWithDocument(1));
    ASSERT_NO_FATAL_FAILURE(resolveTable(probe::kProbeSymbol, m_probe));
}

void SipetteTest::startWithoutDocument()
{
    // No document is opened here; of the helpers below, userColours alone checks m_layout and
    // falls back to the session's colour table.
    ASSERT_NO_FATAL_FAILURE(startHost());
    m_host->startSession();
    ASSERT_NO_FATAL_FAILURE(resolveTable(probe::kProbeSymbol, m_probe));
}

host::app::ExitStatus SipetteTest::run(const std::string& lines)
{
    // Both streams are emptied first, so m_out and m_err hold only this run's output, which the
    // tests search after each run.
    m_out.str("");
    m_err.str("");
    const host::app::ParseResult parsed = host::app::parseScript(lines);
    // A script that does not parse is never run: its first error becomes a test failure and
    // BadInput is returned.
    if (!parsed.script) {
        ADD_FAILURE() << parsed.errors.front().message;
        return host::app::ExitStatus::BadInput;
    }
    host::app::ScriptRunner runner(*m_host, m_out, m_err, systemFolder());
    return runner.run(*parsed.script, "session.txt");
}

int16_t SipetteTest::addRgbColour(const std::string& name, std::array<uint8_t, 3> rgb)
{
    // Multiplying by 257 maps 0 to 0 and 255 to exactly 0xFFFF; 12 becomes 3084.
    const auto wide = [](uint8_t c) { return static_cast<uint16_t>(c * 257); };
    const auto added = layout().colours().add(name, host::model::ColourValue::rgb({wide(rgb[0]), wide(rgb[1]), wide(rgb[2])}),
        host::model::Ink::Process);
    EXPECT_TRUE(added) << name;
    // added.id is returned whether or not the add succeeded; the EXPECT only records a failure.
    return added.id;
}

host::model::Item& SipetteTest::colourBox(const xt::FixedRect& bounds, int16_t colour)
{
    host::model::Item& box = host::model::testdoc::addBox(layout(), 0, bounds);
    box.setBackground({colour, xt::kFixedOne});
    box.setWeight(0);
    return box;
}

std::vector<std::string> SipetteTest::userColours()
{
    // The colours every new table starts with (the host's Blue, Red and Green among them) are left out.
    host::model::ColourChanges changes;
    // A table built from scratch holds only the colours every table starts with; any name found
    // there is skipped.
    const host::model::ColourTable fresh(0, changes);
    std::vector<std::string> names;
    // Without a layout, as after startWithoutDocument, the documents' colour table is read
    // instead.
    const host::model::ColourTable& table = m_layout ? m_layout->colours() : m_host->documents().colours().table();
    for (const host::model::Colour& colour : table.colours()) {
        if (!fresh.findByName(colour.name()))
            names.push_back(colour.name());
    }
    return names;
}

const host::model::Colour* SipetteTest::colour(const std::string& name) const
{
    return m_layout->colours().findByName(name);
}

int32_t SipetteTest::currentTool()
{
    return m_layout->items().selection().tool();
}

} // namespace sipette::testing
