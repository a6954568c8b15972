// The link dialog: scope, action, unlink mode and the keep-text option, written from the working copy
// when it opens and read back at OK.
#include "threadix/ui/link_dialog.h"

#include <array>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/dialog/item_pictures.h"
#include "page_range/page_range.h"
#include "threadix/resources/dialog_resources.h"
#include "threadix/resources/threadix_id.h"
#include "foundation/dialog/dialog_fields.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace threadix {

using foundation::dialog::fieldText;
using foundation::dialog::isChecked;
using foundation::dialog::setFieldText;
namespace {

namespace dialog = foundation::dialog;

// State shared by the handlers during one modal run: the settings being edited, whether a box was
// current at opening, whether OK ended the run, and the two loaded pictures.
struct DialogState {
    LinkSettings working;
    bool boxCurrent = false;
    bool ok = false;
    std::array<int32_t, 2> pictures{};
};

// Replaced at the start of each runLinkDialog, so nothing carries from one opening to the next
// except what the caller passes in.
DialogState g_state;

/// The mode radios in the order of their items (9 to 12) and the mode each stands for.
struct ModeRadio {
    int32_t item;
    UnlinkMode mode;
};
// Kept in item order, because the mode radio group is defined from kSeparateChainsRadio through
// kCutAtStartRadio.
constexpr std::array<ModeRadio, 4> kModeRadios = {{
    {kSeparateChainsRadio, UnlinkMode::SeparateChains},
    {kFlowAroundRadio, UnlinkMode::FlowAround},
    {kCutAtEndRadio, UnlinkMode::CutAtEnd},
    {kCutAtStartRadio, UnlinkMode::CutAtStart},
}};

void setMode(int32_t item, bool on)
{
    xt::calls::SetDialogItemMode(item, on ? xt::kItemModeEnable : xt::kItemModeDisable);
}

// To turn the modes off, one group-wide disable is sent to the group's first radio; to turn them
// on, each radio is enabled in turn. The modes picture follows the radios either way.
void enableUnlinkModes(bool on)
{
    if (on) {
        for (const ModeRadio& radio : kModeRadios)
            setMode(radio.item, true);
    } else {
        xt::calls::SetDialogItemMode(kSeparateChainsRadio, xt::kItemModeDisableGroup);
    }
    setMode(kModesPicture, on);
}

void showScope(LinkScope scope)
{
    // Checks the radio for the scope; the page field and the section radio are usable only under
    // Pages.
    xt::calls::DialogItemOp1568(scope == LinkScope::Selection ? kSelectionRadio : kPagesRadio);
    const bool pages = scope == LinkScope::Pages;
    setMode(kPageField, pages);
    setMode(kSectionRadio, pages);
}

void showAction(LinkAction action)
{
    // Unlink enables the four modes and disables keep text; Link/Relink does the reverse. These
    // are the refused clicks the dialog test checks.
    const bool unlink = action == LinkAction::Unlink;
    xt::calls::DialogItemOp1568(unlink ? kUnlinkRadio : kLinkRadio);
    enableUnlinkModes(unlink);
    setMode(kKeepTextBox, !unlink);
}

void setUpItems()
{
    // Both pictures are loaded here and freed in closing.
    g_state.pictures = {dialog::loadItemPicture(kBannerPicture, kBannerBitmap), dialog::loadItemPicture(kModesPicture, kModesBitmap)};
    // With a box current, Selection and Pages form one group; otherwise each radio is a group of
    // its own and Selection is disabled, leaving Pages as the only usable scope.
    if (g_state.boxCurrent) {
        xt::calls::DefineRadioGroup(kSelectionRadio, kPagesRadio, 0);
    } else {
        xt::calls::DefineRadioGroup(kSelectionRadio, kSelectionRadio, 0);
        xt::calls::DefineRadioGroup(kPagesRadio, kPagesRadio, 0);
    }
    setMode(kSelectionRadio, g_state.boxCurrent);
    // The remaining groups: the action, the four unlink modes, and section versus sequence.
    xt::calls::DefineRadioGroup(kUnlinkRadio, kLinkRadio, 0);
    xt::calls::DefineRadioGroup(kSeparateChainsRadio, kCutAtStartRadio, 0);
    xt::calls::DefineRadioGroup(kSectionRadio, kSequenceRadio, 0);
}

void writeLinkDialog()
{
    LinkSettings& working = g_state.working;
    dialog::showItemPicture(kBannerPicture, g_state.pictures[0]);
    dialog::showItemPicture(kModesPicture, g_state.pictures[1]);
    // The scope is never taken from the saved settings: it is Selection when a box is current and
    // Pages when none is.
    working.scope = g_state.boxCurrent ? LinkScope::Selection : LinkScope::Pages;
    setFieldText(kPageField, working.pageText);
    showScope(working.scope);
    showAction(working.action);
    // Checks the radio whose mode matches the working copy; if none matches, this loop checks no
    // mode radio.
    for (const ModeRadio& radio : kModeRadios) {
        if (radio.mode == working.mode)
            xt::calls::DialogItemOp1568(radio.item);
    }
    xt::calls::DialogItemOp1568(working.bySectionNumber ? kSectionRadio : kSequenceRadio);
    xt::calls::SetControlValue(kKeepTextBox, working.keepText ? 1 : 0);
}

void readLinkDialog()
{
    LinkSettings& working = g_state.working;
    // The page text is cut to the page range's field length.
    working.pageText = fieldText(kPageField, page_range::kPageFieldLength);
    working.scope = isChecked(kSelectionRadio) ? LinkScope::Selection : LinkScope::Pages;
    working.action = isChecked(kUnlinkRadio) ? LinkAction::Unlink : LinkAction::LinkRelink;
    // If several radios read as checked, the last one wins; if none does, the mode keeps its
    // previous value.
    for (const ModeRadio& radio : kModeRadios) {
        if (isChecked(radio.item))
            working.mode = radio.mode;
    }
    working.bySectionNumber = isChecked(kSectionRadio);
    working.keepText = isChecked(kKeepTextBox);
}

/// The clicks the dialog answers itself. Radios switch themselves; the dialog follows with the items that
/// depend on them.
constexpr dialog::ItemAction kItemActions[] = {
    {kSelectionRadio, [](int32_t) { showScope(LinkScope::Selection); }},
    {kPagesRadio, [](int32_t) { showScope(LinkScope::Pages); }},
    {kUnlinkRadio, [](int32_t) { showAction(LinkAction::Unlink); }},
    {kLinkRadio, [](int32_t) { showAction(LinkAction::LinkRelink); }},
    {kHelpButton, [](int32_t) { dialog::runModalDialog(kHelpDialogWindow); }},
    {kBannerPicture, [](int32_t) { ShellExecuteA(nullptr, "open", kBannerAddress, nullptr, nullptr, SW_SHOWNORMAL); }},
};

// Frees both pictures loaded in setUpItems.
void closing()
{
    for (int32_t& picture : g_state.pictures)
        dialog::disposePicture(picture);
}

// Event order: created clears ok, initItems defines the groups, opened writes the settings into
// the items, item hits update the items that depend on a radio, and OK reads the items back before
// the dialog closes.
constexpr dialog::DialogHandlers kLinkDialog{
    .resourceId = kLinkDialogResource,
    .created = [] { g_state.ok = false; },
    .initItems = setUpItems,
    .opened = writeLinkDialog,
    .itemHit = [](const xt::WindowCallbackRecord& record) { return dialog::runItemAction(kItemActions, record.item); },
    .ok = [] {
        // The items are read while the dialog still exists, before it closes.
        readLinkDialog();
        // Only this handler sets ok, so any other way of closing reports no change.
        g_state.ok = true;
        return dialog::OkAnswer::Close;
    },
    .cancel = [] { g_state.ok = false; },
    .closing = closing,
    .quietEvents = dialog::kDrawEvents,
};

} // namespace

int32_t LinkDialogCallback(void* data)
{
    return foundation::dialog::dispatchDialogEvent(kLinkDialog, data);
}

// Copies the settings in and runs the dialog modally. Only a run that succeeded and ended with OK
// writes the working copy back and returns true; otherwise `settings` is left untouched.
bool runLinkDialog(LinkSettings& settings, bool boxCurrent)
{
    // boxCurrent decides the radio groups and the opening scope.
    g_state = DialogState{settings, boxCurrent, false, {}};
    if (!foundation::dialog::runModalDialog(kLinkDialogWindow) || !g_state.ok)
        return false;
    settings = g_state.working;
    return true;
}

} // namespace threadix
