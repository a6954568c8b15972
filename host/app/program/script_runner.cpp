// Runs a parsed session script: each command against the host, what the session shows printed as it happens.
#include "host/app/program/script_runner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

#include "host/app/program/console_format.h"
#include "host/app/program/dialog_commands.h"
#include "host/app/drawing/page_chain_marks.h"
#include "host/app/drawing/page_svg.h"
#include "host/app/script/script_words.h"
#include "host/host.h"
#include "host/model/document_file/document_json.h"
#include "host/model/items/page_items.h"
#include "host/model/limits.h"
#include "host/ui/user/host_alert.h"
#include "host/model/spread_layout.h"
#include "host/ui/dialogs/dialog_runner.h"

namespace host::app {
namespace {

// Maps the script's answer word to the button a message box takes; a value outside the four cases
// falls back to OK.
ui::Button buttonFor(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return ui::Button::Ok;
    case Answer::Cancel:
        return ui::Button::Cancel;
    case Answer::Yes:
        return ui::Button::Yes;
    case Answer::No:
        return ui::Button::No;
    }
    return ui::Button::Ok;
}

// Joins the labels quoted and separated by ", "; an empty list gives an empty text.
std::string quotedList(const std::vector<std::string>& labels)
{
    std::string text;
    for (const std::string& label : labels)
        text += (text.empty() ? "" : ", ") + inQuotes(label);
    return text;
}

/// "there is no item "Rulora" under "VORNE"; the nearest is ..., and what there is where the path went wrong.
std::string describeMissing(const ui::MissingMenuItem& missing)
{
    // An empty "under" means the first label of the path matched no menu, so the menus themselves
    // are listed.
    if (missing.under.empty())
        return "there is no menu " + inQuotes(missing.missing) + "; the nearest is " + inQuotes(missing.nearest)
            + " (the menus are " + quotedList(missing.labels) + ")";
    // The path reached an item, but it has nothing beneath it; the nearest label is added only
    // when there is one.
    if (missing.labels.empty())
        return inQuotes(missing.under) + " opens no submenu, so it has no item " + inQuotes(missing.missing)
            + (missing.nearest.empty() ? std::string() : "; the nearest is " + inQuotes(missing.nearest));
    // Otherwise the item is missing from a submenu that exists, and that submenu's labels are
    // listed.
    return "there is no item " + inQuotes(missing.missing) + " under " + inQuotes(missing.under) + "; the nearest is "
        + inQuotes(missing.nearest) + " (under " + inQuotes(missing.under) + " are " + quotedList(missing.labels) + ")";
}

// Points become Fixed units, rounded to the nearest unit by lround (halves away from zero) and not
// cut off.
xt::Fixed toFixed(double points)
{
    return static_cast<xt::Fixed>(std::lround(points * xt::kFixedOne));
}

} // namespace

// The stream references are kept, not copied, so the host and both streams must outlive the
// runner.
ScriptRunner::ScriptRunner(Host& host, std::ostream& out, std::ostream& err, std::filesystem::path workDirectory)
    : m_host(host), m_out(out), m_err(err), m_workDirectory(std::filesystem::absolute(workDirectory))
{
    // Made whole once: a path the script hands a plug-in (a chosen folder or file) must name the same
    // place however the folder was given, and the host takes a path that is not whole for a Windows one.
    // Whatever the host showed before the script (while loading plug-ins) is not the script's to report.
    m_boxesShown = m_host.messageBoxes().size();
    m_beepsShown = m_host.beeps().size();
    m_errorReportsShown = m_host.errorReports().size();
    m_dialogsShown = m_host.windows().dialogLog().entries().size();
    // The dialogs and choosers that were there before the script are counted both as shown and as
    // checked, so dialogTrouble and chooserTrouble never judge them.
    m_dialogsChecked = m_dialogsShown;
    m_choosersShown = m_host.windows().chooserUser().log().size();
    m_windowLinesShown = m_host.windows().windowLines().size();
    m_layoutsShown = m_host.windows().arrivedLayouts().size();
    m_choosersChecked = m_choosersShown;
}

