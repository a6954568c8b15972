// Loading modules: the set-up order, every refusal with its message, inert plug-ins, and unloading.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/loader/host_records.h"
#include "host/tests/host_fixture.h"
#include "win32/windows.h"
#include "xtapi/status.h"

namespace host_tests {
namespace {

// The two test modules' plug-in ids; plugins()[i].id is compared with them, and the duplicate-load
// message prints kRawA in hex.
constexpr xt::PluginId kRawA = 0x61574152; // "RAWa"
constexpr xt::PluginId kRawB = 0x62574152; // "RAWb"

// Every test module sits in HOST_TEST_MODULE_DIR under its name plus ".xnt"; result.file is
// compared with this path's string form.
std::filesystem::path module(const std::string& name)
{
    return std::filesystem::path(HOST_TEST_MODULE_DIR) / (name + ".xnt");
}

class LoaderTest : public HostTest {
protected:
    // loadModules answers with one result per file, in the order the files were given, so front()
    // is the only result of a one-file load.
    host::LoadResult loadOne(const std::string& name) { return host().loadModules({module(name)}).front(); }
};

// The first module loaded takes its window ids from kFirstWindowId on; RawA asks for two, and a
// single menu-command handler is registered for it.
TEST_F(LoaderTest, GoodModuleLoadsWithWindowIdsFromTheReservedRange)
{
    const auto result = loadOne("RawA");
    EXPECT_TRUE(result.loaded) << result.message;
    EXPECT_EQ(result.status, 0);
    const auto plugins = host().plugins();
    ASSERT_EQ(plugins.size(), 1u);
    EXPECT_EQ(plugins[0].id, kRawA);
    EXPECT_EQ(plugins[0].state, host::PluginState::Active);
    EXPECT_EQ(plugins[0].windowIdBase, xt::kFirstWindowId);
    EXPECT_EQ(plugins[0].windowIdCount, 2);
    EXPECT_TRUE(host().hasWindowCallback(xt::kFirstWindowId));
    EXPECT_EQ(host().handlerCount(xt::MenuCommandMessage), 1u);
}

TEST_F(LoaderTest, EveryLevel300SetUpRunsBeforeAnyLevel200SetUp)
{
    // RawB's level-200 set-up needs the service RawA publishes at level 300, and RawB loads first.
    const auto results = host().loadModules({module("RawB"), module("RawA")});
    // One result per file even though the set-up order differs from the load order.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].loaded) << results[0].message;
    EXPECT_TRUE(results[1].loaded) << results[1].message;
    const auto plugins = host().plugins();
    EXPECT_EQ(plugins[0].windowIdBase, xt::kFirstWindowId);
    // The second module's range begins right after the first module's two ids.
    EXPECT_EQ(plugins[1].windowIdBase, xt::kFirstWindowId + 2) << "ranges never overlap";
}

TEST_F(LoaderTest, EachFailureIsReportedOnceNamingTheFileAndWhy)
{
    // Each case is a module that fails at a different stage; every one reports kStatusRefused, and
    // its message names the file and the stage.
    struct Case {
        const char* file;
        const char* message;
        int32_t status;
    };
    const Case cases[] = {
        {"RawRefuses", "plug-in \"RawRefuses.xnt\" refused at activation (status 0x51000401)", xt::kStatusRefused},
        {"RawNoActivate", "plug-in \"RawNoActivate.xnt\" has no XTActivateCallback", xt::kStatusRefused},
        {"RawBadImage", "plug-in \"RawBadImage.xnt\" has resource table version 2 (the host reads version 1)", xt::kStatusRefused},
        {"RawFailsSetup", "plug-in \"RawFailsSetup.xnt\" failed its set-up at level 200 (status 0x51000401)", xt::kStatusRefused},
    };
    for (const auto& c : cases) {
        const auto result = loadOne(c.file);
        EXPECT_FALSE(result.loaded) << c.file;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.status, c.status) << c.file;
        EXPECT_EQ(result.file, module(c.file).string());
    }
    // A missing file's message ends with the system loader's own text, so only its start is fixed;
    // rfind(prefix, 0) == 0 tests that the message starts with the prefix.
    const auto missing = loadOne("NoSuchModule");
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.message.rfind("plug-in \"NoSuchModule.xnt\" cannot be loaded: ", 0), 0u) << missing.message;
}

