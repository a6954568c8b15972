// Palette preference records kept by name, and the host menu that lists palettes (palette windows: dialog_ops.cpp).
#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string>

#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "host/model/files/replacing_write.h"
#include "host/ui/user/host_alert.h"
#include "win32/standin.h"
#include "xtapi/ops/palettes.h"

namespace host::api {
namespace {

/// The part of a palette record that belongs to the plug-in; the host keeps the name after it.
constexpr int32_t kPaletteRecordSize = 10;
constexpr int32_t kPaletteNameSize = 32;
constexpr char kPaletteMenuTitle[] = "View";

std::filesystem::path savedRecordPath(const std::string& name)
{
    return Host::current()->systemDirectory() / (name + ".palette");
}

/// The record kept for the palette, or zeros for a palette that starts as new. A file of another size
/// (an empty one too: the host writes whole records) is no record of ours: the user is told, and the
/// record the palette hands back at quit replaces it.
std::array<char, kPaletteRecordSize> savedRecord(const std::string& name)
{
    std::array<char, kPaletteRecordSize> bytes{};
    const std::filesystem::path path = savedRecordPath(name);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return bytes;
    std::ifstream file(path, std::ios::binary);
    std::array<char, kPaletteRecordSize> read{};
    if (file.read(read.data(), kPaletteRecordSize) && file.get() == std::ifstream::traits_type::eof())
        return read;
    ui::alertUser("The palette file \"" + path.filename().string() + "\" is damaged: the palette starts as new.");
    return bytes;
}

bool isPaletteRecord(xt::Handle record)
{
    return win32::isHandle(record) && win32::handleSize(record) == kPaletteRecordSize + kPaletteNameSize;
}

/// The record the host keeps for the palette named `name`, as it was handed back last time.
int32_t getPaletteRecord(int32_t, int32_t, int32_t, int32_t, xt::TextObject name, xt::Handle* record)
{
    if (!name || !record || name->chars.empty() || name->chars.size() >= kPaletteNameSize)
        return -1;
    const xt::Handle handle = win32::newHandle(kPaletteRecordSize + kPaletteNameSize);
    if (!handle)
        return win32::memoryError();
    const auto bytes = savedRecord(name->chars);
    std::memcpy(*handle, bytes.data(), kPaletteRecordSize);
    std::memcpy(*handle + kPaletteRecordSize, name->chars.c_str(), name->chars.size());
    *record = handle;
    return 0;
}

/// Takes a palette record back and keeps it for the next session.
void keepPaletteRecord(xt::Handle record)
{
    if (!isPaletteRecord(record))
        return;
    const std::string name(*record + kPaletteRecordSize, strnlen(*record + kPaletteRecordSize, kPaletteNameSize));
    // A palette record cut short would be refused at the next start and the palette's place lost.
    model::replaceFileWith(savedRecordPath(name), [record](std::ostream& out) -> model::WriteProblem {
        out.write(*record, kPaletteRecordSize);
        return std::nullopt;
    });
    win32::disposeHandle(record);
}

/// The host's menu that lists its palettes. The value a plug-in passes names it; the host has one.
int32_t paletteMenu(int32_t)
{
    ui::MenuBar& menus = context().menus();
    const auto bar = menus.barMenus();
    const auto found = std::find_if(bar.begin(), bar.end(), [](const ui::Menu* menu) { return menu->title() == kPaletteMenuTitle; });
    if (found != bar.end())
        return (*found)->id();
    // The host's own menus stand before the plug-ins' menus.
    const int32_t before = bar.empty() ? -1 : bar.front()->id();
    const int32_t id = menus.newMenu(kPaletteMenuTitle);
    menus.insertMenu(id, before);
    return id;
}

} // namespace

void registerPaletteOps(OperationRegistry& registry)
{
    registry.add<xt::op::XpbOp5062, &getPaletteRecord>();
    registry.add<xt::op::XpbOp877, &keepPaletteRecord>();
    registry.add<xt::op::XmoOp2657, &paletteMenu>();
}

} // namespace host::api
