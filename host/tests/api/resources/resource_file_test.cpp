// The current resource file: a plug-in's own while the host calls into it, another module's or the
// application's after UseResourceFile, and GetResource reading whichever is current.
#include <string>

#include "host/tests/host_fixture.h"
#include "win32/standin.h"
#include "xtapi/ops/resources.h"

namespace host_tests {
namespace {

// sizeof counts the terminating null, so filler can read the resource as a C string.
constexpr char kFirstText[] = "first";
constexpr char kSecondText[] = "second";
const xt::Resource kFirstResources[] = {{xt::fourCC("TXET"), 20000, kFirstText, sizeof kFirstText}};
const xt::Resource kSecondResources[] = {{xt::fourCC("TXET"), 20000, kSecondText, sizeof kSecondText}};
// Both images hold the same type and id, so only the current file decides which text GetResource
// finds.
const xt::ModuleImage kFirstImage = {xt::kModuleImageVersion, nullptr, kFirstResources, 1};
const xt::ModuleImage kSecondImage = {xt::kModuleImageVersion, nullptr, kSecondResources, 1};

class ResourceFileTest : public HostTest {
protected:
    // Builds a module with the given resource file number, registers its image with the win32
    // layer, and hands ownership to the plug-in registry, which returns the module it now holds.
    host::loader::LoadedModule& addModule(const xt::ModuleImage& image, int16_t file)
    {
        auto module = std::make_unique<host::loader::LoadedModule>();
        module->file = "Module" + std::to_string(file) + ".xnt";
        module->image = &image;
        module->resourceFile = file;
        win32::registerModule(&image);
        return host::context().plugins().add(std::move(module));
    }

    /// The text of "TXET" 20000 in the current file, or "" when GetResource finds none.
    std::string filler()
    {
        // GetResource searches only the current file, so the same call gives different text as the
        // current file changes.
        xt::Handle found = hostOp<xt::op::GetResource>()(xt::fourCC("TXET"), 20000);
        if (!found)
            return "";
        std::string text(*found);
        hostOp<xt::op::ReleaseResource>()(found);
        return text;
    }
};

TEST_F(ResourceFileTest, APlugInReadsItsOwnFileUnlessItChoosesAnother)
{
    host::loader::LoadedModule& first = addModule(kFirstImage, 101);
    addModule(kSecondImage, 102);
    EXPECT_EQ(hostOp<xt::op::GetCurrentResourceFile>()(), 0) << "the application's, outside any plug-in";
    EXPECT_EQ(filler(), "") << "the application's file holds nothing a plug-in asks for";

    {
        // While the scope lives, the first module is the plug-in being called into, so its file,
        // 101, is current; when the scope ends the application's file, 0, is current again.
        host::loader::PluginRegistry::Scope scope(host::context().plugins(), &first);
        EXPECT_EQ(hostOp<xt::op::GetCurrentResourceFile>()(), 101);
        EXPECT_EQ(filler(), "first");
        ASSERT_EQ(hostOp<xt::op::UseResourceFile>()(102), 0);
        EXPECT_EQ(filler(), "second");
        ASSERT_EQ(hostOp<xt::op::UseResourceFile>()(0), 0);
        EXPECT_EQ(filler(), "");
        EXPECT_NE(hostOp<xt::op::UseResourceFile>()(77), 0) << "no file has that number";
        // The refused switch to 77 leaves file 0, which the call before it chose, still current.
        EXPECT_EQ(hostOp<xt::op::GetCurrentResourceFile>()(), 0) << "a refusal leaves the current file";
        ASSERT_EQ(hostOp<xt::op::UseResourceFile>()(101), 0);
    }
    EXPECT_EQ(hostOp<xt::op::GetCurrentResourceFile>()(), 0) << "the call into the plug-in ended";
}

} // namespace
} // namespace host_tests
