// Runs the script commands for what a user does in the layout window: choosing items, text, pages,
// layouts and tools, and clicking with a plug-in's tool.
#include "host/app/program/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "host/app/script/script_words.h"
#include "host/host.h"
#include "host/host_context.h"
#include "host/model/spread_layout.h"
#include "host/model/text/text_boxes.h"
#include "host/ui/dialogs/dialog_runner.h"
#include "host/ui/screen/layout_screen.h"
#include "win32/standin.h"
#include "xtapi/messages.h"

namespace host::app {
namespace {

std::string pageCountText(size_t pages)
{
    // The plural is chosen only by whether the count is exactly one, so 1 gives "1 page" while 0
    // and 5 give "0 pages" and "5 pages".
    return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

/// An item of the layout by the reference `draw` shows, or by the name the document gives it.
const model::Item* findScriptItem(const model::Layout& layout, const std::string& word)
{
    int32_t ref = 0;
    // The word is tried as a 32-bit item reference first, so "12" finds item 12 when the layout
    // has one.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ref);
    // The end check turns away partial parses such as "7x", which from_chars alone would read as
    // 7, and numbers beyond the int32 range fail here too; both go on to the name lookup.
    if (error == std::errc() && end == word.data() + word.size()) {
        if (const model::Item* item = layout.items().find(ref))
            return item;
    }
    // A name may be digits too ("2024"): it is looked for once no item has that reference.
    const int32_t named = layout.items().named(word);
    // named() gives 0 when no item carries the name, which becomes nullptr here; a name it does
    // find is turned back into the item through find.
    return named != 0 ? layout.items().find(named) : nullptr;
}

std::string joined(const std::vector<int32_t>& refs)
{
    std::string text;
    for (int32_t ref : refs)
        text += (text.empty() ? "" : ", ") + std::to_string(ref);
    return text;
}

std::string pointText(double value)
{
    std::ostringstream text;
    // The stream keeps its default precision of six significant digits, so 72.0 prints as "72" and
    // 10.25 as "10.25", with no trailing zeros.
    text << value;
    return text.str();
}

/// The master spread a name gives: "A-Master" or its letter "A" for the first, "B-Master" the second.
std::optional<int32_t> masterSpreadNamed(const model::Layout& layout, const std::string& name)
{
    const size_t spreads = layout.masters().spreadCount();
    // Only the first 26 spreads can be named, one letter each; with 3 spreads, "C" or "C-Master"
    // gives 3, and "D" gives nothing.
    for (size_t spread = 0; spread < spreads && spread < 26; ++spread) {
        const std::string letter(1, static_cast<char>('A' + spread));
        // The result counts from 1, so "A" gives 1, keeping 0 for the document pages that select
        // page and go to page show through showMasterSpread.
        if (name == letter || name == letter + "-Master")
            return static_cast<int32_t>(spread + 1);
    }
    return std::nullopt;
}

/// Every layout of every project as "PROJECT > LAYOUT", for a message naming what there is.
std::string layoutNames(model::DocumentModel& documents)
{
    std::string names;
    for (size_t p = 0; p < documents.projectCount(); ++p) {
        const model::Project& project = documents.project(p);
        for (size_t l = 0; l < project.layoutCount(); ++l)
            names += (names.empty() ? "" : ", ") + inQuotes(project.name() + " > " + project.layout(l).name());
    }
    // "none" keeps the failure message readable when no project has a layout.
    return names.empty() ? "none" : names;
}

/// Every layout the command may mean: by project and layout, or by a name that is either.
std::vector<model::Layout*> layoutsMeant(model::DocumentModel& documents, const LayoutCommand& command)
{
    std::vector<model::Layout*> found;
    for (size_t p = 0; p < documents.projectCount(); ++p) {
        model::Project& project = documents.project(p);
        // With no project given, a project whose own name matches stands for its first layout, and
        // its layouts are then skipped, so a name shared by a project and one of its layouts
        // counts once; same-named layouts of other projects still count.
        if (command.project.empty() && project.name() == command.name && project.layoutCount() > 0) {
            found.push_back(&project.layout(0));
            continue;
        }
        // When a project is named, only that project's layouts are searched, and the name must be
        // a layout's, not the project's.
        if (!command.project.empty() && project.name() != command.project)
            continue;
        for (size_t l = 0; l < project.layoutCount(); ++l) {
            if (project.layout(l).name() == command.name)
                found.push_back(&project.layout(l));
        }
    }
    return found;
}

/// A click on an item shows its page: the page becomes the window's current one.
void showPageOf(model::Layout& layout, const model::Item& item)
{
    const auto slot = model::slotOfRef(layout, item.pageRef());
    // The page only becomes current for an item on a document page while the window is not showing
    // masters; an item on a master page, or one whose page has no slot, leaves the current page as
    // it is.
    if (slot && slot->list == model::PageList::Document && !layout.view().showsMasters())
        model::makeCurrent(layout, *slot);
}

/// The user's mouse passes the tool palette or the page: the plug-ins' mouse hooks see it first.
void tellMouseHooks(POINT at)
{
    // Only the point is filled in; the window, the hit-test code and the extra info stay null and
    // zero.
    MOUSEHOOKSTRUCT event{at, nullptr, 0, 0};
    win32::callHooks(WH_MOUSE, HC_ACTION, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&event));
}

/// The host's mouse event record (XaqOp141) holds the click in the layout window's coordinates at byte 20,
/// horizontal in the low half.
void noteClickPoint(const model::Layout* layout, POINT at)
{
    constexpr size_t kPointOffset = 20;
    const xt::MousePoint point = ui::windowPointOfScreen(layout, at);
    // The window point, worked out for a layout that may be null, is copied as raw bytes over the
    // record's field, so its size must match that field.
    std::memcpy(context().mouseEvent().data() + kPointOffset, &point, sizeof point);
}

} // namespace

ScriptRunner::Failure ScriptRunner::execute(const SelectItemsCommand& command)
{
    model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("select: no document is open");
    std::vector<int32_t> chosen;
    // Every word must name an item before anything changes: the first unknown word fails the
    // command and leaves the selection as it was.
    for (const std::string& word : command.items) {
        const model::Item* item = findScriptItem(*layout, word);
        // An item whose group role is Selection is refused with the same message as a missing one,
        // so only real items can be chosen.
        if (!item || item->groupRole() == model::GroupRole::Selection)
            return "select: the layout has no item " + inQuotes(word);
        chosen.push_back(item->ref());
    }
    // The first item listed decides which page becomes current, before the selection is set.
    showPageOf(*layout, *layout->items().find(chosen.front()));
    layout->items().selectItems(chosen);
    // Listeners are told only after the model holds the new selection.
    ui::notifySelectionChanged();
    m_out << "[document] selected " << (chosen.size() == 1 ? "item " : "items ") << joined(chosen) << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const SelectTextCommand& command)
{
    model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("select text: no document is open");
    const model::Item* item = findScriptItem(*layout, command.item);
    if (!item)
        return "select text: the layout has no item " + inQuotes(command.item);
    model::Story* story = model::storyOfTextBox(*layout, item->ref());
    if (!story)
        return "select text: item " + inQuotes(command.item) + " is not a text box";
    // Only the end is checked against the story's length: a story of 10 characters takes "to 10"
    // but fails at 11.
    if (command.to > story->length())
        return "select text: the text of item " + inQuotes(command.item) + " has " + std::to_string(story->length())
            + " characters; it ends before " + std::to_string(command.to);
    // The page is shown and the text box becomes the selected item before its story gets the
    // character range, and then the change is announced once.
    showPageOf(*layout, *item);
    layout->items().select(item->ref());
    story->select(command.from, command.to);
    ui::notifySelectionChanged();
    m_out << "[document] selected characters " << command.from << " to " << command.to << " of item "
          << item->ref() << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const SelectPageCommand& command)
{
    model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("select page: no document is open");
    // Pages count from 1: with 5 pages, 5 passes and 6 fails with "the document has 5 pages".
    if (static_cast<size_t>(command.page) > layout->pageCount())
        return "select page: there is no page " + std::to_string(command.page) + "; the document has "
            + pageCountText(layout->pageCount());
    // Leaving any master spread comes first, so the document page at index page - 1 is the one the
    // window shows.
    model::showMasterSpread(*layout, 0);
    model::makeCurrent(*layout, {model::PageList::Document, static_cast<size_t>(command.page - 1)});
    // Selecting reference 0 leaves no item selected, which is what the printed line reports.
    layout->items().select(0);
    ui::notifySelectionChanged();
    m_out << "[document] page " << command.page << " is current, nothing selected\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const GoToCommand& command)
{
    model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("go to: no document is open");
    // A page number wins, and the master name is looked up only when no page was given.
    if (command.page) {
        if (static_cast<size_t>(*command.page) > layout->pageCount())
            return "go to page: there is no page " + std::to_string(*command.page) + "; the document has "
                + pageCountText(layout->pageCount());
        // Unlike select page, this keeps the current selection and sends no selection notice.
        model::showMasterSpread(*layout, 0);
        model::makeCurrent(*layout, {model::PageList::Document, static_cast<size_t>(*command.page - 1)});
        m_out << "[document] went to page " << *command.page << "\n";
        return std::nullopt;
    }
    const std::optional<int32_t> spread = masterSpreadNamed(*layout, command.master);
    if (!spread)
        return "go to master: the layout has no master " + inQuotes(command.master) + " (it has "
            + std::to_string(layout->masters().spreadCount()) + ", from \"A-Master\")";
    model::showMasterSpread(*layout, *spread);
    // The name is rebuilt from the spread number, so "B" and "B-Master" both print as "B-Master".
    m_out << "[document] went to master " << inQuotes(std::string(1, static_cast<char>('A' + *spread - 1)) + "-Master")
          << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const LayoutCommand& command)
{
    model::DocumentModel& documents = m_host.documents();
    const std::vector<model::Layout*> found = layoutsMeant(documents, command);
    // The name as the user gave it, "PROJECT > LAYOUT" when a project was named, used in both
    // failure messages.
    const std::string asked = command.project.empty() ? command.name : command.project + " > " + command.name;
    if (found.empty())
        return "layout: there is no layout or project " + inQuotes(asked) + "; open are " + layoutNames(documents);
    // A name that fits more than one layout fails instead of picking one, and the hint shows the
    // project form that tells them apart.
    if (found.size() > 1)
        return "layout: " + inQuotes(asked) + " names more than one layout; say which project, like "
            + inQuotes("PROJECT > " + command.name);
    documents.setCurrent(found.front());
    ui::notifySelectionChanged();
    // projectOf may give null, and then only the layout's name is printed.
    const model::Project* project = documents.projectOf(*found.front());
    m_out << "[document] " << inQuotes((project ? project->name() + " > " : "") + found.front()->name())
          << " is current\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const ToolCommand& command)
{
    ui::ToolBox& tools = m_host.context().tools();
    const ui::Tool* tool = tools.find(command.name);
    if (!tool) {
        std::string names;
        // Every tool on the palette is listed in order, so the failure message shows what can be
        // chosen.
        for (const ui::Tool& each : tools.tools())
            names += (names.empty() ? "" : ", ") + inQuotes(each.name);
        return "tool: there is no tool " + inQuotes(command.name) + "; the palette has " + names;
    }
    // The click on the palette reaches the mouse hooks while the tool before is still current.
    tellMouseHooks(win32::cursorPosition());
    model::Layout* layout = m_host.currentDocument();
    // With a document open the tool is stored on its selection; without one, the tool box keeps
    // it, and click reads it back from the same place.
    if (layout)
        layout->items().selection().setTool(tool->number);
    else
        tools.setToolWithoutLayout(tool->number);
    m_out << "[tool] " << tool->name << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const ClickCommand& command)
{
    model::Layout* layout = m_host.currentDocument();
    // The tool comes from wherever the tool command stored it: the layout's selection, or the tool
    // box when no document is open.
    const int32_t number = layout ? layout->items().selection().tool() : m_host.context().tools().toolWithoutLayout();
    const ui::Tool* tool = m_host.context().tools().byNumber(number);
    // An owner of 0 marks a host tool; only tools owned by a plug-in can be clicked, and a number
    // no tool has is refused the same way.
    if (!tool || tool->owner == 0)
        return "click: the " + (tool ? tool->name : std::string("current")) + " tool is a host tool; "
            "choose a plug-in's tool first, like \"tool Sipette\"";
    const POINT at = ui::screenPointOfPage(layout, command.x, command.y);
    // The tool's name becomes who inputTrouble blames, so a key or button wait left open by this
    // click is reported under the tool.
    m_polling = tool->name;
    // The hooks see the press first, and then the button goes down and up at the same screen
    // point.
    tellMouseHooks(at);
    win32::pressAndRelease(VK_LBUTTON, at);
    m_out << "[tool] " << tool->name << " clicked at " << pointText(command.x) << ", " << pointText(command.y);
    if (layout)
        m_out << " on page " << model::numberOf(model::currentSlot(*layout));
    m_out << "\n";
    // The click point goes into the host's mouse event record before the tool-click message is
    // sent, so the plug-in can read it while it handles the message.
    noteClickPoint(layout, at);
    // The block starts zeroed and carries only the tool's number.
    xt::ToolClickBlock block{};
    block.tool = tool->number;
    m_host.sendMessage(xt::ToolClickMessage, &block);
    ui::notifySelectionChanged();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const MouseCommand& command)
{
    std::optional<POINT> cursor;
    if (command.x && command.y)
        cursor = ui::screenPointOfPage(m_host.currentDocument(), *command.x, *command.y);
    // Nothing moves now: the button change is queued with the command's after value for a later
    // poll, with a cursor point only when both coordinates were given.
    win32::queueKeyChange(VK_LBUTTON, command.down, command.after, cursor);
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const KeyCommand& command)
{
    static constexpr int kVirtualKeys[] = {VK_MENU, VK_CONTROL, VK_SHIFT};
    // The key's enum value indexes the array, so the order Alt, Ctrl, Shift must match the order
    // of the command's key values.
    win32::queueKeyChange(kVirtualKeys[static_cast<int>(command.key)], command.down, command.after);
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const UnitCommand& command)
{
    context().measurementUnit() = command.unit;
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const ClockCommand& command)
{
    // Seconds, milliseconds and the weekday stay zero; only the date, hour and minute are set.
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(command.year);
    time.wMonth = static_cast<WORD>(command.month);
    time.wDay = static_cast<WORD>(command.day);
    time.wHour = static_cast<WORD>(command.hour);
    time.wMinute = static_cast<WORD>(command.minute);
    win32::setLocalTime(time);
    return std::nullopt;
}

namespace {

/// A key a script moves, with the words that move it.
struct ScriptKey {
    int key;
    // How messages name the key.
    const char* name;
    // The script words that move the key, completed with "up" or "down".
    const char* word;
};

// Every key a script can move; a wait on any other key cannot be answered, and describeWait says
// so.
constexpr ScriptKey kScriptKeys[] = {
    {VK_LBUTTON, "the mouse button", "mouse"},
    {VK_MENU, "the Alt key", "key alt"},
    {VK_CONTROL, "the Ctrl key", "key ctrl"},
    {VK_SHIFT, "the Shift key", "key shift"},
};

const ScriptKey* scriptKey(int key)
{
    for (const ScriptKey& each : kScriptKeys) {
        if (each.key == key)
            return &each;
    }
    // A key outside the table gives null.
    return nullptr;
}

/// What the plug-in waited for, and the script's words that would have given it.
std::string describeWait(const win32::InputWait& wait, const std::string& who)
{
    const ScriptKey* key = scriptKey(wait.key);
    const std::string name = key ? key->name : "a key the script cannot press";
    // A key that was down is waiting to go up, and one that was up is waiting to go down.
    const std::string change = wait.wasDown ? "up" : "down";
    std::string text = who + " waited for " + name + " to go " + change + " (" + std::to_string(win32::kMostPollsWithoutChange)
        + " polls) and the script had queued nothing more for it";
    // For a key the script cannot move, the message stops here with no advice.
    if (!key)
        return text;
    // For Shift waiting while up, the word is "key shift down" and the advice ends with "key shift
    // down after 1".
    const std::string word = std::string(key->word) + " " + change;
    text += ": give " + inQuotes(word) + " before this command, which runs the plug-in's wait";
    if (wait.key != VK_LBUTTON)
        return text + ", e.g. " + inQuotes(word + " after 1");
    // The mouse gets its own example: a held button needs only its release, while a button that is
    // up needs a press and then its release.
    return text + (wait.wasDown ? ", e.g. " + inQuotes("mouse up after 2")
                                : ", e.g. " + inQuotes("mouse down after 3") + " for the press and "
                                      + inQuotes("mouse up after 2") + " for its release");
}

} // namespace

ScriptRunner::Failure ScriptRunner::inputTrouble()
{
    const std::vector<win32::InputWait> waits = win32::takeInputWaits();
    // No waits means the command did not stall on input.
    if (waits.empty())
        return std::nullopt;
    // A wait the script could have answered tells the user most; a loop gives up on its other keys too.
    const auto answerable = std::find_if(waits.begin(), waits.end(), [](const win32::InputWait& wait) { return scriptKey(wait.key); });
    // Only one wait is reported, the first answerable one or else the first of all, under the
    // clicked tool's name, or "the plug-in" when no tool has been clicked.
    return describeWait(answerable != waits.end() ? *answerable : waits.front(), m_polling.empty() ? "the plug-in" : m_polling);
}

} // namespace host::app
