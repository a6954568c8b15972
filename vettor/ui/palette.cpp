// The palette's window callback: its set-up, placing and sizing, the buttons and the list, following the
// document's colours, and what it keeps when it closes.
#include <algorithm>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/plugin/skeleton.h"
#include "vettor/commands/palette_commands.h"
#include "vettor/resources/dialog_resources.h"
#include "vettor/resources/vettor_ids.h"
#include "vettor/settings/palette_state.h"
#include "vettor/startup/handlers.h"
#include "vettor/ui/colour_rows.h"
#include "vettor/ui/palette_buttons.h"
#include "vettor/ui/palette_geometry.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace vettor {
namespace {

using namespace xt::calls;

constexpr int32_t kBitmapButtonStyle = 0x54;
constexpr int32_t kListOptions = static_cast<int32_t>(0x8000001Eu);
constexpr uint32_t kNameColumn = 0xD0000000u;
constexpr uint32_t kModeColumn = 0xC0000000u;
constexpr int32_t kNameColumnWidth = 125;
constexpr int32_t kModeColumnWidth = 55;
constexpr int32_t kInfoLineValue = 33;

/// What the open palette keeps besides the preference record.
struct PaletteWindowState {
    int32_t spotPicture = 0;
    int32_t processPicture = 0;
    /// 0, or WideButtonStep in the wide palette, whose bitmaps are numbered from there.
    int32_t bitmapStep = 0;
    xt::PaletteSizeLimits limits{};
    xt::WindowRect screen{};
    /// What the list was last filled from.
    int16_t document = -1;
    int32_t modalState = 0;
    int32_t colourChanges = 0;
};

PaletteWindowState g_palette;

int16_t currentDocument()
{
    int16_t id = -1;
    if (GetCurrentDocument(&id) != 0)
        return -1;
    return id;
}

void* hostWindow()
{
    void* window = nullptr;
    GetHostWindowHandle(&window);
    return window;
}

void giveFocusBack()
{
    SetFocus(static_cast<HWND>(hostWindow()));
}

/// The palette's width and size limits follow the host window: wide palettes get the wide bitmaps.
void created()
{
    PaletteState& state = paletteState();
    state.setShown(true);
    *state.windowSlot() = GetCallbackWindow();
    g_palette = PaletteWindowState{};
    RECT host{};
    GetWindowRect(static_cast<HWND>(hostWindow()), &host);
    g_palette.screen = {host.left, host.top, host.right, host.bottom};
    const int32_t width = paletteWidth(host.right - host.left);
    g_palette.bitmapStep = width == kWidePaletteWidth ? WideButtonStep : 0;
    const int32_t hostHeight = host.bottom - host.top;
    g_palette.limits = {width, kMinimumPaletteHeight, width, std::max(hostHeight, kMinimumPaletteHeight)};
    g_palette.document = currentDocument();
    g_palette.modalState = PlatformOp1178();
    g_palette.colourChanges = ColorOp312();
}

void initialiseItems()
{
    SetItemStyle(SpotButtonItem, kBitmapButtonStyle, 0, 0);
    SetItemStyle(ProcessButtonItem, kBitmapButtonStyle, 0, 0);
    SetItemValue1690(ColoursTitle, 1);
    SetItemValue1690(ModeTitle, 1);
    g_palette.spotPicture = bitmapPicture(SpotButton + g_palette.bitmapStep);
    g_palette.processPicture = bitmapPicture(ProcessButton + g_palette.bitmapStep);
    for (int32_t button : {FindAnyButton, FindSameButton, HelpButton})
        SetControlAttribute1556(button, 2, 0);
    SetItemValue1690(InfoLine, kInfoLineValue);
    ListOp1595(ColourList, static_cast<uint32_t>(kListOptions));
    ListOp1631(ColourList, kNameColumn, kNameColumnWidth, 0, 0);
    ListOp1631(ColourList, kModeColumn, kModeColumnWidth, 0, 0);
}

int32_t listTop()
{
    xt::WindowRect list{};
    WindowMetric1744(ColourList, &list);
    return list.top;
}

/// The list reaches down to the palette's bottom edge.
void fitList()
{
    xt::WindowRect window{};
    xt::WindowRect list{};
    if (WindowOp1519(&window) != 0 || WindowOp1540(ColourList, &list) != 0)
        return;
    list.bottom = std::max(list.top, window.bottom - window.top);
    list.right = std::max(list.left, window.right - window.left);
    WindowOp1542(ColourList, &list, 1);
}

/// The list filled from the colours as they are now, which it then shows, notices of changes before
/// included: only a later change fills it again (a fill empties the list and with it the chosen row).
void fillList()
{
    PaletteState& state = paletteState();
    fillColourList(state.window(), ColourList);
    g_palette.colourChanges = ColorOp312();
    state.setListedColourChanges(g_palette.colourChanges);
    state.setChangeNoticed(false);
}

void refill()
{
    fillList();
    showColourInfo(paletteState().window(), ColourList, InfoLine);
}

void opened()
{
    const xt::WindowRect place = palettePlace(paletteState().prefs(), listTop(), g_palette.limits.minimumWidth, g_palette.screen);
    WindowOp1520(&place);
    fitList();
    SetItemPicture(SpotButtonItem, g_palette.spotPicture);
    SetItemPicture(ProcessButtonItem, g_palette.processPicture);
    refill();
}

void convertAll(int32_t item, ColourKind to)
{
    const bool spot = to == ColourKind::Spot;
    const int32_t step = g_palette.bitmapStep;
    pressPaletteButton(item, spot ? g_palette.spotPicture : g_palette.processPicture, (spot ? SpotButton : ProcessButton) + step,
        (spot ? SpotButtonPressed : ProcessButtonPressed) + step);
    int32_t row = -1;
    GetListSelection(ColourList, &row);
    convertAllColours(to);
    fillList();
    // The same row stays selected, whichever colour it shows now.
    SetListSelection(ColourList, row);
    showColourInfo(paletteState().window(), ColourList, InfoLine);
}

/// A click on a row's icon switches that colour; the row stays selected.
bool iconClicked(const xt::WindowCallbackRecord& record)
{
    const int32_t row = record.argument.pair.detail;
    if (row == -1 || record.column != 1)
        return false;
    const auto colour = listColour(ColourList, row);
    if (!colour || !switchOneColour(*colour))
        return false;
    fillList();
    SetListSelection(ColourList, row);
    return true;
}

void find(FindKind kind)
{
    if (const auto colour = listColour(ColourList, -1))
        findColourUse(*colour, kind);
}

void listHit(const xt::WindowCallbackRecord& record)
{
    const int32_t detail = record.argument.pair.value;
    if (detail == xt::CellClicked && iconClicked(record))
        showColourInfo(paletteState().window(), ColourList, InfoLine);
    else if (detail == xt::SelectionChanged)
        showColourInfo(paletteState().window(), ColourList, InfoLine);
    giveFocusBack();
}

void itemHit(const xt::WindowCallbackRecord& record)
{
    const int32_t detail = record.argument.pair.value;
    switch (record.item) {
    case SpotButtonItem:
    case ProcessButtonItem:
        if (detail != xt::PictureClicked)
            return;
        convertAll(record.item, record.item == SpotButtonItem ? ColourKind::Spot : ColourKind::Process);
        giveFocusBack();
        return;
    case FindAnyButton:
        find(FindKind::AnyKind);
        giveFocusBack();
        return;
    case FindSameButton:
        find(FindKind::SameKind);
        return;
    case HelpButton:
        OpenDialog(foundation::windowId(HelpWindow), 0, nullptr);
        return;
    case ColourList:
        listHit(record);
        return;
    default:
        return;
    }
}

void proposedSize(xt::PaletteProposedSize& size)
{
    size.height = snapListRows(listTop(), size.height);
}

/// Another document, or the same one changed: the list is filled again only when its colours may differ,
/// and not while a modal dialog has the user's attention.
void documentChanged()
{
    const int16_t document = currentDocument();
    const int32_t modalState = PlatformOp1178();
    PaletteState& state = paletteState();
    if (document != g_palette.document || modalState != g_palette.modalState) {
        g_palette.document = document;
        g_palette.modalState = modalState;
        if (modalState == 0)
            refill();
        return;
    }
    const int32_t changes = ColorOp312();
    if (!state.changeNoticed() && changes == g_palette.colourChanges)
        return;
    refill();
}

/// Keeps the palette's rectangle; the shown flag stays set only while the host quits, so that the palette
/// comes back at the next start.
void closing()
{
    PaletteState& state = paletteState();
    xt::WindowRect place{};
    if (WindowOp1519(&place) == 0) {
        SpotPalettePrefs prefs = state.prefs();
        prefs.left = place.left;
        prefs.top = place.top;
        prefs.right = place.right;
        prefs.bottom = place.bottom;
        state.setPrefs(prefs);
    }
    uint8_t quitting = 0;
    XaqOp142(&quitting);
    state.setShown(quitting != 0);
    DisposePictureObject(g_palette.spotPicture);
    DisposePictureObject(g_palette.processPicture);
    g_palette = PaletteWindowState{};
    state.forgetListedColours();
    *state.windowSlot() = 0;
}

bool answer(xt::WindowCallbackRecord& record)
{
    switch (record.event) {
    case xt::WhichResourceEvent:
        static_cast<xt::WhichResourceBlock*>(record.argument.answer)->resourceId = PaletteDialog;
        return true;
    case xt::CreatedEvent: created(); return true;
    case xt::InitItemsEvent: initialiseItems(); return true;
    case xt::WindowOpened: opened(); return true;
    case xt::ItemHit: itemHit(record); return true;
    case xt::SizeLimitsEvent: *static_cast<xt::PaletteSizeLimits*>(record.argument.answer) = g_palette.limits; return true;
    case xt::ProposedSizeEvent: proposedSize(*static_cast<xt::PaletteProposedSize*>(record.argument.answer)); return true;
    case xt::ResizedEvent: fitList(); return true;
    case xt::DocumentChangedEvent:
    case xt::SelectionChangedEvent:
    case xt::RefillEvent: documentChanged(); return true;
    case xt::ClosingEvent: closing(); return true;
    default: return false;
    }
}

} // namespace

int32_t SpotPaletteCallback(void* data)
{
    auto& record = *static_cast<xt::WindowCallbackRecord*>(data);
    record.handled = 0;
    record.handled = answer(record) ? 1 : 0;
    return 0;
}

} // namespace vettor
