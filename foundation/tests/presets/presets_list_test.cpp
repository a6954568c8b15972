// The Presets page operations: save, fill, rename, delete, replace and use, with their refusals.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/tests/presets/presets_fixture.h"

namespace foundation_test {
namespace {

// Saves Beta, alpha and Gamma in that order. The list comes out alpha, Beta, Gamma, so case is
// ignored, since byte order would put 'B' before 'a'. The index returned is the new entry's sorted
// position, 2 for Gamma.
TEST_F(PresetsTest, SaveWritesTheRecordAndKeepsTheListSortedWithoutRegardToCase)
{
    api().initPresetFolders(false);
    // Starts at -2, which is none of the results this test expects, so the check below shows the
    // call wrote the index.
    int16_t index = -2;
    ASSERT_TRUE(save("Beta", 2));
    ASSERT_TRUE(save("alpha", 1));
    probe::ProbeSettings gamma = settingsWith(3, "gamma");
    // savePresetAs rewrites this buffer in place with the final name, so it gets the full 64 bytes
    // and its size.
    char name[64] = "Gamma.txt";
    ASSERT_TRUE(api().savePresetAs(&gamma, name, sizeof name, &index));

    EXPECT_STREQ(name, "Gamma.prf") << "a typed extension gives way to .prf";
    EXPECT_EQ(index, 2);
    EXPECT_EQ(listNames(), (Names{"alpha.prf", "Beta.prf", "Gamma.prf"}));
    EXPECT_EQ(filesIn(presetFolder()), (FileSet{"alpha.prf", "Beta.prf", "Gamma.prf"}));
    // The file holds only the settings record, byte for byte, sizeof(ProbeSettings) long.
    EXPECT_EQ(readFile(presetFolder() / "Gamma.prf"), std::string(reinterpret_cast<const char*>(&gamma), sizeof gamma));
    // One after-save hook call for each of the three saves, including the two made through the
    // fixture's save helper.
    EXPECT_EQ(api().hookCounts()->afterSaveOrRename, 3);
}

// Counting letters and spaces, "A name that is forty characters" is 31 characters. So the trailing
// " long...." is dropped before ".prf" is added.
TEST_F(PresetsTest, SaveCutsALongNameTo31CharactersBeforeTheExtension)
{
    api().initPresetFolders(false);
    ASSERT_TRUE(save("A name that is forty characters long...."));
    EXPECT_EQ(listNames(), (Names{"A name that is forty characters.prf"}));
}

struct RefusedName {
    const char* typed;
    const char* why;
};

// Each name below is refused against a folder that already holds Beta.prf. Two are duplicates once
// case and extension are set aside, two are empty, and three would reach outside the folder.
TEST_F(PresetsTest, SaveRefusesDuplicatesAndNamesThatAreNoPlainFileName)
{
    api().initPresetFolders(false);
    ASSERT_TRUE(save("Beta"));
    const RefusedName refused[] = {
        {"beta", "differs only in case"},
        {"BETA.prf", "the same file"},
        {"", "empty"},
        {".abc", "empty once the extension goes"},
        {"..\\..\\escape", "would leave the folder"},
        {"sub/name", "a path"},
        {"C:name", "a drive"},
    };
    // The loop only checks that each save fails. The index result of a refusal is shown once,
    // after the loop.
    for (const RefusedName& r : refused) {
        int16_t index = 5;
        EXPECT_FALSE(save(r.typed, 1, &index)) << r.why;
    }
    int16_t index = 5;
    // A refused save sets the caller's index to -1; the 5 put in first shows it was overwritten.
    save("beta", 1, &index);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(listNames(), (Names{"Beta.prf"}));
    EXPECT_EQ(filesIn(presetFolder()), (FileSet{"Beta.prf"}));
    // None of the path-like names wrote anything outside the preset folder. The system directory
    // stays empty and has no _drives entry.
    EXPECT_EQ(filesIn(systemDirectory()), FileSet{});
    EXPECT_FALSE(fs::exists(systemDirectory() / "_drives"));
    // The refusal hook ran 8 times: once for each of the seven refusals in the loop and once for
    // the duplicate just above.
    EXPECT_EQ(api().hookCounts()->afterDeleteOrRefusedSave, 8);
}

TEST_F(PresetsTest, FillShowsTheNamesInListOrderAndTheSelection)
{
    api().initPresetFolders(false);
    save("Two");
    save("One");
    // The row inserted before filling must be gone afterwards, so filling replaces the list's rows
    // rather than adding to them.
    listControl().insertRow(0); // a stale row from before
    api().fillPresetList(kPresetsPage, kListItem, 1);
    EXPECT_EQ(listControl().rows(), (Names{"One.prf", "Two.prf"}));
    EXPECT_EQ(listControl().selection(), 1);
    // The first two redraw values recorded are 0, then 1: drawing is switched off while rows go in
    // and back on after.
    ASSERT_GE(host().windows().listRedraws().size(), 2u);
    EXPECT_EQ(host().windows().listRedraws()[0].value, 0);
    EXPECT_EQ(host().windows().listRedraws()[1].value, 1);
}

// "Three" is typed without an extension and the file becomes Three.prf. The rescan below lists
// only what it finds on disk, so the second list check shows the renamed file is still found.
TEST_F(PresetsTest, RenameKeepsTheExtensionSoThePresetStaysListed)
{
    api().initPresetFolders(false);
    save("One", 11);
    save("Two", 22);
    selectRow("One.prf");
    int16_t index = -2;
    ASSERT_TRUE(api().renamePreset(kPresetsPage, kListItem, "Three", &index));
    EXPECT_EQ(filesIn(presetFolder()), (FileSet{"Three.prf", "Two.prf"}));
    EXPECT_EQ(listNames(), (Names{"Three.prf", "Two.prf"}));
    // Three.prf sorts before Two.prf ('h' before 'w'), so the renamed preset is at row 0.
    EXPECT_EQ(index, 0);

    // The next scan still finds it.
    api().initPresetFolders(false);
    EXPECT_EQ(listNames(), (Names{"Three.prf", "Two.prf"}));
}

// Apple at row 0 becomes Zucchini and moves to the end, row 2. Zest becomes banana and moves to
// row 0, because case is ignored and 'b' sorts before 'M'.
TEST_F(PresetsTest, ARenamedPresetMovesToWhereItsNewNameSorts)
{
    api().initPresetFolders(false);
    save("Apple", 1);
    save("Mango", 2);
    save("Zest", 3);
    selectRow("Apple.prf");
    int16_t index = -2;
    ASSERT_TRUE(api().renamePreset(kPresetsPage, kListItem, "Zucchini", &index));
    EXPECT_EQ(listNames(), (Names{"Mango.prf", "Zest.prf", "Zucchini.prf"}));
    EXPECT_EQ(index, 2);
    selectRow("Zest.prf");
    ASSERT_TRUE(api().renamePreset(kPresetsPage, kListItem, "banana", &index));
    EXPECT_EQ(listNames(), (Names{"banana.prf", "Mango.prf", "Zucchini.prf"}));
    EXPECT_EQ(index, 0);
}

TEST_F(PresetsTest, RenameRefusesAnotherPresetsNameButAllowsOtherCapitals)
{
    api().initPresetFolders(false);
    save("One");
    save("Two");
    selectRow("One.prf");
    int16_t index = -2;
    // "two" differs from the other preset's name only in case, and "..\\Two" is a path, so both
    // are refused and neither file changes.
    EXPECT_FALSE(api().renamePreset(kPresetsPage, kListItem, "two", &index));
    EXPECT_FALSE(api().renamePreset(kPresetsPage, kListItem, "..\\Two", &index));
    EXPECT_EQ(filesIn(presetFolder()), (FileSet{"One.prf", "Two.prf"}));

    // Only the case of the selected preset's own name changes, so no other preset is matched and
    // the rename goes through.
    EXPECT_TRUE(api().renamePreset(kPresetsPage, kListItem, "ONE", &index));
    EXPECT_EQ(listNames(), (Names{"ONE.prf", "Two.prf"}));

    // -1 clears the selection, leaving rename nothing to act on.
    listControl().select(-1);
    EXPECT_FALSE(api().renamePreset(kPresetsPage, kListItem, "Four", &index)) << "nothing selected";
}

// The two files are written before initPresetFolders(true). Afterwards the backup folder holds
// copies of both, and deleting B leaves its copy there.
TEST_F(PresetsTest, DeleteRemovesTheSelectedPresetButKeepsItsBackupCopy)
{
    writePreset("A.prf", settingsWith(1));
    writePreset("B.prf", settingsWith(2));
    api().initPresetFolders(true);
    selectRow("B.prf");
    int16_t index = -2;
    ASSERT_TRUE(api().deletePreset(kPresetsPage, kListItem, &index));
    // The deleted preset's row, 1, comes back as the index.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(filesIn(presetFolder()), (FileSet{"A.prf"}));
    EXPECT_EQ(listNames(), (Names{"A.prf"}));
    EXPECT_EQ(filesIn(backupFolder()), (FileSet{"A.prf", "B.prf"}));

    listControl().select(-1);
    EXPECT_FALSE(api().deletePreset(kPresetsPage, kListItem, &index));
    // A refused delete sets the index to -1.
    EXPECT_EQ(index, -1);
}

TEST_F(PresetsTest, ReplaceWritesTheSelectedPresetAndUseReadsItBack)
{
    api().initPresetFolders(false);
    save("Letter", 1);
    selectRow("Letter.prf");
    probe::ProbeSettings replaced = settingsWith(42, "replaced");
    ASSERT_TRUE(api().saveSelectedPreset(&replaced, kPresetsPage, kListItem));

    // loadPresetAt returns 0 on success. The working record then holds what the replace wrote, not
    // the original save.
    ASSERT_EQ(api().loadPresetAt(kPresetsPage, kListItem, 0), 0);
    EXPECT_EQ(api().workingSettings()->value, 42);
    EXPECT_STREQ(api().workingSettings()->label, "replaced");
    EXPECT_TRUE(host().messageBoxes().empty());
}

TEST_F(PresetsTest, UseRefusesAnIndexOutsideTheList)
{
    api().initPresetFolders(false);
    save("Letter", 1);
    const probe::ProbeSettings before = *api().workingSettings();
    // -1 is before the list, 1 is one past its only entry, and 400 is far past it. Each must fail
    // and leave the working record as it was.
    for (int32_t index : {-1, 1, 400})
        EXPECT_NE(api().loadPresetAt(kPresetsPage, kListItem, index), 0) << index;
    EXPECT_EQ(api().workingSettings()->value, before.value);
}

// The four files cover an empty file, a 4-byte file, a full-size record with a foreign tag and a
// 40-byte file. They are listed because listing goes by name, but loading each one fails with one
// message box apiece.
TEST_F(PresetsTest, ADamagedOrShortPresetIsRefusedWithAMessage)
{
    writeFile(presetFolder() / "Empty.prf", "");
    writeFile(presetFolder() / "Short.prf", "PRB1");
    probe::ProbeSettings foreign = settingsWith(5);
    // Same size as a good record; only the tag differs.
    std::memcpy(foreign.tag, "XXXX", 4);
    writePreset("Foreign.prf", foreign);
    writeFile(presetFolder() / "Long.prf", std::string(40, 'P'));
    api().initPresetFolders(false);
    ASSERT_EQ(listNames().size(), 4u);

    // Set before loading, so an unchanged 77 proves no failed load wrote into the working record.
    api().workingSettings()->value = 77;
    for (int32_t index = 0; index < 4; ++index)
        EXPECT_NE(api().loadPresetAt(kPresetsPage, kListItem, index), 0) << listNames()[static_cast<size_t>(index)];
    EXPECT_EQ(api().workingSettings()->value, 77);
    ASSERT_EQ(host().messageBoxes().size(), 4u);
    for (const auto& box : host().messageBoxes())
        EXPECT_EQ(box.text, kLoadFailed);
}

TEST_F(PresetsTest, ARecordOfAnotherSizeIsNeverSaved)
{
    api().initPresetFolders(false);
    char name[64] = "Longer";
    int16_t index = 0;
    // The record saveLongerRecordAs writes is not sizeof(ProbeSettings). It is refused without
    // creating a file, and the refusal hook runs once.
    EXPECT_FALSE(api().saveLongerRecordAs(name, sizeof name, &index));
    EXPECT_TRUE(listNames().empty());
    EXPECT_FALSE(fs::exists(presetFolder() / "Longer.prf"));
    EXPECT_EQ(api().hookCounts()->afterDeleteOrRefusedSave, 1);
}

TEST_F(PresetsTest, ReplacingALongerFileLeavesOneRecordThatReadsBack)
{
    // A 40-byte file is refused on load (see above). Replacing it must truncate it to the record's
    // size, or the leftover bytes would keep it unreadable.
    writeFile(presetFolder() / "Long.prf", std::string(40, 'P'));
    api().initPresetFolders(false);
    selectRow("Long.prf");
    probe::ProbeSettings replaced = settingsWith(9, "short again");
    ASSERT_TRUE(api().saveSelectedPreset(&replaced, kPresetsPage, kListItem));
    EXPECT_EQ(readFile(presetFolder() / "Long.prf").size(), sizeof(probe::ProbeSettings));
    ASSERT_EQ(api().loadPresetAt(kPresetsPage, kListItem, 0), 0);
    EXPECT_EQ(api().workingSettings()->value, 9);
    EXPECT_TRUE(host().messageBoxes().empty());
}

TEST_F(PresetsTest, AFailedWriteIsReported)
{
    api().initPresetFolders(false);
    save("Letter", 1);
    selectRow("Letter.prf");
    probe::ProbeSettings replaced = settingsWith(42);
    // Only the first WriteFile call fails. The replace reports it with a message box and returns
    // false.
    host().faults().failNth("WriteFile", 1);
    EXPECT_FALSE(api().saveSelectedPreset(&replaced, kPresetsPage, kListItem));
    ASSERT_FALSE(host().messageBoxes().empty());
    EXPECT_EQ(host().messageBoxes().back().text, "Sorry, problems saving settings!");

    // Every CreateFile from the first call on fails until the faults are cleared. A new save then
    // fails and leaves no file and no list entry behind.
    host().faults().failFrom("CreateFile", 1);
    EXPECT_FALSE(save("Other"));
    // Cleared before the checks so that listing and file reads run without injected faults.
    host().faults().clear();
    EXPECT_EQ(listNames(), (Names{"Letter.prf"}));
    EXPECT_EQ(filesIn(presetFolder()), (FileSet{"Letter.prf"}));
}

} // namespace
} // namespace foundation_test
