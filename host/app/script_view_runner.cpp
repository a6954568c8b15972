// Running what a user does to the host outside any plug-in: sizing its main window, editing a colour.
#include "host/app/script_runner.h"

#include <cmath>

#include "host/host.h"
#include "host/ui/dialog_runner.h"
#include "win32/standin.h"

namespace host::app {
namespace {

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

uint16_t component(double percent)
{
    return static_cast<uint16_t>(std::lround(percent * 0xFFFF / 100));
}

std::optional<model::ColourValue> editedValue(const ColourEditCommand& command)
{
    if (command.rgb.size() == 3)
        return model::ColourValue::rgb({component(command.rgb[0]), component(command.rgb[1]), component(command.rgb[2])});
    if (command.cmyk.size() == 4)
        return model::ColourValue::cmyk(
            {component(command.cmyk[0]), component(command.cmyk[1]), component(command.cmyk[2]), component(command.cmyk[3])});
    return std::nullopt;
}

} // namespace

/// The layout window fills the main window, so what it shows and how far it scrolls follow the new size.
ScriptRunner::Failure ScriptRunner::execute(const WindowSizeCommand& command)
{
    RECT place{};
    GetWindowRect(win32::hostWindow(), &place);
    win32::setHostWindowRect({place.left, place.top, place.left + command.width, place.top + command.height});
    m_out << "[window] the host window sized " << command.width << " x " << command.height << "\n";
    return std::nullopt;
}

/// The host's own colour dialog changes the colour; the plug-ins then hear the change notice, and open
/// palettes are told to look at the document again.
ScriptRunner::Failure ScriptRunner::execute(const ColourEditCommand& command)
{
    model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("colour edit: no document is open");
    model::ColourTable& colours = layout->colours();
    const model::Colour* colour = colours.findByName(command.name);
    if (!colour)
        return "colour edit: the layout has no colour " + quoted(command.name);
    if (colour->isFixed())
        return "colour edit: " + quoted(command.name) + " is one of the host's own colours, which never change";
    const int16_t id = colour->id();
    if (const auto value = editedValue(command))
        colours.setValue(id, *value);
    if (command.spot)
        colours.setInk(id, *command.spot ? model::Ink::Spot : model::Ink::Process);
    m_out << "[document] edited the colour " << quoted(command.name) << "\n";
    m_host.noticeColourChanges();
    ui::notifySelectionChanged();
    return std::nullopt;
}

} // namespace host::app
