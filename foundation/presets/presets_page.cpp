// The Presets page's events and buttons.
#include "foundation/presets/presets_page.h"

#include <cstring>
#include <string>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/binding/host_failures.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/memory/handle_array.h"
#include "foundation/presets/preset_entry.h"
#include "foundation/presets/preset_names.h"
#include "foundation/presets/presets.h"
#include "foundation/text/text_helpers.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"

namespace foundation {
namespace {

// Pairs one page item with the test that decides whether it is enabled; updateButtons walks the
// table in order.
struct ButtonRule {
    int32_t item;
    bool (*enabledWhen)(const PresetButtonFacts& facts);
};

// Only -1 means no selection; any other row counts as selected, even one the list does not hold.
bool selected(const PresetButtonFacts& facts)
{
    return facts.selection != -1;
}

bool named(const PresetButtonFacts& facts)
{
    return facts.named;
}

bool selectedAndNamed(const PresetButtonFacts& facts)
{
    return selected(facts) && facts.named;
}

bool backupValid(const PresetButtonFacts& facts)
{
    return facts.backupValid;
}

/// In the order the page sets them.
constexpr ButtonRule kButtonRules[] = {
    {PresetReplaceButton, &selected},
    {PresetDeleteButton, &selected},
    {PresetUseSettingsButton, &selected},
    {PresetSaveButton, &named},
    {PresetRenameButton, &selectedAndNamed},
    {PresetRevertAllButton, &backupValid},
};

/// One run of the page's work on an event, with the page's description at hand.
class PageRun {
public:
    explicit PageRun(const PresetsPage& page) : m_page(page) {}

    void created()
    {
        // Kept in the storage the page's window hook returns, so later events and the list calls
        // reach the same window.
        window() = xt::calls::GetCallbackWindow();
        // With backups, so Revert All has copies to restore; a later call only rescans the list.
        InitPresetFolders(true);
        const std::string refused = presetBackupRefused();
        // Reported only when a plug-in wants it and a copy was actually refused.
        if (m_page.backupRefused && !refused.empty())
            m_page.backupRefused(refused.c_str());
        call(m_page.reloadPresets);
    }

    void showList()
    {
        // With -1 nothing is selected, and the name field is emptied below, so the selection
        // buttons start disabled.
        refillList(-1);
        dialog::setStaticText(PresetNameField, "");
        updateButtons();
    }

    void itemHit(int32_t item)
    {
        if (item == PresetListItem) {
            const PresetEntry* entry = selectedEntry();
            dialog::setStaticText(PresetNameField, entry ? entry->name : "");
        } else {
            buttonHit(item);
        }
        // Runs after list clicks and every button, plug-in buttons included, because any of them
        // may change the selection, the name or the backup state.
        updateButtons();
    }

private:
    static void call(void (*hook)())
    {
        if (hook)
            hook();
    }

    xt::WindowRef& window() const { return m_page.window(); }

    int32_t listSelection() const
    {
        int32_t row = -1;
        // A nonzero status from the host is reported and leaves the row at -1, which is handled as
        // no selection.
        if (xt::calls::GetListSelection(PresetListItem, &row) != 0)
            call(m_page.noteHostFailure);
        return row;
    }

    void refillList(int32_t selection) const { FillPresetList(window(), PresetListItem, selection); }

    void updateButtons() const
    {
        // Read fresh from the controls on each call, so the enabling always follows what the page
        // now shows.
        const PresetButtonFacts facts{listSelection(), !dialog::fieldText(PresetNameField).empty(), presetBackupValid()};
        for (const ButtonRule& rule : kButtonRules)
            dialog::setEnabled(rule.item, rule.enabledWhen(facts));
        for (const PresetPageButton& button : m_page.extraButtons)
            dialog::setEnabled(button.item, button.enabledWhen(facts));
    }

    /// The typed name, cut to what the name buffer holds (never inside a character).
    static std::string typedName()
    {
        std::string name = dialog::fieldText(PresetNameField);
        // Leaves room for the terminating zero in the fixed name buffer that saveWorkingAs fills.
        name.resize(characterBoundary(name, kPresetNameSize - 1));
        return name;
    }

    void afterListChange(int32_t selection) const
    {
        // The plug-in's copy and its menus are renewed before the list is refilled, and the
        // buttons then follow the new selection.
        call(m_page.reloadPresets);
        call(m_page.refreshPresetMenus);
        refillList(selection);
        updateButtons();
    }

    /// Saves the working record as a new preset named `typed`; the new row, or nothing when refused.
    static bool saveWorkingAs(const std::string& typed, int16_t* index)
    {
        // With no settings file configured, the record is null and the save is refused without
        // touching the list.
        size_t size = 0;
        const void* record = detail::workingRecord(&size);
        char name[kPresetNameSize] = {};
        // The buffer is zeroed first, and at most one byte short of its size is copied, so the
        // name always stays terminated.
        std::memcpy(name, typed.data(), typed.size() < sizeof name ? typed.size() : sizeof name - 1);
        return record && detail::savePresetAs(record, size, name, sizeof name, index);
    }

    bool replaceSelected() const
    {
        size_t size = 0;
        const void* record = detail::workingRecord(&size);
        return record && detail::saveSelectedPreset(record, size, window(), PresetListItem);
    }

    void save() const
    {
        // Pulls the other pages into the working record first, so the file gets what the dialog
        // now shows.
        call(m_page.readPages);
        int16_t index = -1;
        if (!saveWorkingAs(typedName(), &index)) {
            // The list is unchanged, so it is not refilled; only the plug-in's menus are renewed.
            call(m_page.refreshPresetMenus);
            return;
        }
        afterListChange(index);
    }

