// Vettor's test fixture: the host, the palette and the preference file as a user meets them.
#include "vettor/tests/vettor_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/ui/dialogs/dialog_runner.h"
#include "testing/temporary_folder.h"

namespace vettor::testing {
namespace {

// These are the bitmap ids iconOf matches against a cell picture's marks to name its kind and its
// marks.
constexpr int32_t kProcessIcon = 20000;
constexpr int32_t kSpotIcon = 20001;
constexpr int32_t kFixedMark = 20002;
constexpr int32_t kMixedMark = 20003;

// Maps a percentage onto the 16-bit range: 100 gives 0xFFFF, and 12.5 gives lround(8191.875) =
// 8192.
uint16_t component(double percent)
{
    return static_cast<uint16_t>(std::lround(percent * 0xFFFF / 100));
}

// The row's name is the text of the first mark that has no bitmap; the result is "?" when there is
// no picture or no such mark.
std::string nameIn(const host::ui::Picture* picture)
{
    if (!picture)
        return "?";
    for (const host::ui::PictureMark& mark : picture->marks) {
        if (mark.bitmap == 0)
            return mark.text;
    }
    return "?";
}

std::string swatchOf(const host::ui::Picture* picture)
{
    if (!picture || !picture->fill)
        return "no swatch";
    char text[8];
    // Each 16-bit channel is shown by its high byte, so 0xFFFF becomes ff, and the text needs 7
    // characters plus the null.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", picture->fill->red >> 8, picture->fill->green >> 8, picture->fill->blue >> 8);
    return text;
}

std::string iconOf(const host::ui::Picture* picture)
{
    if (!picture)
        return "no icon";
    std::string kind = "?";
    std::string marks;
    // When a picture carries several kind icons, the last one wins; the other marks are appended
    // in the order the picture holds them.
    for (const host::ui::PictureMark& mark : picture->marks) {
        if (mark.bitmap == kProcessIcon)
            kind = "process";
        else if (mark.bitmap == kSpotIcon)
            kind = "spot";
        else if (mark.bitmap == kFixedMark)
            marks += ", fixed";
        else if (mark.bitmap == kMixedMark)
            marks += ", not spot";
    }
    return kind + marks;
}

} // namespace

// Byte 0 is the shown flag and bytes 1 to 3 stay zero. The four corners follow from byte 4 as
// int32 values in the machine's byte order.
std::string prefsRecord(uint8_t shown, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    std::string bytes(20, '\0');
    bytes[0] = static_cast<char>(shown);
    const int32_t values[] = {left, top, right, bottom};
    std::memcpy(bytes.data() + 4, values, sizeof values);
    return bytes;
}

void VettorTest::SetUp()
{
    // The base set-up runs first; startVettor is wrapped so that a fatal failure inside it stops
    // this test.
    ProbeHostTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startVettor());
}

void VettorTest::startVettor()
{
    ASSERT_NO_FATAL_FAILURE(startHost());
    m_host->startSession();
    m_host->updateMenus();
}

void VettorTest::restart()
{
    m_host->quit();
    ASSERT_NO_FATAL_FAILURE(startVettor());
}

std::vector<std::string> VettorTest::vettorMenuLines()
{
    // Updating the menus first makes the item read Show or Hide as the palette stands now.
    m_host->updateMenus();
    std::vector<std::string> found;
    for (const std::string& line : m_host->menuLines()) {
        if (line.find("Vettor") != std::string::npos)
            found.push_back(line);
    }
    return found;
}

void VettorTest::chooseVettorItem()
{
    const auto lines = vettorMenuLines();
    // Exactly one line must name Vettor; otherwise the lines found are printed and nothing is
    // chosen.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    ASSERT_TRUE(m_host->chooseMenuItem(lines.front()));
}

host::ui::Window* VettorTest::palette()
{
    for (host::ui::Window* window : m_host->windows().windowsOfKind(host::ui::WindowKind::Palette)) {
        // Other palettes may be open, and only the one titled "VORNE Vettor" is Vettor's.
        if (window->title() == "VORNE Vettor")
            return window;
    }
    return nullptr;
}

void VettorTest::act(const host::ui::DialogAction& action)
{
    host::ui::Window* open = palette();
    ASSERT_NE(open, nullptr) << "the palette is not open";
    const auto problem = host::ui::actOnPalette(open->ref(), action);
    // actOnPalette gives back a problem when the palette refuses the action, and its text becomes
    // the failure message.
    ASSERT_FALSE(problem) << *problem;
}

int32_t VettorTest::rowOf(const std::string& name)
{
    host::ui::Window* open = palette();
    const host::ui::WindowItem* list = open ? open->item(kList) : nullptr;
    for (int32_t row = 0; list && row < list->rowCount(); ++row) {
        if (nameIn(list->cell(row, 0)) == name)
            return row;
    }
    return -1;
}

std::vector<std::string> VettorTest::rows()
{
    std::vector<std::string> out;
    host::ui::Window* open = palette();
    const host::ui::WindowItem* list = open ? open->item(kList) : nullptr;
    for (int32_t row = 0; list && row < list->rowCount(); ++row)
        out.push_back(nameIn(list->cell(row, 0)) + ": " + iconOf(list->cell(row, 1)) + " " + swatchOf(list->cell(row, 0)));
    return out;
}

std::string VettorTest::infoLine()
{
    host::ui::Window* open = palette();
    return open ? open->item(kInfo)->text() : std::string("(no palette)");
}

int16_t VettorTest::addCmykColour(const std::string& name, double c, double m, double y, double k, bool spot)
{
    const auto added = layout().colours().add(name,
        host::model::ColourValue::cmyk({component(c), component(m), component(y), component(k)}),
        spot ? host::model::Ink::Spot : host::model::Ink::Process);
    // A failed add is recorded as a test failure, but its id is still returned.
    EXPECT_TRUE(added) << name;
    return added.id;
}

int16_t VettorTest::addRgbColour(const std::string& name, double r, double g, double b, bool spot)
{
    const auto added = layout().colours().add(name, host::model::ColourValue::rgb({component(r), component(g), component(b)}),
        spot ? host::model::Ink::Spot : host::model::Ink::Process);
    EXPECT_TRUE(added) << name;
    return added.id;
}

bool VettorTest::isSpot(const std::string& name)
{
    const host::model::Colour* colour = layout().colours().findByName(name);
    EXPECT_NE(colour, nullptr) << name;
    // A colour that cannot be found fails the test and reads as not spot.
    return colour && colour->isSpot();
}

std::string VettorTest::preferenceBytes() const
{
    const auto path = realPath("Preferences/VORNE_Vettor.prf");
    // No file and an empty file both give "".
    return std::filesystem::exists(path) ? xt_testing::readFile(path) : std::string();
}

void VettorTest::writePreferenceBytes(const std::string& bytes) const
{
    const auto path = realPath("Preferences/VORNE_Vettor.prf");
    std::filesystem::create_directories(path.parent_path());
    // The folder is made first and the file is truncated, so a shorter record leaves no old bytes
    // behind.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace vettor::testing