ExitStatus ScriptRunner::run(const Script& script, const std::string& scriptName)
{
    // Each command runs in order, and the first failure ends the run; the later commands never
    // run.
    for (const Command& command : script.commands) {
        // The line is stored before the command runs, so that queued answers and dialog actions
        // can record where they were given.
        m_line = command.line;
        if (m_commandStarting)
            m_commandStarting(command);
        m_polling.clear();
        // std::visit dispatches to the execute overload that matches the command's kind; each
        // overload returns nullopt on success or the failure text.
        Failure failure = std::visit([this](const auto& action) { return execute(action); }, command.action);
        // The host has a moment of idle time after each thing the user does.
        m_host.idle();
        // What the command made the host show is printed before any failure is judged, so the
        // output shows what led up to an error.
        showNewEvents();
        // A wait for input the script never gave comes first: the dialogs and choosers after it follow from it.
        if (!failure)
            failure = inputTrouble();
        if (!failure)
            failure = dialogTrouble();
        if (!failure)
            failure = chooserTrouble();
        // The command-done listener hears about failing commands too, before the run stops.
        if (m_commandDone)
            m_commandDone(command, failure.has_value());
        // A failure is printed with the command's line and gives Failed, and the checks for unused
        // answers below are skipped.
        if (failure) {
            m_err << formatScriptError(scriptName, {command.line, *failure}) << "\n";
            return ExitStatus::Failed;
        }
    }
    // After the last command, leftover queued answers, dialog actions and chooser answers each
    // fail the script; only the first kind found is reported.
    if (const auto unused = unusedAnswer()) {
        m_err << formatScriptError(scriptName, *unused) << "\n";
        return ExitStatus::Failed;
    }
    if (const auto unused = unusedDialogAction()) {
        m_err << formatScriptError(scriptName, *unused) << "\n";
        return ExitStatus::Failed;
    }
    if (const auto unused = unusedChooserAnswer()) {
        m_err << formatScriptError(scriptName, *unused) << "\n";
        return ExitStatus::Failed;
    }
    return ExitStatus::Ok;
}

ScriptRunner::Failure ScriptRunner::execute(const NewDocumentCommand& command)
{
    model::NewDocumentOptions options;
    // The page count and the size are each left at their defaults when the script omits them; the
    // size is set only when both width and height are given.
    if (command.pages)
        options.pageCount = *command.pages;
    if (command.width && command.height)
        options.pageSize = {toFixed(*command.width), toFixed(*command.height)};
    const model::Layout& layout = m_host.newDocument(options);
    // A layout with no project is named by itself, not by a project.
    const model::Project* project = m_host.documents().projectOf(layout);
    m_out << "[document] new " << inQuotes(project ? project->name() : layout.name()) << ": "
          << describePages(layout) << "\n";
    ui::notifyDocumentChanged();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const OpenDocumentCommand& command)
{
    // The resolved path is the file that is opened; the path as the script wrote it is passed
    // along and used in the output line.
    const model::OpenResult result = model::openDocument(resolve(command.path), m_host.documents(), command.path);
    if (!result)
        return "open: " + result.error;
    m_out << "[document] opened " << inQuotes(command.path) << ": " << describeProject(*result.project) << "\n";
    ui::notifyDocumentChanged();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const SaveDocumentCommand& command)
{
    const model::Layout* layout = m_host.currentDocument();
    // Saving needs both a current layout and the project holding it; either one missing gives the
    // same failure.
    const model::Project* project = layout ? m_host.documents().projectOf(*layout) : nullptr;
    if (!project)
        return "save: no document is open";
    const model::SaveResult result = model::saveDocument(*project, resolve(command.path), command.path);
    if (!result)
        return "save: " + result.error;
    m_out << "[document] saved " << inQuotes(project->name()) << " as " << inQuotes(command.path) << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const ChooseMenuCommand& command)
{
    // The menu path is given to the host as "Title > Item".
    const std::string labels = command.title + " > " + command.item;
    // Only when the host does not choose the item does the code work out why, by finding the path
    // in the menu bar.
    if (m_host.chooseMenuItem(labels)) {
        // A command may change the selection; the host tells the palettes, which follow it.
        ui::notifySelectionChanged();
        return std::nullopt;
    }
    const auto place = m_host.menuBar().find(labels);
    // A path that cannot be found is described from the menu bar's account of where it went wrong;
    // without one, an empty record is described.
    if (!place)
        return "menu: " + describeMissing(m_host.menuBar().missing(labels).value_or(ui::MissingMenuItem{}));
    const ui::MenuItem* item = m_host.menuBar().item(*place);
    // An item that opens a submenu is reported as such before its enabled state is considered.
    if (item && item->submenu != 0)
        return "menu: " + inQuotes(labels) + " opens a submenu; choose one of its items";
    // The item itself may be enabled while an item above it on the path is disabled; the message
    // tells the two apart.
    if (place->behindDisabled)
        return "menu: " + inQuotes(labels) + " is behind a disabled item";
    return "menu: " + inQuotes(labels) + " is disabled";
}