TEST_F(LoaderTest, AModuleCutShortAtAnyLengthIsNamedWithWhyAndTheOthersLoad)
{
    // A copy that did not finish: cut at no length, inside the header, at each page the system's loader
    // would map, and one byte short of whole. Mapped as it was, the first page past its end killed the host.
    const auto whole = std::filesystem::file_size(module("RawA"));
    // 0 and 20 fall short of the 64-byte header and 100 lies past it; the loop adds each multiple
    // of 4096 below the whole size, so a whole of 10000 bytes adds 4096 and 8192.
    std::vector<uintmax_t> lengths = {0, 20, 100, whole - 1};
    for (uintmax_t length = 4096; length < whole; length += 4096)
        lengths.push_back(length);
    std::vector<std::filesystem::path> files;
    for (const uintmax_t length : lengths) {
        const auto cut = sys("Cut" + std::to_string(length) + ".xnt");
        std::filesystem::copy_file(module("RawA"), cut);
        std::filesystem::resize_file(cut, length);
        files.push_back(cut);
    }
    // The files are now Cut0, Cut20, Cut100, Cut(whole - 1), then the 4096 multiples, then RawB.
    files.push_back(module("RawB")); // needs RawA's service: loads only where a whole RawA went before
    // RawA goes in at index 2, after Cut0 and Cut20, so the whole RawA is set up before RawB at
    // the end and its service is there for RawB.
    files.insert(files.begin() + 2, module("RawA"));

    const auto results = host().loadModules(files);
    ASSERT_EQ(results.size(), files.size());
    for (size_t i = 0; i < results.size(); ++i) {
        const std::string name = files[i].filename().string();
        // Only the whole RawA and RawB lack the "Cut" prefix, and both must load.
        if (!name.starts_with("Cut")) {
            EXPECT_TRUE(results[i].loaded) << results[i].message;
            continue;
        }
        EXPECT_FALSE(results[i].loaded) << name;
        // The length is read back from the file because, after the insert, the indexes of files no
        // longer match those of lengths.
        const uintmax_t length = std::filesystem::file_size(files[i]);
        // Under 64 bytes the message is about the header; otherwise it sets the size the headers
        // describe (whole) against the file's size, e.g. Cut4096 "holds 4096".
        const std::string expected = length < 64
            ? "plug-in \"" + name + "\" is too short to be a module: it holds " + std::to_string(length)
                + " bytes, less than a module's 64-byte header"
            : "plug-in \"" + name + "\" is cut short: its headers describe " + std::to_string(whole)
                + " bytes and the file holds " + std::to_string(length);
        EXPECT_EQ(results[i].message, expected);
    }
    // Cut files leave no plug-in entry behind: only RawA and RawB are listed.
    EXPECT_EQ(host().plugins().size(), 2u);
    host().startSession();
    EXPECT_EQ(host().handlerCount(xt::MenuCommandMessage), 2u) << "the whole modules run";
}

TEST_F(LoaderTest, WhatInThePlugInFolderIsNoModuleFileIsNamedAndTheModulesLoad)
{
    // The folder holds a directory with the module suffix, a symbolic link to nothing, a real
    // module and a directory without the suffix.
    const auto folder = sys("plugins");
    std::filesystem::create_directories(folder / "Folder.xnt");
    std::filesystem::create_symlink(folder / "nowhere", folder / "Gone.xnt");
    std::filesystem::copy_file(module("RawA"), folder / "RawA.xnt");
    std::filesystem::create_directories(folder / "Notes"); // no module's name: not looked at

    const auto results = host().loadPlugins(folder);
    // Only entries ending in ".xnt" give a result, in the order Folder, Gone, RawA.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].message, "plug-in \"Folder.xnt\" is a folder, not a module");
    EXPECT_EQ(results[1].message.rfind("plug-in \"Gone.xnt\" cannot be loaded: ", 0), 0u) << results[1].message;
    // The dangling link's message carries the system's error text.
    EXPECT_NE(results[1].message.find("No such file or directory"), std::string::npos) << results[1].message;
    EXPECT_TRUE(results[2].loaded) << results[2].message;
}

