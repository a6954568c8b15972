// One plug-in's preferences file damaged on a machine with the whole family (Trimora's): the program says so
// as the plug-ins start, Trimora goes on with its built-in settings, and the others work as they do on a
// fresh machine: the tour of the family prints what it prints there.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "host/app/program/host_program.h"
#include "testing/temporary_folder.h"
#include "trimora/settings/preferences.h"

namespace family::testing {
namespace {

namespace fs = std::filesystem;
using xt_testing::readFile;
using xt_testing::writeFile;

const fs::path kExamples = XT_EXAMPLES_DIR;

struct Damage {
    const char* what;
    std::string bytes;
};

// Each damage leaves a file Trimora cannot take as its preferences.
const Damage kDamages[] = {
    {"three bytes", "XYZ"},
    {"an empty file", ""},
    {"a resource map cut short", std::string("\0\0\1\0\0\0\1\x10\0\0\0\x80", 12)},
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.what;
}

class DamagedPreferencesFamilyTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPreferencesFamilyTest, TrimoraSaysSoAtStartAndTheTourRunsAsOnAFreshMachine)
{
    const xt_testing::TemporaryFolder folder("damaged-preferences");
    const fs::path preferences = folder / "system" / "Trimora(tm) Preferences";
    fs::create_directories(folder / "system");
    fs::create_directories(folder / "work");
    writeFile(preferences, GetParam().bytes);
    fs::copy_file(kExamples / "example-document.json", folder / "work" / "example-document.json");

    host::app::ProgramOptions options;
    options.pluginDirectory = XT_PLUGIN_FOLDER;
    options.systemDirectory = folder / "system";
    options.workDirectory = folder / "work";
    options.script = kExamples / "session.txt";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(host::app::runHostProgram(options, out, err), host::app::ExitStatus::Ok) << err.str();
    EXPECT_EQ(err.str(), "");

    // The messages of the start (the host's own about the file, then Trimora's) come before the tour's lines.
    const std::string tour = readFile(kExamples / "session.expected");
    const std::string printed = out.str();
    const size_t tourStart = printed.find(tour.substr(0, tour.find('\n')));
    ASSERT_NE(tourStart, std::string::npos) << printed;
    const std::string atStart = printed.substr(0, tourStart);
    const std::string told = std::string("[message] VORNE: ") + trimora::kPreferencesUnreadable
        + " The file is left as it is; when you save a preset or a guide colour, it is kept beside the new file as"
          " \"Trimora(tm) Preferences (not read)\".\n";
    EXPECT_NE(atStart.find(told), std::string::npos) << atStart;
    EXPECT_EQ(printed.substr(tourStart), tour);
    EXPECT_EQ(readFile(preferences), GetParam().bytes) << "the damaged file is left as it is";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPreferencesFamilyTest, ::testing::ValuesIn(kDamages));

} // namespace
} // namespace family::testing