    void rename() const
    {
        int16_t index = -1;
        if (!RenamePreset(window(), PresetListItem, typedName().c_str(), &index))
            return;
        afterListChange(index);
    }

    void remove() const
    {
        int16_t index = -1;
        if (!DeletePreset(window(), PresetListItem, &index)) {
            MessageBeep(0);
            return;
        }
        // NoSelection empties the name field and selects nothing, whatever row was deleted.
        if (m_page.afterDelete == AfterPresetDelete::NoSelection) {
            dialog::setStaticText(PresetNameField, "");
            afterListChange(-1);
            return;
        }
        const xt::Handle list = presetList();
        // Without a list the count is 0, so the selection below becomes -1.
        const int32_t count = list ? HandleArrayCount(list) : 0;
        // Deleting row 4 of five leaves four rows, so row 3, the new last one, is selected.
        // Deleting row 1 selects row 1 again, now the next preset.
        afterListChange(index < count ? index : count - 1);
    }

    void makeDefault() const
    {
        call(m_page.readPages);
        PresetEntry key{};
        // Copies the terminating zero as well; the key carries only the name the search compares.
        std::memcpy(key.name, kDefaultPresetName, sizeof kDefaultPresetName);
        uint16_t found = 0;
        const xt::Handle list = presetList();
        // When a Default preset already exists, its row is selected so that the write below goes
        // into that file rather than making a new one.
        if (list && HandleArraySearch(list, &key, &ComparePresetNames, &found)) {
            xt::calls::SetListSelection(PresetListItem, found);
            updateButtons();
            replaceSelected();
            return;
        }
        // Otherwise it is saved as a new preset, and its name is shown in the field once the save
        // worked.
        int16_t index = -1;
        if (!saveWorkingAs(kDefaultPresetName, &index))
            return;
        dialog::setStaticText(PresetNameField, kDefaultPresetName);
        afterListChange(index);
    }

    void useSettings() const
    {
        const int32_t selection = listSelection();
        if (selection < 0)
            return;
        // Reads the preset by its row into the working record, then fillPages shows it on the
        // other pages.
        LoadPresetAt(0, 0, selection);
        call(m_page.fillPages);
    }

    void buttonHit(int32_t item) const
    {
        switch (item) {
        case PresetReplaceButton:
            call(m_page.readPages);
            if (!replaceSelected())
                MessageBeep(0);
            return;
        case PresetDeleteButton: remove(); return;
        case PresetSaveButton: save(); return;
        case PresetRenameButton: rename(); return;
        case PresetUseSettingsButton: useSettings(); return;
        case PresetRevertAllButton:
            // Without revertRestores nothing is restored; in both cases the menus are refreshed
            // and the list refilled with row 0 selected.
            if (m_page.revertRestores) {
                if (!RevertPresetFolder())
                    MessageBeep(0);
                call(m_page.reloadPresets);
            }
            call(m_page.refreshPresetMenus);
            refillList(0);
            return;
        case PresetMakeDefaultButton: makeDefault(); return;
        default: break;
        }
        // An item no case claims goes to the plug-in's buttons; every matching button with a hit
        // call gets the current row.
        for (const PresetPageButton& button : m_page.extraButtons) {
            if (button.item == item && button.hit)
                button.hit(listSelection());
        }
    }

    /// The preset the list shows selected; null without one, or when the list and the rows disagree.
    const PresetEntry* selectedEntry() const
    {
        const int32_t selection = listSelection();
        const xt::Handle list = presetList();
        // The control may report a row past the list's end; that returns null rather than reading
        // outside the array.
        if (!list || selection < 0 || selection >= HandleArrayCount(list))
            return nullptr;
        return static_cast<const PresetEntry*>(HandleArrayElement(list, static_cast<uint16_t>(selection)));
    }

    const PresetsPage& m_page;
};

void answerOtherEvent(const PresetsPage& page, xt::WindowCallbackRecord& record)
{
    switch (record.event) {
    case xt::WhichResourceEvent:
        // For this event the answer points to a WhichResourceBlock that receives the page's
        // resource.
        static_cast<xt::WhichResourceBlock*>(record.argument.answer)->resourceId = page.resourceId;
        break;
    case xt::ClosingEvent:
        DiscardPresetList();
        // Clears the stored window after the preset list and the backup copies are let go.
        page.window() = 0;
        break;
    case xt::CancelEvent:
    case xt::AcceptEvent:
    case xt::DrawEvent:
    case xt::DrawEvent14:
    case xt::DrawEvent24: break;
    // Any event the page does not know is reported back as not handled.
    default: record.handled = 0;
    }
}

} // namespace

int32_t PresetsPageEvent(const PresetsPage& page, void* block)
{
    auto& record = *static_cast<xt::WindowCallbackRecord*>(block);
    // Marked handled first; only the default branches below can clear it.
    record.handled = 1;
    PageRun run(page);
    switch (record.event) {
    case xt::CreatedEvent: run.created(); break;
    case xt::InitItemsEvent: break;
    case xt::WindowOpened:
    case xt::TabEvent22: run.showList(); break;
    case xt::ItemHit: run.itemHit(record.item); break;
    default:
        // otherEvent wins over resourceId; with neither, the event is left unhandled.
        if (page.otherEvent)
            page.otherEvent(record);
        else if (page.resourceId != 0)
            answerOtherEvent(page, record);
        else
            record.handled = 0;
    }
    // The answer travels in record.handled; the return value is always 0.
    return 0;
}

} // namespace foundation