ScriptRunner::Failure ScriptRunner::execute(const AnswerCommand& command)
{
    // The answer is queued for the next message box, and its line is kept so that an unused answer
    // can be traced to where it was given.
    m_host.user().answer(buttonFor(command.answer));
    m_answerLines.push_back(m_line);
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const ListMenusCommand&)
{
    // As a user opening the menus sees them: the plug-ins enable and retitle their items first.
    m_host.updateMenus();
    // Each line the host gives for the menus is printed as it is.
    for (const std::string& line : m_host.menuLines())
        m_out << line << "\n";
    return std::nullopt;
}

namespace {

/// A colour as a user reads it in the host's colour list: "Name": RGB 255 0 0 (8-bit values) or CMYK 0 100 100 0
/// (percentages), and its ink.
std::string colourLine(const model::Colour& colour)
{
    const model::ColourValue& value = colour.value();
    const auto& c = value.components();
    std::string line = inQuotes(colour.name()) + ": ";
    if (value.model() == model::ColourModel::Rgb) {
        line += "RGB";
        for (size_t i = 0; i < 3; ++i)
            line += " " + std::to_string((c[i] + 128) / 257);
    } else {
        line += "CMYK";
        for (size_t i = 0; i < 4; ++i)
            line += " " + std::to_string(std::lround(c[i] * 100.0 / 0xFFFF));
    }
    return line + (colour.isSpot() ? ", spot" : ", process");
}

} // namespace

ScriptRunner::Failure ScriptRunner::execute(const ListColoursCommand&)
{
    const model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("list-colours: no document is open");
    for (const model::Colour& colour : layout->colours().colours()) {
        // Fixed colours are left out of the list; only the others are printed.
        if (!colour.isFixed())
            m_out << "[colours] " << colourLine(colour) << "\n";
    }
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const ExpectMessageCommand& command)
{
    const auto& boxes = m_host.messageBoxes();
    // Only the last box shown is compared, and its text must match exactly; earlier boxes are not
    // searched.
    if (boxes.empty())
        return "expect-message: no message box was shown; expected " + inQuotes(command.text);
    const std::string& last = boxes.back().text;
    if (last != command.text)
        return "expect-message: the last message was " + inQuotes(last) + ", not " + inQuotes(command.text);
    return std::nullopt;
}

namespace {

/// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A stream that broke while being read gives nullopt, as a file that cannot be opened does.
    return in.bad() ? std::nullopt : std::optional(bytes.str());
}

/// The line (from 1) on which two texts first differ.
size_t firstDifferentLine(const std::string& a, const std::string& b)
{
    // The first position where the texts part is found in a; when one text is a prefix of the
    // other, this is the end of the shorter one.
    const auto [at, other] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<size_t>(std::count(a.begin(), at, '\n')) + 1;
}

} // namespace

