// Bitmap button feedback, as the host's own bitmap buttons give it.
#include "vettor/ui/palette_buttons.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/input.h"

namespace vettor {
namespace {

/// The source word of LoadBitmapResource that names a bitmap of the calling module, by number.
constexpr int32_t kBitmapFromModule = 0x30000000;
constexpr int32_t kBitmapByNumber = 2;

void showBitmap(int32_t item, int32_t picture, int32_t bitmap)
{
    xt::calls::DisposePictureObject(picture);
    xt::calls::LoadBitmapResource(picture, kBitmapFromModule, kBitmapByNumber, bitmap, 0);
    xt::calls::SetItemPicture(item, picture);
    xt::calls::WindowOp1509();
}

} // namespace

int32_t bitmapPicture(int32_t bitmap)
{
    const int32_t picture = xt::calls::NewPictureObject();
    if (picture <= 0)
        return 0;
    xt::calls::LoadBitmapResource(picture, kBitmapFromModule, kBitmapByNumber, bitmap, 0);
    return picture;
}

void pressPaletteButton(int32_t item, int32_t picture, int32_t normal, int32_t pressed)
{
    if (picture == 0)
        return;
    showBitmap(item, picture, pressed);
    while (xt::calls::ToolboxOp2062() != 0) {
    }
    showBitmap(item, picture, normal);
}

} // namespace vettor
