// The shared set-up of the plug-in fixtures: a host with the probe module loaded on a fresh system folder.
#include "testing/probe_host.h"

#include <dlfcn.h>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "testing/test_document.h"

namespace xt_testing {

void ProbeHostTest::SetUp()
{
    // The folder is named after the running test, so each test gets a system folder of its own.
    m_folder.emplace(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

void ProbeHostTest::TearDown()
{
    // The host goes first, so it is gone before the folder it uses as its system folder is
    // removed.
    m_host.reset();
    m_folder.reset();
}

void ProbeHostTest::startHost(int16_t languageCode, const std::function<void(host::Host&)>& beforeLoad)
{
    // The old host's documents go with it, so the layout pointer is cleared before the host is
    // destroyed.
    m_layout = nullptr;
    m_host.reset();
    // The fixture's options are copied, so the system folder and language code set here never end
    // up in m_hostOptions.
    host::HostOptions options = m_hostOptions;
    options.systemDirectory = systemFolder();
    options.languageCode = languageCode;
    m_host = std::make_unique<host::Host>(options);
    // beforeLoad sees the host before any module is loaded.
    if (beforeLoad)
        beforeLoad(*m_host);
    const auto results = m_host->loadModules({m_probeFile});
    // An ASSERT in a void function only returns from that function; callers wrap startHost in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].loaded) << results[0].message;
}

void* ProbeHostTest::probeSymbol(const char* symbol) const
{
    // RTLD_NOLOAD gives a handle only when the library is already loaded, so this never loads the
    // probe itself. dlclose then drops just the reference that dlopen added.
    void* library = dlopen(m_probeFile.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    void* found = dlsym(library, symbol);
    dlclose(library);
    return found;
}

host::model::Layout& ProbeHostTest::newDocument(int32_t pages)
{
    m_layout = &m_host->newDocument({.pageCount = pages});
    return *m_layout;
}

void ProbeHostTest::startSessionWithDocument(int32_t pages)
{
    // A failed start stops here instead of running on without a host.
    ASSERT_NO_FATAL_FAILURE(startHost());
    m_host->startSession();
    newDocument(pages);
}

void ProbeHostTest::switchTo(host::model::Layout& layout)
{
    m_host->documents().setCurrent(&layout);
    m_layout = &layout;
}

host::model::Layout& ProbeHostTest::openSavedCopy()
{
    const host::model::Project* project = m_host->documents().projectOf(layout());
    // These are EXPECT checks, not ASSERT ones: a failure is recorded and the method goes on.
    EXPECT_NE(project, nullptr);
    const std::filesystem::path file = systemFolder() / "saved-copy.json";
    EXPECT_TRUE(host::model::saveDocument(*project, file));
    const host::model::OpenResult opened = host::model::openDocument(file, m_host->documents());
    EXPECT_TRUE(opened) << opened.error;
    // The opened document is current, so m_layout is taken from there.
    m_layout = m_host->documents().current();
    return *m_layout;
}

void ProbeHostTest::expectEachDocumentUndoesItsOwnCommand(int32_t pages, const std::function<void()>& prepare,
    const std::function<void()>& command)
{
    struct Changed {
        host::model::Layout* layout;
        std::string before;
        std::string after;
    };
    // The documents are made and changed in turn, so the second one's command is the later one.
    Changed documents[2];
    for (Changed& document : documents) {
        document.layout = &newDocument(pages);
        prepare();
        document.before = savedOf(layout());
        command();
        document.after = savedOf(layout());
        // Without a change, the undo checks below would pass without proving anything.
        ASSERT_NE(document.after, document.before) << "the command changed nothing";
    }
    Changed& first = documents[0];
    Changed& second = documents[1];
    switchTo(*first.layout);
    // Undo in the first document must take back its own earlier command and leave the second
    // document's later one.
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(savedOf(*first.layout), first.before);
    EXPECT_EQ(savedOf(*second.layout), second.after) << "the later command in the other document stays";
    switchTo(*second.layout);
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(savedOf(*second.layout), second.before);
    switchTo(*first.layout);
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(savedOf(*first.layout), first.after);
}

host::model::Item& ProbeHostTest::item(int32_t ref)
{
    host::model::Item* found = items().find(ref);
    EXPECT_NE(found, nullptr) << "item " << ref;
    return *found;
}

xt::FixedRect ProbeHostTest::boundsOf(int32_t ref)
{
    const host::model::Item* found = items().find(ref);
    EXPECT_NE(found, nullptr) << "item " << ref;
    // A missing item yields an empty rectangle once the failure is recorded.
    return found ? items().bounds(*found) : xt::FixedRect{};
}

void ProbeHostTest::select(const std::vector<int32_t>& refs)
{
    host::model::testdoc::select(layout(), refs);
}

std::vector<std::string> ProbeHostTest::messageTexts() const
{
    std::vector<std::string> texts;
    for (const auto& box : m_host->messageBoxes())
        texts.push_back(box.text);
    return texts;
}

std::vector<std::string> ProbeHostTest::systemFolderEntries() const
{
    std::vector<std::string> names;
    // Only the file names are collected, without their folders.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(systemFolder()))
        names.push_back(entry.path().filename().string());
    return names;
}

host::ui::DialogUser& ProbeHostTest::user()
{
    return m_host->windows().dialogUser();
}

const std::vector<host::ui::DialogRecord>& ProbeHostTest::dialogs() const
{
    return m_host->windows().dialogLog().entries();
}

std::string ProbeHostTest::saved(size_t index) const
{
    // dump(1) indents each nested value on a line of its own, so a failed comparison shows which
    // lines differ.
    return host::model::documentContentJson(m_host->documents().project(index)).dump(1);
}

std::string ProbeHostTest::savedOf(const host::model::Layout& layout) const
{
    const host::model::Project* project = m_host->documents().projectOf(layout);
    // A layout held by no project gives an empty string.
    return project ? host::model::documentContentJson(*project).dump(1) : std::string();
}

} // namespace xt_testing