ScriptRunner::Failure ScriptRunner::execute(const ExpectSameFilesCommand& command)
{
    const auto first = fileBytes(resolve(command.first));
    if (!first)
        return "expect-same: " + inQuotes(command.first) + " cannot be read";
    const auto second = fileBytes(resolve(command.second));
    if (!second)
        return "expect-same: " + inQuotes(command.second) + " cannot be read";
    // The files are compared byte for byte, so line endings and a final newline count.
    if (*first != *second)
        return "expect-same: " + inQuotes(command.first) + " and " + inQuotes(command.second) + " differ from line "
            + std::to_string(firstDifferentLine(*first, *second)) + " on";
    m_out << "[document] " << inQuotes(command.first) << " and " << inQuotes(command.second) << " hold the same bytes\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const EchoCommand& command)
{
    m_out << command.text << "\n";
    return std::nullopt;
}

std::optional<ScriptError> ScriptRunner::unusedAnswer() const
{
    // Boxes take answers in the order they were queued, so the unused ones are the last queued.
    const size_t pending = m_host.user().pending();
    // When more answers are pending than the script queued, the extra ones did not come from the
    // script, and nothing is reported.
    if (pending == 0 || pending > m_answerLines.size())
        return std::nullopt;
    const int line = m_answerLines[m_answerLines.size() - pending];
    return ScriptError{line,
        "the answer was never used: no message box asked for it (" + std::to_string(pending) + " unused)"};
}

void ScriptRunner::showNewEvents()
{
    const auto& boxes = m_host.messageBoxes();
    // Each counter moves past what it printed, so every event is printed once, in this order of
    // kinds, whichever command produced it.
    for (; m_boxesShown < boxes.size(); ++m_boxesShown)
        m_out << formatMessageBox(boxes[m_boxesShown]) << "\n";
    const auto& beeps = m_host.beeps();
    for (; m_beepsShown < beeps.size(); ++m_beepsShown)
        m_out << "[beep]\n";
    const auto& dialogs = m_host.windows().dialogLog().entries();
    for (; m_dialogsShown < dialogs.size(); ++m_dialogsShown)
        m_out << formatDialog(dialogs[m_dialogsShown]);
    const auto& windowLines = m_host.windows().windowLines();
    for (; m_windowLinesShown < windowLines.size(); ++m_windowLinesShown)
        m_out << windowLines[m_windowLinesShown] << "\n";
    showNewChoosers();
    const auto& reports = m_host.errorReports();
    for (; m_errorReportsShown < reports.size(); ++m_errorReportsShown)
        m_out << "[error report] code " << reports[m_errorReportsShown] << "\n";
    showNewLayouts();
}

void ScriptRunner::showNewLayouts()
{
    const auto& arrived = m_host.windows().arrivedLayouts();
    for (; m_layoutsShown < arrived.size(); ++m_layoutsShown) {
        const ui::ArrivedLayout& note = arrived[m_layoutsShown];
        // A layout made and closed within the command (a split's project, saved and closed) is gone again.
        const model::Layout* layout = m_host.documents().findById(note.layoutId);
        const model::Project* project = layout ? m_host.documents().projectOf(*layout) : nullptr;
        if (!project)
            continue;
        const std::string name = inQuotes(project->name() + " > " + layout->name());
        // An opened layout reads "opened layout"; any other arrival reads "new layout", and only
        // one in a new project adds " in a new project".
        const char* how = note.how == ui::LayoutArrival::Opened ? "opened layout " : "new layout ";
        const char* where = note.how == ui::LayoutArrival::NewProject ? " in a new project" : "";
        m_out << "[document] " << how << name << where << ": " << describePages(*layout) << "\n";
    }
}

std::filesystem::path ScriptRunner::resolve(const std::string& path) const
{
    const std::filesystem::path given(path);
    // An absolute path is kept as it is; a relative one is taken under the work directory, which
    // the constructor made absolute.
    return given.is_absolute() ? given : m_workDirectory / given;
}

ScriptRunner::Failure ScriptRunner::execute(const DialogCommand& command)
{
    // The action is queued for a dialog that has yet to take it, and its line is kept for the
    // unused-action check at the end.
    m_host.windows().dialogUser().queue(toDialogAction(command));
    m_dialogActionLines.push_back(m_line);
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const PaletteCommand& command)
{
    // The action goes to the last palette the host lists; with no palette open the command fails.
    const auto palettes = m_host.windows().windowsOfKind(ui::WindowKind::Palette);
    if (palettes.empty())
        return std::string("palette: no palette is open");
    if (auto problem = ui::actOnPalette(palettes.back()->ref(), toDialogAction(command.action)))
        return "palette: " + *problem;
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::dialogTrouble()
{
    const auto& dialogs = m_host.windows().dialogLog().entries();
    Failure trouble;
    // The loop runs through every new dialog even after a failure is found, so each is marked
    // checked once; only the first failure is kept.
    for (; m_dialogsChecked < dialogs.size(); ++m_dialogsChecked) {
        if (!trouble)
            trouble = dialogFailure(dialogs[m_dialogsChecked]);
    }
    return trouble;
}

std::optional<ScriptError> ScriptRunner::unusedDialogAction() const
{
    const size_t pending = m_host.windows().dialogUser().pending();
    // As with answers: dialog actions are used in queue order, and a pending count larger than the
    // script's queue reports nothing.
    if (pending == 0 || pending > m_dialogActionLines.size())
        return std::nullopt;
    const int line = m_dialogActionLines[m_dialogActionLines.size() - pending];
    return ScriptError{line,
        "the dialog action was never used: no dialog took it (" + std::to_string(pending) + " unused)"};
}

ScriptRunner::Failure ScriptRunner::execute(const DrawPageCommand& command)
{
    const model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("draw: no document is open");
    const size_t pages = layout->pageCount();
    // Pages are counted from 1 in the script; 0, a negative number and anything past the last page
    // all fail.
    if (command.page < 1 || static_cast<size_t>(command.page) > pages)
        return "draw: there is no page " + std::to_string(command.page) + "; the document has "
            + std::to_string(pages) + (pages == 1 ? " page" : " pages");
    // The page is drawn by its 0-based index with the documents' guide colours; a failed write
    // returns its reason.
    if (auto problem = writeSvgFile(resolve(command.path), drawPageSvg(*layout, static_cast<size_t>(command.page - 1),
                                                             m_host.documents().guideColours())))
        return "draw: " + *problem;
    // What describeChainMarks gives for the page's chain marks is appended to the line as it is.
    m_out << "[document] drew page " << command.page << " as " << inQuotes(command.path)
          << describeChainMarks(chainMarksOf(*layout, static_cast<size_t>(command.page - 1))) << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const SelectAllCommand& command)
{
    model::Layout* layout = m_host.currentDocument();
    if (!layout)
        return std::string("select: no document is open");
    const size_t pages = layout->pageCount();
    // Only the upper bound is checked here; without a page, the current page is used.
    if (command.page && static_cast<size_t>(*command.page) > pages)
        return "select: there is no page " + std::to_string(*command.page) + "; the document has "
            + std::to_string(pages) + (pages == 1 ? " page" : " pages");
    // As a user would: go to the page, then Select All, which takes the items no group holds and no text anchors.
    if (command.page)
        model::makeCurrent(*layout, {model::PageList::Document, static_cast<size_t>(*command.page - 1)});
    // The slot is read after the possible move, so the items and the printed page number belong to
    // the page now current.
    const model::PageSlot slot = model::currentSlot(*layout);
    model::ItemStore& items = layout->items();
    std::vector<int32_t> chosen = model::pageItems(*layout, model::refOf(*layout, slot));
    // Above kMostSelectedItems the user is alerted and nothing is selected, so the selection is
    // emptied, not cut short.
    if (chosen.size() > model::kMostSelectedItems) {
        ui::alertUser(model::kSelectionLimitMessage);
        chosen.clear();
    }
    // The list is applied as the selection even when it is empty.
    items.selectItems(chosen);
    ui::notifySelectionChanged();
    m_out << "[document] selected " << chosen.size() << (chosen.size() == 1 ? " item" : " items") << " on page "
          << model::numberOf(slot) << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const UndoCommand& command)
{
    // The text is read before the step is taken, so the printed line names the step that is undone
    // or redone.
    const std::string text = command.redo ? m_host.redoText() : m_host.undoText();
    const bool done = command.redo ? m_host.redo() : m_host.undo();
    // When there is no step to undo or redo, the command fails and the palettes are not told of
    // any change.
    if (!done)
        return std::string(command.redo ? "redo: there is nothing to redo" : "undo: there is nothing to undo");
    ui::notifySelectionChanged();
    m_out << "[document] " << text << "\n";
    return std::nullopt;
}

} // namespace host::app
