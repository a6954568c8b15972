// Running the window commands: idle time, chooser answers, what the choosers showed, a window's drawing and a
// palette's size.
#include "host/app/program/script_runner.h"

#include <cstdint>

#include "host/app/drawing/page_svg.h"
#include "host/app/drawing/window_svg.h"
#include "host/host.h"
#include "host/host_context.h"
#include "host/ui/dialogs/dialog_runner.h"
#include "win32/standin.h"

namespace host::app {
namespace {

std::string chooserTitle(const ui::ChooserRecord& record)
{
    // A record for a file chooser prompting "Open" reads: the file chooser "Open".
    return "the " + record.what + " chooser \"" + record.prompt + "\"";
}

std::string answerWords(const ui::ChooserKind kind)
{
    // The script words that would have queued an answer of this kind.
    return std::string("answer ") + ui::chooserKindName(kind);
}

/// The handle a plug-in draws into for a window: the platform handle the host hands out for its own windows,
/// or a window the plug-in made through Windows; null when no open window has the title.
HWND windowTitled(ui::WindowManager& windows, const std::string& title)
{
    // A host window found by title wins, and its reference number is handed back cast to a handle.
    if (const ui::Window* window = windows.findByTitle(title))
        return reinterpret_cast<HWND>(static_cast<intptr_t>(window->ref()));
    HWND newest = nullptr;
    // Among the windows made through Windows with this title, the last one in openWindows order is
    // kept.
    for (HWND handle : win32::openWindows()) {
        const win32::WindowState* state = win32::windowState(handle);
        if (state && state->title == title)
            newest = handle;
    }
    return newest;
}

} // namespace

ScriptRunner::Failure ScriptRunner::execute(const DrawWindowCommand& command)
{
    const HWND window = windowTitled(m_host.windows(), command.title);
    if (!window)
        return "draw window: no open window is titled \"" + command.title + "\"";
    // The title is looked up a second time for the host's window, which stays null when the handle
    // belongs to a plug-in's own window.
    const WindowPicture picture = drawWindowPicture(win32::windowDrawing(window), m_host.windows().findByTitle(command.title));
    // A file that cannot be written fails the command before anything is printed.
    if (auto problem = writeSvgFile(resolve(command.path), picture.svg))
        return "draw window: " + *problem;
    m_out << "[window] drew \"" << command.title << "\" as \"" << command.path << "\": " << picture.shapes
          << (picture.shapes == 1 ? " shape" : " shapes") << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const PaletteSizeCommand& command)
{
    const auto palettes = m_host.windows().windowsOfKind(ui::WindowKind::Palette);
    if (palettes.empty())
        return std::string("palette size: no palette is open");
    // The last palette windowsOfKind lists is the one resized.
    const std::string title = palettes.back()->title();
    const auto resized = ui::resizePalette(palettes.back()->ref(), command.width, command.height);
    // resizePalette gives either a reason it refused or the size it settled on.
    if (const auto* why = std::get_if<std::string>(&resized))
        return "palette size: " + *why;
    const auto& size = std::get<xt::PaletteProposedSize>(resized);
    // The size printed is the one resizePalette returned, not the one the command asked for.
    m_out << "[window] \"" << title << "\" sized " << size.width << " x " << size.height << "\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const IdleCommand& command)
{
    // A round count below 1 runs no idle pass.
    for (int round = 0; round < command.rounds; ++round)
        m_host.idle();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::execute(const ChooserAnswerCommand& command)
{
    ui::ChooserAnswer answer;
    answer.kind = command.kind;
    answer.shown = command.name;
    answer.cancel = command.cancel;
    // The line is kept so unusedChooserAnswer can name the command that queued an answer no
    // chooser took.
    answer.scriptLine = m_line;
    if (!command.cancel)
        answer.value = command.kind == ui::ChooserKind::Colour ? command.name : resolve(command.name).string();
    m_host.windows().chooserUser().queue(std::move(answer));
    return std::nullopt;
}

void ScriptRunner::showNewChoosers()
{
    const auto& log = m_host.windows().chooserUser().log();
    // m_choosersShown remembers how far the log has been printed, so each record prints once
    // across commands.
    for (; m_choosersShown < log.size(); ++m_choosersShown) {
        const ui::ChooserRecord& record = log[m_choosersShown];
        std::string line = "[chooser] " + record.what + " \"" + record.prompt + "\" -> ";
        // No answer means the host cancelled the chooser, and a refused answer is printed as a
        // cancel too, with its shown name.
        if (!record.answer)
            line += "Cancel (no answer)";
        else if (record.problem)
            line += "Cancel (" + record.answer->shown + " refused)";
        else
            line += record.answer->shown;
        m_out << line << "\n";
    }
}

ScriptRunner::Failure ScriptRunner::chooserTrouble()
{
    const auto& log = m_host.windows().chooserUser().log();
    Failure trouble;
    // A counter of its own, m_choosersChecked, keeps checking apart from printing, so either can
    // run first.
    for (; m_choosersChecked < log.size(); ++m_choosersChecked) {
        const ui::ChooserRecord& record = log[m_choosersChecked];
        // After the first trouble the loop still runs to the end, marking later records as checked
        // so the next command does not report them.
        if (trouble)
            continue;
        if (record.unexpected) {
            // Any kind other than "colour" is taken as a file chooser.
            const auto kind = record.what == "colour" ? ui::ChooserKind::Colour : ui::ChooserKind::File;
            trouble = chooserTitle(record) + " was not expected: no \"" + answerWords(kind) + "\" was queued, so the host cancelled it";
        } else if (record.problem) {
            trouble = chooserTitle(record) + ": " + *record.problem;
        }
    }
    return trouble;
}

std::optional<ScriptError> ScriptRunner::unusedChooserAnswer() const
{
    const auto& answers = m_host.windows().chooserUser().answers();
    if (answers.empty())
        return std::nullopt;
    const ui::ChooserAnswer& first = answers.front();
    // The queue is only read here; the error gives the line of the first unused answer and how
    // many remain, so two leftover answers give "(2 unused)".
    return ScriptError{first.scriptLine, "the " + std::string(ui::chooserKindName(first.kind))
            + " answer was never used: no chooser asked for it (" + std::to_string(answers.size()) + " unused)"};
}

} // namespace host::app
