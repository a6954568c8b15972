// What a fault-sweep run of layout-host records: the planned failure, where it struck, and the documents around it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/app/script/script.h"

namespace host {
class Host;
}

namespace host::app {

/// `--fail-call NAME:N`: the N-th call (from 1) of the named host operation fails.
struct FailCall {
    std::string name;
    int32_t nth = 0;
};

/// "NewHandle:3" -> {NewHandle, 3}; nullopt for a missing name, a missing or non-positive number.
std::optional<FailCall> parseFailCall(std::string_view text);

/// The line given to a failure that struck while the plug-ins loaded, and one that struck after the script.
inline constexpr int kBeforeScriptLine = 0;
inline constexpr int kAfterScriptLine = -1;

/// Whether a run keeps what its report needs. Serialising every open document after every command costs
/// as much as saving them all, so a run that writes no report keeps nothing.
enum class SweepRecording { Off, On };

/// Watches one session: arms the planned failure and, when recording, notes the command during which the
/// failure struck, whether it told the user, and the documents before and after it; a run without a planned
/// failure (the sweep's clean run) keeps the documents after every command, the baseline the others are judged by.
class SweepProbe {
public:
    SweepProbe(Host& host, std::optional<FailCall> plan, SweepRecording recording);

    /// Call once the plug-ins are loaded and the session started, before the first command.
    void scriptStarting();
    void commandDone(const Command& command, bool failed);
    /// The report as JSON: the call counts, a snapshot per command and the failure's place.
    nlohmann::json report(int exitStatus) const;
    bool writeReport(const std::filesystem::path& file, int exitStatus) const;

private:
    struct Strike {
        int line = kBeforeScriptLine;
        bool commandFailed = false;
        bool messageShown = false;
        std::string before;
        std::string after;
    };

    bool struck() const;
    size_t userNotices() const;
    std::string documentsText() const;

    /// The documents are serialised only while something will read them.
    bool needsDocuments() const;

    Host& m_host;
    std::optional<FailCall> m_plan;
    SweepRecording m_recording;
    std::optional<Strike> m_strike;
    std::string m_before;
    size_t m_noticesBefore = 0;
    std::vector<std::pair<int, std::string>> m_snapshots;
};

} // namespace host::app
