// Records a fault-sweep run from inside layout-host, so the sweep can judge it without parsing the console.
#include "host/app/checks/sweep_probe.h"

#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host/app/checks/documents_text.h"
#include "host/host.h"

namespace host::app {

// Splits at the last colon, so a name may contain colons: "a:b:3" gives name "a:b" and 3.
std::optional<FailCall> parseFailCall(std::string_view text)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    int32_t nth = 0;
    // from_chars rejects a sign, spaces and trailing characters; the check below also rejects 0
    // and negatives.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
    if (error != std::errc() || end != digits.data() + digits.size() || nth < 1)
        return std::nullopt;
    return FailCall{std::string(text.substr(0, colon)), nth};
}

// The failure is armed at construction, so it can strike while the plug-ins load; scriptStarting
// then reports that as kBeforeScriptLine.
SweepProbe::SweepProbe(Host& host, std::optional<FailCall> plan, SweepRecording recording)
    : m_host(host), m_plan(std::move(plan)), m_recording(recording)
{
    if (m_plan)
        m_host.faults().failNth(m_plan->name, m_plan->nth);
}

bool SweepProbe::needsDocuments() const
{
    if (m_recording == SweepRecording::Off)
        return false;
    // A failing run is judged on the command the failure struck in; after it nothing is read.
    return !m_plan || !m_strike;
}

// needsDocuments is asked before a strike during loading is noted, so the baseline is still taken
// in that case.
void SweepProbe::scriptStarting()
{
    if (needsDocuments())
        m_before = documentsText();
    m_noticesBefore = userNotices();
    if (struck())
        m_strike = Strike{kBeforeScriptLine, false, false, {}, {}};
}

void SweepProbe::commandDone(const Command& command, bool failed)
{
    if (!needsDocuments())
        return;
    std::string after = documentsText();
    const size_t notices = userNotices();
    // The command after which the call count first reaches nth is blamed. Its before text is the
    // one kept after the previous command.
    if (!m_strike && struck())
        m_strike = Strike{command.line, failed, notices > m_noticesBefore, m_before, after};
    // Only the clean run keeps a snapshot per command, as the baseline that failing runs are
    // compared with.
    if (!m_plan)
        m_snapshots.emplace_back(command.line, after);
    // This command's after text becomes the next command's before text.
    m_before = std::move(after);
    m_noticesBefore = notices;
}

// The count includes the failing call itself, so reaching nth means the failure has happened.
bool SweepProbe::struck() const
{
    return m_plan && m_host.faults().callCount(m_plan->name) >= m_plan->nth;
}

size_t SweepProbe::userNotices() const
{
    // Counts every way of telling the user. A strike shows a message when this total has grown
    // since the last command.
    return m_host.messageBoxes().size() + m_host.errorReports().size() + m_host.beeps().size();
}

std::string SweepProbe::documentsText() const
{
    return app::documentsText(m_host);
}

nlohmann::json SweepProbe::report(int exitStatus) const
{
    nlohmann::json out;
    out["exitStatus"] = exitStatus;
    out["calls"] = nlohmann::json::object();
    for (const auto& [name, count] : m_host.faults().calls())
        out["calls"][name] = count;
    out["snapshots"] = nlohmann::json::array();
    for (const auto& [line, text] : m_snapshots)
        out["snapshots"].push_back({{"line", line}, {"documents", text}});
    if (!m_plan)
        return out;
    out["failCall"] = {{"name", m_plan->name}, {"nth", m_plan->nth}};
    std::optional<Strike> strike = m_strike;
    // A strike that no command noted is placed after the script, with no documents.
    if (!strike && struck())
        strike = Strike{kAfterScriptLine, false, false, {}, {}};
    if (!strike)
        return out;
    out["strike"] = {{"line", strike->line}, {"commandFailed", strike->commandFailed},
        {"messageShown", strike->messageShown}, {"before", strike->before}, {"after", strike->after}};
    return out;
}

bool SweepProbe::writeReport(const std::filesystem::path& file, int exitStatus) const
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << report(exitStatus).dump(1) << "\n";
    out.flush();
    // The stream state after the flush tells whether opening and writing succeeded.
    return static_cast<bool>(out);
}

} // namespace host::app
