// Writing and reading Trimora's blocks through copies in host memory handles.
#include "trimora/settings/block_io.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "foundation/binding/calls/memory.h"
#include "foundation/document/data_blocks.h"
#include "trimora/resources/trimora_id.h"
#include "win32/windows.h"

namespace trimora {
namespace {

void store(int32_t object, int16_t level, xt::FourLetterCode id, std::span<const uint8_t> bytes)
{
    foundation::storeXtData(object, level, id, bytes, foundation::ZeroObject::NoBox);
}

std::optional<std::vector<uint8_t>> load(int32_t object, int16_t level, xt::FourLetterCode id)
{
    return foundation::loadXtData(object, level, id, foundation::ZeroObject::NoBox);
}

StoredBlock readBlock(int32_t object, int16_t level, xt::FourLetterCode id)
{
    // When the page or box holds no block, both fields of the result stay nullopt.
    const auto bytes = load(object, level, id);
    if (!bytes)
        return {};
    // The size is recorded only when readCropSetBlock rejects the bytes, so at most one of the two
    // fields is ever set.
    StoredBlock stored{readCropSetBlock(*bytes), std::nullopt};
    if (!stored.block)
        stored.unknownSize = bytes->size();
    return stored;
}

constexpr uint32_t kTicksPerSecondOfMillis = 50;
constexpr uint32_t kTicksPerFiftyMillis = 3;

} // namespace

void WriteMarkTag(int32_t item, int16_t kind, int32_t box, Stamp stamp)
{
    // A box mark's kind is shifted by kBoxModeKind; for example, MarkArrow (2) around a box is
    // stored as 6.
    const MarkTag tag = makeMarkTag(static_cast<int16_t>(kind + (box != 0 ? kBoxModeKind : 0)), stamp, box);
    store(item, foundation::XtDataBox, kMarkTagId, bytesOf(tag));
}

void WritePageCropSetBlock(int32_t page, const CropSet& cropSet, Stamp stamp)
{
    const CropSetBlock block = makeCropSetBlock(cropSet, stamp);
    store(page, foundation::XtDataPage, kPageBlockId, bytesOf(block));
}

void WriteBoxCropSetBlock(int32_t box, const CropSet& cropSet, Stamp stamp)
{
    const CropSetBlock block = makeCropSetBlock(cropSet, stamp);
    store(box, foundation::XtDataBox, kBoxBlockId, bytesOf(block));
}

StoredBlock readPageCropSetBlock(int32_t page)
{
    return readBlock(page, foundation::XtDataPage, kPageBlockId);
}

StoredBlock readBoxCropSetBlock(int32_t box)
{
    // Box 0 means no box, and this returns an empty result without asking the host.
    return box == 0 ? StoredBlock{} : readBlock(box, foundation::XtDataBox, kBoxBlockId);
}

std::optional<std::vector<uint8_t>> readItemBlock(int32_t item)
{
    return item == 0 ? std::nullopt : load(item, foundation::XtDataBox, kMarkTagId);
}

Stamp newStamp()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::chrono::year_month_day day{std::chrono::year(now.wYear), std::chrono::month(now.wMonth),
        std::chrono::day(now.wDay)};
    // The date and time come from local time but are counted as if they were UTC, so `time` is
    // local wall-clock seconds since 1970.
    const auto seconds = std::chrono::sys_days(day).time_since_epoch() + std::chrono::hours(now.wHour)
        + std::chrono::minutes(now.wMinute) + std::chrono::seconds(now.wSecond);
    Stamp stamp;
    stamp.time = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(seconds).count());
    // Milliseconds × 3 / 50 gives sixtieths of a second: 1,000 ms gives 60. The product is taken
    // in 64 bits so it cannot overflow before the division.
    stamp.ticks = static_cast<uint32_t>(static_cast<uint64_t>(GetTickCount()) * kTicksPerFiftyMillis / kTicksPerSecondOfMillis);
    // Two runs within one sixtieth of a second would share a stamp, and the marks of one box would then
    // pass for the other's: each stamp is kept apart from the one before.
    static Stamp last;
    // Within the same second, a stamp whose ticks do not move past the last one's is bumped to one
    // more.
    if (stamp.time == last.time && stamp.ticks <= last.ticks)
        stamp.ticks = last.ticks + 1;
    last = stamp;
    return stamp;
}

} // namespace trimora