TEST_F(LoaderTest, FailedSetUpAfterRegistrationLeavesAnInertModule)
{
    // RawFailsSetup registers itself and then fails at level 200: the load is refused but the
    // module is kept.
    ASSERT_FALSE(loadOne("RawFailsSetup").loaded);
    const auto plugins = host().plugins();
    ASSERT_EQ(plugins.size(), 1u) << "it stays loaded: a sibling may hold its service";
    EXPECT_EQ(plugins[0].state, host::PluginState::Inert);
    EXPECT_EQ(host().handlerCount(xt::MenuSetupMessage), 0u);
    EXPECT_FALSE(host().hasWindowCallback(plugins[0].windowIdBase));
    // A registration record as the host builds it; findPlugin answering nonzero means the inert
    // plug-in's id is not found in it.
    xt::RegistrationRecord record = host::loader::makeRegistrationRecord({11, 295, 0x40C70000});
    uint32_t reference = 0;
    EXPECT_NE(record.findPlugin(plugins[0].id, &reference), 0) << "its service is unpublished";
    host().startSession();
    // An inert plug-in adds no menu lines when the session starts.
    EXPECT_TRUE(host().menuLines().empty());
}

TEST_F(LoaderTest, OfferRefusals)
{
    ASSERT_TRUE(loadOne("RawA").loaded);
    const auto twice = loadOne("RawA");
    EXPECT_FALSE(twice.loaded);
    // The second load of the same file is refused at activation, and the reason is appended to the
    // usual refusal message; handler and plug-in counts stay at one.
    EXPECT_EQ(twice.message, "plug-in \"RawA.xnt\" refused at activation (status 0x51000401): its id 0x61574152 is already loaded");
    EXPECT_EQ(host().plugins().size(), 1u);
    EXPECT_EQ(host().handlerCount(xt::MenuSetupMessage), 1u);
}

// Overrides the options so that the host answers every plug-in's offer with a fixed value.
class ForcedOfferTest : public LoaderTest {
protected:
    host::HostOptions options() const override
    {
        auto forced = LoaderTest::options();
        forced.offerAnswer = 0x100; // nonzero, but its low byte is 0
        return forced;
    }
};

TEST_F(ForcedOfferTest, AZeroLowByteIsARefusal)
{
    const auto result = loadOne("RawA");
    EXPECT_FALSE(result.loaded);
    // Only the low byte of the answer counts, so 0x100 refuses the plug-in and nothing stays
    // registered.
    EXPECT_EQ(result.message, "plug-in \"RawA.xnt\" refused at activation (status 0x51000401): the host answered the offer with 0x00000100");
    EXPECT_TRUE(host().plugins().empty());
}

TEST_F(LoaderTest, AModuleThatGoesOnAfterTheHostRefusedItsSetUpIsNamed)
{
    // RawA does not look at what its set-up registrations answer.
    for (const char* call : {"RegisterSetupCallback", "RegisterServiceSetupCallback"}) {
        // Each pass needs a new host: the first pass's fault and its refused module must not carry
        // over into the second.
        m_host.reset();
        m_host = std::make_unique<host::Host>(options());
        // The first call of this registration fails; RawA carries on regardless, and the host must
        // notice that and refuse the load.
        host().faults().failNth(call, 1);
        const auto result = loadOne("RawA");
        EXPECT_FALSE(result.loaded) << call;
        // RegisterSetupCallback is the level-200 set-up and RegisterServiceSetupCallback the
        // level-300 one.
        const std::string level = std::string(call) == "RegisterSetupCallback" ? "200" : "300";
        EXPECT_EQ(result.message, "plug-in \"RawA.xnt\" went on after the host refused its level-" + level + " set-up callback");
        EXPECT_EQ(result.status, xt::kStatusRefused);
        EXPECT_TRUE(host().plugins().empty()) << call;
    }
}

TEST_F(LoaderTest, ATableRequestFailingPartWayFailsTheSetUp)
{
    // The 50th table request fails; the call count of exactly 50 shows that the set-up stopped
    // asking once it failed.
    host().faults().failNth("AcquireHostInterface", 50);
    const auto result = loadOne("RawA");
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.message, "plug-in \"RawA.xnt\" failed its set-up at level 200 (status 0x51000401)");
    EXPECT_EQ(host().faults().callCount("AcquireHostInterface"), 50);
    // The set-up failed before a language handler was registered.
    EXPECT_EQ(host().handlerCount(xt::LanguageMessage), 0u);
}

