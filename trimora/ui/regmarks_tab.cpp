// The Reg Marks page (20004): registration marks (centres, corners, positive or negative, which
// picture), the CMYK legend, the slug's notes, date and time, document name and scale legend, the
// logo and colour-bar files and the slug colour.
#include <array>
#include <cstring>

#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/item_pictures.h"
#include "trimora/resources/strings.h"
#include "trimora/resources/window_ids.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/ui/field_bindings.h"
#include "trimora/ui/tab_pages.h"
#include "xtapi/dialogs.h"
#include "xtapi/file_dialogs.h"

namespace trimora::ui {
namespace {

using namespace foundation::dialog;

// The item numbers of the Reg Marks page's resource.
enum RegMarksItem : int32_t {
    RegistrationBox = 1,
    PositiveRadio = 4,
    NegativeRadio = 5,
    StylePicture0 = 6,
    StylePicture1 = 7,
    CmykLegendBox = 10,
    LogoButton = 17,
    ColorbarButton = 19,
};

// Items 2 to 10 follow the Registration box. This range includes the radios, the two style
// pictures and the CMYK legend box (10), so turning off the marks also disables the legend.
constexpr int32_t kRegistrationItemsFirst = 2;
constexpr int32_t kRegistrationItemsLast = 10;

constexpr FieldBinding flag(int32_t item, size_t offset)
{
    // A Flag binding needs nothing beyond the item and the offset.
    return {item, FieldKind::Flag, offset};
}

// Thirteen bindings, not in item order (20 comes before 16). The notes text is bounded by
// kNotesSize and the slug colour's name by kColourNameSize. The logo and colour-bar files are not
// here; they are written when chosen and shown as button titles.
constexpr std::array<FieldBinding, 13> kFields = {{
    flag(RegistrationBox, offsetof(CropSet, registrationMarks)),
    flag(2, offsetof(CropSet, regCenters)),
    flag(3, offsetof(CropSet, regCorners)),
    {PositiveRadio, FieldKind::Radio, offsetof(CropSet, regNegative), 0, 0, 0, 0, NegativeRadio},
    flag(CmykLegendBox, offsetof(CropSet, cmykLegend)),
    flag(12, offsetof(CropSet, slugNotes)),
    {13, FieldKind::Text, offsetof(CropSet, notes), kNotesSize},
    flag(14, offsetof(CropSet, slugDateTime)),
    flag(15, offsetof(CropSet, slugDocumentName)),
    flag(20, offsetof(CropSet, scaleLegend)),
    flag(16, offsetof(CropSet, slugLogo)),
    flag(18, offsetof(CropSet, slugColorbar)),
    {22, FieldKind::Colour, offsetof(CropSet, slugColor), kColourNameSize},
}};

constexpr std::span<const FieldBinding> fields()
{
    // The table as a span, for fillFields and readFields and for onItemHit's search.
    return kFields;
}

// The two style pictures, in the order of StylePicture0 and StylePicture1. They are loaded when
// the page opens and disposed when it closes.
int32_t g_stylePictures[2] = {0, 0};

void showFileTitle(int32_t button, const char* file)
{
    // An empty file name shows the StringUndefinedFile string in place of a name.
    setControlTitle(button, file[0] != '\0' ? std::string(file) : loadTrimoraString(StringUndefinedFile));
}

void enableRegistrationItems()
{
    // This reads the working record, not the box, so the box's value must reach the record before
    // this runs.
    const bool on = state().working.registrationMarks != 0;
    for (int32_t item = kRegistrationItemsFirst; item <= kRegistrationItemsLast; ++item)
        setEnabled(item, on);
}

void fillRegMarks()
{
    const CropSet& s = state().working;
    fillFields(fields(), s);
    showFileTitle(LogoButton, s.logoFile);
    showFileTitle(ColorbarButton, s.colorbarFile);
    // Runs after the fill so the enabled state matches the value just shown.
    enableRegistrationItems();
}

void readRegMarks()
{
    // Reads back only the table's bindings. The file places were already written when chosen, and
    // the style is written when its picture is clicked.
    readFields(fields(), state().working);
}

/// Asks for a picture file and keeps it with its place; Cancel keeps the file chosen before.
void chooseFile(int32_t prompt, int16_t& volume, int32_t& folder, char (&file)[kFileNameSize], int32_t button)
{
    const std::string text = loadTrimoraString(prompt);
    // The text object is disposed after the chooser whether or not it was confirmed. A null object
    // is not disposed.
    xt::TextObject object = xt::calls::NewTextObject(text.c_str(), 0, static_cast<int32_t>(text.size()));
    xt::FileSpec chosen{};
    const int32_t answer = xt::calls::ChooseGraphicFile(object, &chosen);
    if (object)
        xt::calls::DisposeTextObject(object);
    // Any answer other than confirmation leaves the volume, the folder and the file name
    // untouched.
    if (answer != xt::kChooserConfirmed)
        return;
    volume = chosen.volume;
    folder = chosen.folder;
    // The chosen name is copied into the field's fixed buffer of kFileNameSize.
    setText(file, textOf(chosen.name));
    showFileTitle(button, file);
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    // The file buttons and the style pictures write the working record at once. Clicking
    // StylePicture1 sets the style to 1, and StylePicture0 sets it to 0.
    CropSet& s = state().working;
    switch (record.item) {
    case LogoButton:
        chooseFile(StringSelectLogo, s.logoVolume, s.logoFolder, s.logoFile, LogoButton);
        return true;
    case ColorbarButton:
        chooseFile(StringSelectColorbar, s.colorbarVolume, s.colorbarFolder, s.colorbarFile, ColorbarButton);
        return true;
    case StylePicture0:
    case StylePicture1:
        s.regStyle = record.item == StylePicture1 ? 1 : 0;
        return true;
    default:
        break;
    }
    // For another item, only a Flag or Radio binding on that item is read, so the record is
    // current for enableRegistrationItems. For example, unticking item 1 sets registrationMarks to
    // 0 and disables items 2 to 10. The notes and the colour are read only with the whole page.
    for (const FieldBinding& field : fields()) {
        if (field.item == record.item && (field.kind == FieldKind::Flag || field.kind == FieldKind::Radio))
            readFields(std::span(&field, 1), s);
    }
    enableRegistrationItems();
    return true;
}

void onOpened()
{
    // The pictures are set up before the fill, which then enables or disables them with the other
    // registration items.
    g_stylePictures[0] = loadItemPicture(StylePicture0, RegStylePositiveBitmap);
    g_stylePictures[1] = loadItemPicture(StylePicture1, RegStyleFilledBitmap);
    showItemPicture(StylePicture0, g_stylePictures[0]);
    showItemPicture(StylePicture1, g_stylePictures[1]);
    fillRegMarks();
}

void onClosing()
{
    // Frees the pictures that onOpened loaded.
    disposePicture(g_stylePictures[0]);
    disposePicture(g_stylePictures[1]);
}

// ClosingEvent is not among these, and this page has a closing handler.
constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24};

constexpr foundation::dialog::DialogHandlers kRegMarksPage{
    .resourceId = RegMarksTabResource,
    .created = [] { tabWindow(RegMarksPage) = xt::calls::GetCallbackWindow(); },
    .opened = onOpened,
    .itemHit = onItemHit,
    .closing = onClosing,
    .quietEvents = kQuietEvents,
};

} // namespace

PageTransfer regMarksTransfer()
{
    // Used by dispatchTabEvent below and by transferOf in tab_pages.cpp.
    return {&fillRegMarks, &readRegMarks};
}

} // namespace trimora::ui

namespace trimora {

int32_t RegMarksTabCallback(void* record)
{
    return ui::dispatchTabEvent(ui::kRegMarksPage, ui::regMarksTransfer(), record);
}

} // namespace trimora
