// A layout Twinnel makes, or opens from a project file, is named in what the session prints with its pages, so
// that the next line of a script can go to it.
#include <gtest/gtest.h>

#include <string>

#include "testing/temporary_folder.h"
#include "tools/sweep/testing/sound_runs.h"

namespace twinnel::testing {
namespace {

TEST(NewLayoutSession, TheLayoutTwinnelMakesOrOpensIsNamedSoTheScriptCanGoToIt)
{
    struct Case {
        const char* name;
        const char* destination; // the lines that choose it
        const char* printed;     // the lines that name the layouts, after the dialog's
        const char* layout;      // what the script then gives `layout`
    };
    const Case cases[] = {
        {"new-project", "dialog choose \"Destination:\" 2\n",
            "[document] new layout \"Example_clone > Layout 1\" in a new project: 1 page, 612 x 792 pt\n",
            "Example_clone > Layout 1"},
        {"new-layout", "dialog choose \"Destination:\" 3\n",
            "[document] new layout \"Example > Example_clone\": 1 page, 612 x 792 pt\n", "Example > Example_clone"},
        // A project file the user picks is opened, and the copy goes at its end.
        {"project-file", "dialog choose \"Destination:\" 1\nanswer file target.json\n",
            "[chooser] open file (Layout Projects) \"File to copy to...\" -> target.json\n"
            "[document] opened layout \"Target > Layout 1\": 2 pages, 612 x 792 pt\n",
            "Target > Layout 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xt_testing::TemporaryFolder folder("twinnel-new-layout");
        xt_testing::writeFile(folder / "target.json",
            R"({"format": "vorne-layout", "version": 1, "name": "Target",)"
            R"( "layouts": [{"name": "Layout 1", "pages": [{"width": 612, "height": 792}]}]})");
        const std::string script = std::string("open example-document.json\ndialog set \"Pages:\" \"1\"\n")
            + c.destination + "dialog ok\nmenu VORNE > Twinnel...\nlayout " + c.layout + "\n";
        xt_testing::writeFile(folder / "session.txt", script);
        const sweep::HostRun run = sweep::runSession(folder.path(), folder / "session.txt", XT_PLUGIN_FOLDER, "");
        const std::string printed = xt_testing::readFile(folder / "stdout.txt");
        EXPECT_EQ(run.end.code, 0) << printed << xt_testing::readFile(folder / "stderr.txt");
        EXPECT_NE(printed.find(std::string("[dialog] \"VORNE Twinnel\" -> OK\n") + c.printed), std::string::npos) << printed;
    }
}

} // namespace
} // namespace twinnel::testing