// Menus are built in load order, and each item text shows the language code sent at session start
// (0 by default).
TEST_F(LoaderTest, SessionSendsTheLanguageThenBuildsMenusOnePlugInAtATime)
{
    host().loadModules({module("RawA"), module("RawB")});
    host().startSession();
    EXPECT_EQ(host().menuLines(), (std::vector<std::string>{"RawA > RawA item (language 0)", "RawB > RawB item (language 0)"}));
    host().updateMenus();
    // Without a document updateMenus disables the item, shown in parentheses, and choosing it
    // returns false and opens no box.
    EXPECT_EQ(host().menuLines().front(), "RawA > (RawA item (language 0))") << "disabled without a document";
    EXPECT_FALSE(host().chooseMenuItem("RawA > RawA item (language 0)"));
    EXPECT_TRUE(host().messageBoxes().empty());
}

TEST_F(LoaderTest, MenuCommandsReachThePlugInWhichReadsItsOwnResources)
{
    host().loadModules({module("RawA"), module("RawB")});
    host().startSession();
    host().newDocument();
    // The one queued answer goes to the first message box; the second box, RawA's, is left
    // unanswered.
    host().user().answer("OK");
    EXPECT_TRUE(host().chooseMenuItem("RawB > RawB item (language 0)"));
    EXPECT_TRUE(host().chooseMenuItem("RawA > RawA item (language 0)"));
    EXPECT_FALSE(host().chooseMenuItem("RawA > Nothing"));
    const auto& boxes = host().messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "RawB");
    // Each box's text comes from its own plug-in's resources: "2.0 B" for RawB and "1.0 A" for
    // RawA.
    EXPECT_EQ(boxes[0].text, "2.0 B");
    EXPECT_TRUE(boxes[0].answered);
    EXPECT_EQ(boxes[1].text, "1.0 A");
    EXPECT_FALSE(boxes[1].answered);
}

// Sets languageCode to 3; the host sends it at session start, and it shows up in the menu text.
class LanguageTest : public LoaderTest {
protected:
    host::HostOptions options() const override
    {
        auto withCode = LoaderTest::options();
        withCode.languageCode = 3;
        return withCode;
    }
};

TEST_F(LanguageTest, TheLanguageCodeComesFromTheOptions)
{
    loadOne("RawA");
    host().startSession();
    EXPECT_EQ(host().menuLines(), (std::vector<std::string>{"RawA > RawA item (language 3)"}));
}

TEST_F(LoaderTest, WindowCallbacksSeeTheirWindowAndTheirModule)
{
    loadOne("RawA");
    host::ui::Window& window = host().openWindow(xt::kFirstWindowId);
    // record.windowId picks the callback; the callback sets handled and shows a box naming the
    // window ref and a string from its own module.
    xt::WindowCallbackRecord record{};
    record.windowId = xt::kFirstWindowId;
    record.event = xt::CreatedEvent;
    EXPECT_EQ(host().sendWindowEvent(window.ref(), record), 0);
    EXPECT_EQ(record.handled, 1);
    ASSERT_EQ(host().messageBoxes().size(), 1u);
    EXPECT_EQ(host().messageBoxes()[0].text, "window " + std::to_string(window.ref()) + ": RawA string");
    record.windowId = xt::kFirstWindowId + 5;
    // An id with no registered callback makes sendWindowEvent return -1.
    EXPECT_EQ(host().sendWindowEvent(window.ref(), record), -1) << "no callback under that id";
}

TEST_F(LoaderTest, DestroyingTheHostUnloadsTheModules)
{
    ASSERT_TRUE(loadOne("RawA").loaded);
    m_host.reset();
    // RTLD_NOLOAD gives null only when the library is no longer resident, so destroying the host
    // must have closed every handle it held on it.
    EXPECT_EQ(dlopen(module("RawA").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "dlclose really unloaded it";
    m_host = std::make_unique<host::Host>(options());
    EXPECT_TRUE(loadOne("RawA").loaded) << "it loads again in a new host";
}

} // namespace
} // namespace host_tests
