// Fetching and storing the Amplex palette's preference record.
#include "amplex/settings/palette_state.h"

#include <cstring>

#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/palettes.h"
#include "foundation/binding/calls/text_objects.h"

namespace amplex {
namespace {

// Place written into the record whenever fetch finds the palette hidden; together with the
// caller's size it resets where a hidden palette will next appear.
constexpr int16_t kHiddenPaletteLeft = 100;
constexpr int16_t kHiddenPaletteTop = 100;
// Threshold in pixels per inch: 120 or more gives the 240 by 34 size, so a 96-pixel screen gets
// 180 by 32 and a 144-pixel screen 240 by 34.
constexpr int32_t kHighResolution = 120;
// Bit 0 of the flags byte; store carries it over from the record unchanged while it rewrites bit 1
// from m_shown.
constexpr uint8_t kHostBit = 0x01;

// The caller must already know the handle holds at least sizeof(PalettePreferences) bytes, which
// isUsable or makeOwnRecord ensures.
PalettePreferences readRecord(xt::Handle record)
{
    PalettePreferences preferences{};
    std::memcpy(&preferences, *record, sizeof preferences);
    return preferences;
}

void writeRecord(xt::Handle record, const PalettePreferences& preferences)
{
    std::memcpy(*record, &preferences, sizeof preferences);
}

bool isUsable(xt::Handle record)
{
    // A larger block is accepted; only its leading sizeof(PalettePreferences) bytes are ever read
    // or written.
    return record && *record && xt::calls::GetHandleSize(record) >= static_cast<int32_t>(sizeof(PalettePreferences));
}

PaletteState g_paletteState;

} // namespace

PaletteSize defaultPaletteSize(int32_t pixelsPerInch)
{
    if (pixelsPerInch >= kHighResolution)
        return {240, 34};
    return {180, 32};
}

void PaletteState::fetch(PaletteSize defaults)
{
    // The length leaves out the array's terminating null, hence the minus one.
    xt::TextObject name = xt::calls::NewTextObject(kPalettePreferenceName, 0, sizeof kPalettePreferenceName - 1);
    xt::Handle record = nullptr;
    xt::calls::XpbOp5062(0, 0, 0, 0, name, &record);
    xt::calls::DisposeTextObject(name);
    m_record = record;
    // The host's handle is not owned: store passes it to XpbOp877 instead of DisposeHandle.
    m_ownRecord = false;
    // A missing or too-small host record is replaced by a zeroed one of our own; if that
    // allocation also fails, m_record is null and the next check returns.
    if (!isUsable(m_record))
        makeOwnRecord();
    if (!m_record)
        return;
    PalettePreferences preferences = readRecord(m_record);
    // Any set bit above bit 0 counts as shown: flags 0x02 or 0x06 give true, 0x01 gives false.
    m_shown = (preferences.flags >> 1) != 0;
    if (m_shown)
        return;
    // Only a hidden palette's place and size are overwritten; a shown one keeps what the record
    // held.
    preferences.left = kHiddenPaletteLeft;
    preferences.top = kHiddenPaletteTop;
    preferences.width = defaults.width;
    preferences.height = defaults.height;
    writeRecord(m_record, preferences);
}

void PaletteState::makeOwnRecord()
{
    // The host gave nothing usable: the palette still needs a place to open at and a flag to keep.
    m_record = xt::calls::NewHandle(sizeof(PalettePreferences));
    // Ownership follows the allocation, so a failed NewHandle leaves store nothing to free.
    m_ownRecord = m_record != nullptr;
    if (m_record)
        writeRecord(m_record, PalettePreferences{});
}

void PaletteState::store()
{
    if (!m_record)
        return;
    PalettePreferences preferences = readRecord(m_record);
    // Keeps bit 0 and sets bit 1 from m_shown, clearing every other bit: flags 0x07 with the
    // palette hidden become 0x01, and fetch then reads it as hidden.
    preferences.flags = static_cast<uint8_t>((preferences.flags & kHostBit) | (m_shown ? 1 << 1 : 0));
    writeRecord(m_record, preferences);
    // The write comes first because either release ends this object's use of the handle.
    if (m_ownRecord)
        xt::calls::DisposeHandle(m_record);
    else
        xt::calls::XpbOp877(m_record);
    // Clearing both fields makes a second store return at once.
    m_record = nullptr;
    m_ownRecord = false;
}

PaletteState& paletteState()
{
    return g_paletteState;
}

} // namespace amplex
