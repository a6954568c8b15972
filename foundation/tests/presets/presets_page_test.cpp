// The Presets page as the user drives it: the buttons each state enables, and what Save, Delete,
// Make Default and Use Settings leave in the folder, the list and the working record.
#include <vector>

#include "foundation/presets/presets_page.h"
#include "foundation/tests/presets/presets_fixture.h"
#include "host/ui/windows/window_events.h"
#include "xtapi/window_callback.h"

namespace foundation_test {
namespace {

// The page window's reference; every event, item lookup and the window's creation use it.
constexpr xt::WindowRef kPage = 4712;

class PresetsPageTest : public PresetsTest {
protected:
    // Opens the page window and adds the list, the name field and one button for each id from
    // PresetReplaceButton to PresetMakeDefaultButton. This assumes the button ids form one
    // unbroken range.
    void SetUp() override
    {
        PresetsTest::SetUp();
        host::ui::Window& page = host().windows().open(kPage, api().windowId(1));
        page.addItem(foundation::PresetListItem, host::ui::ItemKind::List);
        page.addItem(foundation::PresetNameField, host::ui::ItemKind::EditText);
        for (int32_t button = foundation::PresetReplaceButton; button <= foundation::PresetMakeDefaultButton; ++button)
            page.addItem(button, host::ui::ItemKind::Button);
    }

    host::ui::WindowItem& pageItem(int32_t item) { return *host().windows().find(kPage)->item(item); }

    // Runs the event through the host inside inProbe, so the page's callback runs within the
    // loaded module as it would for a real event.
    void send(int32_t event, int32_t item = 0)
    {
        inProbe([&] { host::ui::sendEvent(kPage, event, item); });
    }

    void open()
    {
        // Created comes before Opened, the order the page expects when it sets itself up.
        send(xt::CreatedEvent);
        send(xt::WindowOpened);
    }

    // Selects the row, then sends an item hit on the list, as a click would. A row of -1 clears
    // the selection.
    void choose(int32_t row)
    {
        pageItem(foundation::PresetListItem).select(row);
        send(xt::ItemHit, foundation::PresetListItem);
    }

    // Sets the text, then sends a hit on the field so the page re-evaluates its buttons.
    void type(const std::string& name)
    {
        pageItem(foundation::PresetNameField).setText(name);
        send(xt::ItemHit, foundation::PresetNameField);
    }

    void press(int32_t button) { send(xt::ItemHit, button); }

    std::vector<int32_t> enabledButtons()
    {
        // Walks the same id range as SetUp, so the result is in ascending id order. The expected
        // vectors in the tests are written in that order.
        std::vector<int32_t> enabled;
        for (int32_t button = foundation::PresetReplaceButton; button <= foundation::PresetMakeDefaultButton; ++button) {
            if (pageItem(button).enabled())
                enabled.push_back(button);
        }
        return enabled;
    }
};

TEST_F(PresetsPageTest, EachButtonIsEnabledExactlyWhenItCanAct)
{
    using namespace foundation;
    writePreset("Card.prf", settingsWith(1));
    open();
    const struct {
        const char* what;
        int32_t row;       // -1 chooses nothing
        const char* name;  // typed after the choice; null keeps what the choice put in
        std::vector<int32_t> enabled;
    } cases[] = {
        {"nothing chosen, no name", -1, "", {PresetRevertAllButton, PresetMakeDefaultButton}},
        {"nothing chosen, a name", -1, "Half", {PresetSaveButton, PresetRevertAllButton, PresetMakeDefaultButton}},
        {"a preset chosen", 0, nullptr,
            {PresetReplaceButton, PresetDeleteButton, PresetSaveButton, PresetRenameButton, PresetUseSettingsButton,
                PresetRevertAllButton, PresetMakeDefaultButton}},
        {"a preset chosen, its name cleared", 0, "",
            {PresetReplaceButton, PresetDeleteButton, PresetUseSettingsButton, PresetRevertAllButton,
                PresetMakeDefaultButton}},
    };
    // The cases run one after another on the same page, each starting from the state the previous
    // one left behind.
    for (const auto& c : cases) {
        choose(c.row);
        if (c.name)
            type(c.name);
        // The Save and Rename buttons need a typed name. Replace, Delete and Use Settings need a
        // chosen preset. Revert All and Make Default are always on in these cases.
        EXPECT_EQ(enabledButtons(), c.enabled) << c.what;
    }
}

TEST_F(PresetsPageTest, SaveListsTheNewPresetAndDeleteKeepsTheSelectionInPlace)
{
    writePreset("Alpha.prf", settingsWith(1));
    writePreset("Beta.prf", settingsWith(2));
    open();
    api().workingSettings()->value = 3;
    // The working record's value is 3 when Gamma is saved, and the new row, 2, becomes the
    // selection.
    type("Gamma");
    press(foundation::PresetSaveButton);
    ASSERT_EQ(pageItem(foundation::PresetListItem).rows(), (Names{"Alpha.prf", "Beta.prf", "Gamma.prf"}));
    EXPECT_EQ(pageItem(foundation::PresetListItem).selection(), 2);
    EXPECT_EQ(readFile(presetFolder() / "Gamma.prf").size(), sizeof(probe::ProbeSettings));

    // Deletes Beta at row 1. Gamma moves up into row 1 and stays selected.
    choose(1);
    press(foundation::PresetDeleteButton);
    EXPECT_EQ(pageItem(foundation::PresetListItem).rows(), (Names{"Alpha.prf", "Gamma.prf"}));
    EXPECT_EQ(pageItem(foundation::PresetListItem).selection(), 1) << "the row that took the deleted one's place";
    // Deletes Gamma, the last row. The selection falls back to row 0, the new last row.
    choose(1);
    press(foundation::PresetDeleteButton);
    EXPECT_EQ(pageItem(foundation::PresetListItem).selection(), 0) << "past the end, the last row";
    EXPECT_EQ(filesIn(presetFolder()), (FileSet{"Alpha.prf"}));
}

TEST_F(PresetsPageTest, MakeDefaultSavesOnceThenReplacesAndUseSettingsReadsItBack)
{
    open();
    api().workingSettings()->value = 5;
    // The first press creates Default.prf and puts that name in the field.
    press(foundation::PresetMakeDefaultButton);
    ASSERT_EQ(pageItem(foundation::PresetListItem).rows(), (Names{"Default.prf"}));
    EXPECT_EQ(pageItem(foundation::PresetNameField).text(), "Default.prf");

    api().workingSettings()->value = 6;
    // The second press overwrites Default.prf with value 6 rather than adding a second entry.
    press(foundation::PresetMakeDefaultButton);
    EXPECT_EQ(pageItem(foundation::PresetListItem).rows(), (Names{"Default.prf"})) << "written over, not added twice";

    api().workingSettings()->value = 0;
    choose(0);
    // Loads row 0 back, so the working value goes from 0 to the 6 written last.
    press(foundation::PresetUseSettingsButton);
    EXPECT_EQ(api().workingSettings()->value, 6);
    EXPECT_TRUE(host().messageBoxes().empty());
}

} // namespace
} // namespace foundation_test
