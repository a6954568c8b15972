// Running what a user does to the host outside any plug-in: sizing its main window, editing a colour, and
// looking at what is selected and where the layout window is scrolled to.
#include "host/app/program/script_runner.h"

#include <cmath>

#include "host/api/view/view_geometry.h"
#include "host/app/script/script_words.h"
#include "host/host.h"
#include "host/model/spread_layout.h"
#include "host/model/text/text_boxes.h"
#include "host/ui/dialogs/dialog_runner.h"
#include "win32/standin.h"

namespace host::app {
namespace {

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

/// "item 14 on page 2 is current", with the characters selected when it is a text box.
std::string selectionText(model::Layout& layout)
{
    const int32_t current = layout.items().current();
    const model::Item* item = current != 0 ? layout.items().find(current) : nullptr;
    if (!item)
        return "nothing is selected";
    std::string text = "item " + std::to_string(current);
    if (const auto slot = model::slotOfRef(layout, item->pageRef()))
        text += (slot->list == model::PageList::Masters ? " on master page " : " on page ") + std::to_string(slot->index + 1);
    text += " is current";
    if (const model::Story* story = model::storyOfTextBox(layout, current)) {
        const model::TextRange selected = story->selection();
        text += ", characters " + std::to_string(selected.start) + " to " + std::to_string(selected.end) + " selected";
    }
    return text;
}

} // namespace

ScriptRunner::Failure ScriptRunner::execute(const ShowSelectionCommand&)
{
    model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("show selection: no document is open");
    const xt::ViewPoint at = api::scrollPosition(*layout);
    m_out << "[view] " << selectionText(*layout) << "; the view is at " << at.x << ", " << at.y << "\n";
    return std::nullopt;
}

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
        return "colour edit: the layout has no colour " + inQuotes(command.name);
    if (colour->isFixed())
        return "colour edit: " + inQuotes(command.name) + " is one of the host's own colours, which never change";
    const int16_t id = colour->id();
    if (const auto value = editedValue(command))
        colours.setValue(id, *value);
    if (command.spot)
        colours.setInk(id, *command.spot ? model::Ink::Spot : model::Ink::Process);
    m_out << "[document] edited the colour " << inQuotes(command.name) << "\n";
    m_host.noticeColourChanges();
    ui::notifySelectionChanged();
    return std::nullopt;
}

} // namespace host::app
