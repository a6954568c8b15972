// The settings dialog: fills its items from the working ListSettings when it opens and writes them
// back on OK. It never changes a document.
#include "dotwise/ui/settings_dialog.h"

#include <array>
#include <cstring>
#include <string>

#include "dotwise/resources/dialog_resources.h"
#include "dotwise/resources/window_ids.h"
#include "dotwise/settings/list_settings.h"
#include "dotwise/startup/handlers.h"
#include "dotwise/ui/dialog_items.h"
#include "foundation/text/font_menu.h"
#include "dotwise/ui/settings_form.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/style_sheets.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/dialog/item_pictures.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"
#include "xtapi/page_records.h"
#include "xtapi/window_callback.h"

namespace dotwise {
namespace {

using namespace xt::calls;
using namespace ui;
namespace dialog = foundation::dialog;

constexpr int32_t kCheckBoxSetup = 2;
constexpr int32_t kPopupSetup = static_cast<int32_t>(0x80000001u);
// Row 0 of every style popup; settings_form reads that row back as kNoStyle with an empty name.
constexpr char kNoOverride[] = "No override";

// The label item handed to ConfigureList1596 with each popup; the four level style popups get 0.
struct PopupLabel {
    int32_t popup;
    int32_t label;
};
constexpr std::array<PopupLabel, 11> kPopupLabels = {{
    {LevelStylePopups[0], 0}, {LevelStylePopups[1], 0}, {LevelStylePopups[2], 0}, {LevelStylePopups[3], 0},
    {GapPopup, 16}, {FontPopup, 20}, {BulletStylePopup, 23},
    {NumberTypePopups[0], 25}, {NumberTypePopups[1], 27}, {NumberTypePopups[2], 29}, {NumberTypePopups[3], 31},
}};

// g_banner holds the banner picture from initialiseItems until closing disposes it; g_accepted is
// set only by accepted and cleared by runSettingsDialog before each run.
int32_t g_banner = 0;
bool g_accepted = false;

void initialiseItems()
{
    for (const int32_t box : {BoldBox, HangBox, AutoIndentBox})
        SetControlState1562(box, kCheckBoxSetup);
    for (const int32_t field : kMeasurementFields)
        SetFieldNumber(field, 1, 0, xt::UnitPoints, 0, kLargestAmount, 26);
    SetFieldNumber(CharacterField, 1, 0, xt::UnitText, 0, 0, 0);
    for (const PopupLabel& entry : kPopupLabels)
        ConfigureList1596(entry.popup, entry.label, static_cast<uint32_t>(kPopupSetup), 0);
    g_banner = dialog::loadItemPicture(BannerPicture, BannerBitmap);
}

/// "No override" and the current document's style sheets of one kind, in their order.
void FillStyleSheetPopup(int32_t item, int32_t kind)
{
    // resetPopup runs first, so row 0 is "No override" even with no current document or no style
    // sheet table; with every sheet read, sheet index k lands at row k + 1, which readStylePopup
    // turns back into k.
    resetPopup(item, kNoOverride);
    int16_t documentId = -1;
    GetCurrentDocument(&documentId);
    if (documentId < 0)
        return;
    const int32_t table = StyleSheetOp3710(GetDocumentRef(documentId));
    const int32_t count = table ? GetStyleSheetCount(table, kind) : 0;
    for (int32_t index = 0; index < count; ++index) {
        int32_t style = 0;
        if (GetStyleSheet(table, kind, index, &style) != 0)
            continue;
        if (kind == xt::kParagraphStyle) {
            xt::ParagraphStyleRecord record{};
            if (StyleSheetOp5138(table, style, &record) == 0)
                appendPopupRow(item, std::string(record.name, strnlen(record.name, sizeof record.name)));
        } else {
            xt::CharacterStyleRecord record{};
            if (StyleSheetOp5141(table, style, &record) == 0)
                appendPopupRow(item, std::string(record.name, strnlen(record.name, sizeof record.name)));
        }
    }
}

/// "Same font" and the installed families from a Windows menu; "Same font" alone when no menu can be made.
void fillFontPopup(const ListSettings& settings)
{
    HMENU menu = CreateMenu();
    if (menu) {
        foundation::BuildFontMenu(menu);
        // The families from BuildFontMenu become the popup's rows, then "Same font" is inserted
        // before them as row 0; without a menu, "Same font" is the only row.
        SetPopupMenuResource(FontPopup, menu, 0);
        DestroyMenu(menu);
        insertPopupRow(FontPopup, 0, kSameFont);
    } else {
        resetPopup(FontPopup, kSameFont);
    }
    // A saved family that is not among the rows selects row 0, "Same font".
    SetListSelection(FontPopup, FindPopupIndex(FontPopup, settings.bulletFont, kNameSize));
}

void enableGapAmounts(bool enabled)
{
    const int32_t mode = enabled ? xt::kItemModeEnable : xt::kItemModeDisable;
    SetDialogItemMode(GapAmountField, mode);
    SetDialogItemMode(LeadAmountField, mode);
}

void opened()
{
    dialog::showItemPicture(BannerPicture, g_banner);
    const ListSettings& settings = listSettings();
    SetPopupMenuResource(GapPopup, 0, GapCharacterMenu);
    // Popup rows start at 0 and kinds at 1, so gapKind selects row gapKind - 1 and
    // ReadSettingsDialog adds the 1 back; the number type popups use the same offset.
    SetListSelection(GapPopup, settings.gapKind - 1);
    for (int level = 1; level <= kMaxLevel; ++level) {
        const int32_t popup = NumberTypePopups[static_cast<size_t>(level - 1)];
        SetPopupMenuResource(popup, 0, NumberTypeMenu);
        SetListSelection(popup, settings.numberType[level] - 1);
    }
    fillFontPopup(settings);
    for (int level = 1; level <= kMaxLevel; ++level) {
        const int32_t popup = LevelStylePopups[static_cast<size_t>(level - 1)];
        FillStyleSheetPopup(popup, xt::kParagraphStyle);
        // Each level popup is refilled and its selection found by the saved style name, not by the
        // saved id.
        SetListSelection(popup, FindPopupIndex(popup, settings.levelStyleName[level], kNameSize));
    }
    FillStyleSheetPopup(BulletStylePopup, xt::kCharacterStyle);
    SetListSelection(BulletStylePopup, FindPopupIndex(BulletStylePopup, settings.bulletStyleName, kNameSize));
    fillForm(settings);
    // The amounts start enabled only for a saved GapTab; itemHit keeps this in step as the popup
    // changes.
    enableGapAmounts(settings.gapKind == GapTab);
}

/// The dialog takes every item hit; only the gap popup changes what else may be edited.
bool itemHit(const xt::WindowCallbackRecord& record)
{
    // The selection is read on every hit of the gap popup: row GapTab - 1 enables both amounts,
    // any other row disables them at once.
    if (record.item == GapPopup)
        enableGapAmounts(popupSelection(GapPopup) == GapTab - 1);
    return true;
}

dialog::OkAnswer accepted()
{
    // The items are written straight into the working record from listSettings(), before the
    // dialog closes.
    ReadSettingsDialog(listSettings());
    g_accepted = true;
    return dialog::OkAnswer::Close;
}

// The handler table; its closing step disposes the banner picture.
constexpr dialog::DialogHandlers kSettingsDialog{
    .resourceId = SettingsDialogResource,
    .initItems = initialiseItems,
    .opened = opened,
    .itemHit = itemHit,
    .ok = accepted,
    .closing = [] { dialog::disposePicture(g_banner); },
};

} // namespace

int32_t SettingsDialogCallback(void* block)
{
    // The callback hands each event block to dispatchDialogEvent with kSettingsDialog.
    return foundation::dialog::dispatchDialogEvent(kSettingsDialog, block);
}

bool runSettingsDialog()
{
    // Cleared first, so a Cancel or a run that never reaches accepted gives false.
    g_accepted = false;
    // OK is what counts: the items were read back whatever the host answers as the dialog ends.
    dialog::runModalDialog(SettingsDialogWindow);
    return g_accepted;
}

} // namespace dotwise
