// Resource files on disk through the operations a plug-in calls: a preferences file made, filled,
// changed and read back as a plug-in keeps its presets in one; damaged files refused whole; misuse
// refused without harm to the file.
#include <cstring>
#include <map>

#include "host/api/files/file_status.h"
#include "host/resources/resource_file_codec.h"
#include "host/resources/resource_files.h"
#include "host/tests/host_fixture.h"
#include "testing/temporary_folder.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/resources.h"

namespace host_tests {
namespace {

using namespace xt::op;
using xt_testing::readFile;
using xt_testing::writeFile;

// Operations receive this full path while the test reads the file through sys(kFileName), so the
// path's last part and kFileName must stay the same.
constexpr const char* kPath = "C:\\WINDOWS\\system32\\Trimora(tm) Preferences";
constexpr const char* kFileName = "Trimora(tm) Preferences";
// CreateResourceFile writes the creator and type into the new file, and onDisk reads them back.
const xt::FourLetterCode kCreator = xt::fourCC("VPRF");
const xt::FourLetterCode kType = xt::fourCC("CROP");
const xt::FourLetterCode kVOCR = xt::fourCC("VOCR");
const xt::FourLetterCode kVOGC = xt::fourCC("VOGC");

// Copies the bytes into a new host handle of exactly their size, so the host's own size routine
// reports that length later.
xt::Handle handleOf(const std::vector<uint8_t>& bytes)
{
    xt::Handle handle = hostOp<NewHandle>()(static_cast<int32_t>(bytes.size()));
    std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// Reads a handle's whole content, using the size the host records for it.
std::vector<uint8_t> bytesOf(xt::Handle handle)
{
    const int32_t size = hostOp<GetHandleSize>()(handle);
    return {reinterpret_cast<uint8_t*>(*handle), reinterpret_cast<uint8_t*>(*handle) + size};
}

class ResourceFileOpsTest : public HostTest {
protected:
    // Permission 3 is used wherever writing must succeed and 1 where the file may only be read,
    // while 9 is refused; file stays 0 if the open fails.
    int16_t open(int16_t permission = 3)
    {
        int16_t file = 0;
        EXPECT_EQ(hostOp<OpenResourceFile>()(0, 0, kPath, permission, &file), 0);
        return file;
    }

    /// What the file on disk holds, read as a fresh start would read it.
    host::resources::ResourceFileContents onDisk()
    {
        const std::string text = readFile(sys(kFileName));
        // Decoding the raw bytes with the codec, not through the open operations, checks what was
        // really saved; a decoding problem fails the test and gives empty contents.
        auto decoded = host::resources::decodeResourceFile(
            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        EXPECT_TRUE(decoded.contents) << decoded.problem;
        return decoded.contents.value_or(host::resources::ResourceFileContents{});
    }

    /// Makes the file with three seeds, as a plug-in does at its first start.
    void seed()
    {
        // CreateResourceFile only makes the file; it is then opened, which makes it current,
        // before any resource is added to it.
        ASSERT_EQ(hostOp<CreateResourceFile>()(0, 0, kPath, kCreator, kType), 0);
        const int16_t file = open();
        const std::pair<xt::FourLetterCode, std::vector<uint8_t>> seeds[] = {
            {xt::fourCC("VERS"), std::vector<uint8_t>(50, 'v')},
            {kVOCR, std::vector<uint8_t>(584, 0)},
            {kVOGC, std::vector<uint8_t>(18, 0x11)},
        };
        for (const auto& [type, bytes] : seeds) {
            xt::Handle handle = handleOf(bytes);
            // Every seed uses id 20000; the three types differ, so none of them collides.
            ASSERT_EQ(hostOp<AddResource>()(handle, type, 20000, ""), 0);
            EXPECT_EQ(hostOp<WriteResource>()(handle), 0);
            // Each seed is added, written and released before the next, so no handle is still lent
            // out when the file closes.
            hostOp<ReleaseResource>()(handle);
        }
        ASSERT_EQ(hostOp<CloseResourceFile>()(file), 0);
    }
};

TEST_F(ResourceFileOpsTest, APreferencesFileIsMadeSeededReadAndRewrittenAsPresetsChange)
{
    seed();
    auto stored = onDisk();
    EXPECT_EQ(stored.creator, kCreator);
    EXPECT_EQ(stored.type, kType);
    ASSERT_EQ(stored.resources.size(), 3u) << "the three seeds";

    // The next start: the seed preset is not a whole preset, so it leaves the file; the colours are kept.
    const int16_t file = open();
    EXPECT_EQ(hostOp<GetCurrentResourceFile>()(), file) << "an opened file becomes the current one";
    ASSERT_EQ(hostOp<CountResources>()(kVOCR), 1);
    xt::Handle seedPreset = hostOp<GetResource>()(kVOCR, 20000);
    ASSERT_NE(seedPreset, nullptr);
    EXPECT_EQ(hostOp<GetHandleSize>()(seedPreset), 584);
    // RemoveResource takes the preset out of the file but leaves the handle with the caller, who
    // disposes it.
    EXPECT_EQ(hostOp<RemoveResource>()(seedPreset), 0);
    hostOp<DisposeHandle>()(seedPreset);
    xt::Handle colours = hostOp<GetResource>()(kVOGC, 20000);
    ASSERT_NE(colours, nullptr);
    // After DetachResource the handle is the caller's own copy: changes made later to the colours
    // in the file must not reach it, as checked after the close.
    EXPECT_EQ(hostOp<DetachResource>()(colours), 0);
    EXPECT_EQ(hostOp<CountResources>()(kVOCR), 0);

    // Quitting: two presets written in order, and new guide colours over the old.
    for (int16_t i = 0; i < 2; ++i) {
        // 1560 bytes of 'a' go to id 20000 and of 'b' to 20001, so each stored preset shows which
        // write it came from.
        xt::Handle preset = handleOf(std::vector<uint8_t>(1560, static_cast<uint8_t>('a' + i)));
        // Id 20000 is free again because the seed preset was removed; an id still in use is
        // refused, as the misuse test shows.
        ASSERT_EQ(hostOp<AddResource>()(preset, kVOCR, static_cast<int16_t>(20000 + i), ""), 0);
        EXPECT_EQ(hostOp<ChangedResource>()(preset), 0);
        EXPECT_EQ(hostOp<WriteResource>()(preset), 0);
        hostOp<ReleaseResource>()(preset);
    }
    // The colours are changed after this update, so the final check also shows that the close
    // writes changes made after an update.
    EXPECT_EQ(hostOp<UpdateResourceFile>()(file), 0);
    xt::Handle written = hostOp<GetResource>()(kVOGC, 20000);
    ASSERT_NE(written, nullptr);
    // The lent handle is changed in place: 18 bytes of 0x22 over the seed's 0x11.
    std::memset(*written, 0x22, 18);
    EXPECT_EQ(hostOp<ChangedResource>()(written), 0);
    EXPECT_EQ(hostOp<WriteResource>()(written), 0);
    hostOp<ReleaseResource>()(written);
    EXPECT_EQ(hostOp<CloseResourceFile>()(file), 0);
    EXPECT_EQ(bytesOf(colours), std::vector<uint8_t>(18, 0x11)) << "the detached copy is the caller's";
    hostOp<DisposeHandle>()(colours);

    // Keyed by type and id, so the checks do not depend on the order in which the file stores its
    // resources.
    std::map<std::pair<xt::FourLetterCode, int16_t>, std::vector<uint8_t>> found;
    for (const auto& resource : onDisk().resources)
        found[{resource.type, resource.id}] = resource.data;
    ASSERT_EQ(found.size(), 4u) << "the version, two presets and the colours";
    using Key = std::pair<xt::FourLetterCode, int16_t>;
    EXPECT_EQ(found[Key(xt::fourCC("VERS"), 20000)], std::vector<uint8_t>(50, 'v'));
    EXPECT_EQ(found[Key(kVOCR, 20000)], std::vector<uint8_t>(1560, 'a'));
    EXPECT_EQ(found[Key(kVOCR, 20001)], std::vector<uint8_t>(1560, 'b'));
    EXPECT_EQ(found[Key(kVOGC, 20000)], std::vector<uint8_t>(18, 0x22));
    EXPECT_EQ(m_folder.fileNames(), std::vector<std::string>{kFileName}) << "no file left half-way";
}

// Marking a resource changed and then releasing it without WriteResource must still save the
// change when the file closes.
TEST_F(ResourceFileOpsTest, AChangeIsKeptWhenTheHandleIsReleasedBeforeItIsWritten)
{
    seed();
    const int16_t file = open();
    xt::Handle colours = hostOp<GetResource>()(kVOGC, 20000);
    EXPECT_EQ(hostOp<GetResource>()(kVOGC, 20000), colours) << "one handle per resource while it is lent";
    std::memset(*colours, 0x33, 18);
    EXPECT_EQ(hostOp<ChangedResource>()(colours), 0);
    hostOp<ReleaseResource>()(colours);
    EXPECT_EQ(hostOp<CloseResourceFile>()(file), 0);
    // Only the colours are checked; the other seeds are not touched in this test.
    for (const auto& resource : onDisk().resources) {
        if (resource.type == kVOGC) {
            EXPECT_EQ(resource.data, std::vector<uint8_t>(18, 0x33));
        }
    }
}

// With permission 1, ChangedResource and WriteResource still report 0, but UpdateResourceFile is
// refused and the bytes on disk stay as they were after the close.
TEST_F(ResourceFileOpsTest, AFileOpenedToReadIsNeverWritten)
{
    seed();
    const std::string before = readFile(sys(kFileName));
    const int16_t file = open(1);
    xt::Handle colours = hostOp<GetResource>()(kVOGC, 20000);
    std::memset(*colours, 0x44, 18);
    EXPECT_EQ(hostOp<ChangedResource>()(colours), 0);
    EXPECT_EQ(hostOp<WriteResource>()(colours), 0);
    EXPECT_EQ(hostOp<UpdateResourceFile>()(file), host::api::kFileNoPermission);
    EXPECT_EQ(hostOp<CloseResourceFile>()(file), 0);
    EXPECT_EQ(readFile(sys(kFileName)), before);
}

TEST_F(ResourceFileOpsTest, MisuseIsRefusedAndLeavesTheFileAsItWas)
{
    seed();
    const std::string before = readFile(sys(kFileName));
    int16_t file = 0;
    // Creating over an existing file is refused with the duplicate status and leaves the file as
    // it was.
    EXPECT_EQ(hostOp<CreateResourceFile>()(0, 0, kPath, kCreator, kType), host::api::kFileDuplicate);
    EXPECT_EQ(hostOp<OpenResourceFile>()(0, 0, "C:\\WINDOWS\\system32\\Missing", 3, &file), host::api::kFileNotFound);
    // A nonzero first argument is refused as a folder that cannot be found.
    EXPECT_EQ(hostOp<OpenResourceFile>()(1, 0, kPath, 3, &file), host::api::kFileFolderNotFound);
    EXPECT_EQ(hostOp<OpenResourceFile>()(0, 0, kPath, 3, nullptr), host::api::kFileBadParameter);
    EXPECT_EQ(hostOp<OpenResourceFile>()(0, 0, kPath, 9, &file), host::api::kFileBadParameter);
    // None of the opens above succeeded, so the application's file is still current, and it holds
    // none of these resources.
    EXPECT_EQ(hostOp<CountResources>()(kVOCR), 0) << "no resource file on disk is current";
    EXPECT_EQ(hostOp<GetResource>()(kVOCR, 20000), nullptr);

    file = open();
    // Opening a file that is already open returns the same reference, so a single close ends it.
    EXPECT_EQ(open(), file) << "opening it again gives the same file";
    xt::Handle own = handleOf({1, 2, 3});
    // Each status is taken while the array is built, so all the calls run in order before any
    // check; each one must fail without changing the file.
    const struct {
        const char* what;
        int16_t status;
        int16_t expected;
    } refused[] = {
        {"an id taken", hostOp<AddResource>()(own, kVOCR, 20000, ""), host::resources::kResourceAddFailed},
        {"a name too long", hostOp<AddResource>()(own, kVOCR, 1, "a name of thirty-two characters!"),
            host::resources::kResourceAddFailed},
        {"no handle", hostOp<AddResource>()(nullptr, kVOCR, 2, ""), host::resources::kResourceAddFailed},
        {"detach a handle of no file", hostOp<DetachResource>()(own), host::resources::kResourceNotOpen},
        {"remove a handle of no file", hostOp<RemoveResource>()(own), host::resources::kResourceNotOpen},
        {"mark a handle of no file", hostOp<ChangedResource>()(own), host::resources::kResourceNotOpen},
        {"write a handle of no file", hostOp<WriteResource>()(own), host::resources::kResourceNotOpen},
        {"update no file", hostOp<UpdateResourceFile>()(987), host::resources::kResourceNotOpen},
        {"close no file", hostOp<CloseResourceFile>()(987), host::resources::kResourceNotOpen},
    };
    for (const auto& c : refused)
        EXPECT_EQ(c.status, c.expected) << c.what;
    // A handle lent by GetResource already belongs to the file, so it cannot be added again under
    // another id.
    xt::Handle lent = hostOp<GetResource>()(kVOCR, 20000);
    EXPECT_EQ(hostOp<AddResource>()(lent, kVOCR, 3, ""), host::resources::kResourceAddFailed) << "a resource already";
    EXPECT_EQ(hostOp<GetResource>()(kVOCR, 4), nullptr) << "no such resource";
    EXPECT_EQ(hostOp<CloseResourceFile>()(file), 0);
    // Closing the file makes reference 0, the application's file, current again.
    EXPECT_EQ(hostOp<GetCurrentResourceFile>()(), 0) << "the application's file is current again";
    EXPECT_EQ(readFile(sys(kFileName)), before) << "nothing was changed";
    hostOp<DisposeHandle>()(own);
}

// Each damaged form is written over the file in turn; each open must fail with the damaged status,
// give no reference, keep the application's file current, show one message and leave the bytes
// alone.
TEST_F(ResourceFileOpsTest, ADamagedFileIsRefusedWholeAndTheUserIsToldWhy)
{
    seed();
    // The valid seeded file, used to make a copy cut short by five bytes and a copy with one byte
    // too many.
    const std::string sound = readFile(sys(kFileName));
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "the file is shorter than a resource file's header"},
        {"{\"presets\": []} not ours", "the file is not a resource file"},
        {sound.substr(0, sound.size() - 5), "resource 'VERS' 20000 runs past the end of the file"}, // the last one
        {sound + "x", "1 bytes follow the last resource"},
    };
    for (const auto& c : cases) {
        writeFile(sys(kFileName), c.bytes);
        // Clearing the message boxes first means the count below sees only the message from this
        // open.
        host::context().messageBoxes().clear();
        // 77 marks the out value, which a refused open must leave unchanged.
        int16_t file = 77;
        EXPECT_EQ(hostOp<OpenResourceFile>()(0, 0, kPath, 3, &file), host::resources::kResourceFileDamaged) << c.message;
        EXPECT_EQ(file, 77) << "no file reference for a refused file";
        EXPECT_EQ(hostOp<GetCurrentResourceFile>()(), 0);
        ASSERT_EQ(host::context().messageBoxes().entries().size(), 1u) << c.message;
        // The message names the file by its last path part only and ends the codec's problem text
        // with a full stop.
        EXPECT_EQ(host::context().messageBoxes().entries().back().text,
            std::string("The file \"Trimora(tm) Preferences\" could not be opened: ") + c.message + ".");
        EXPECT_EQ(readFile(sys(kFileName)), c.bytes) << "the damaged file is left for the user";
    }
}

} // namespace
} // namespace host_tests
