// Sessions of layout-host with the plug-ins this build made, on documents built by the tests.
#include "amplex/tests/sessions/session_fixture.h"

#include <algorithm>

#include "host/model/document_file/document_json.h"
#include "tools/sweep/testing/sound_runs.h"

namespace amplex::testing {

namespace fs = std::filesystem;

nlohmann::json SessionOutcome::document(const std::string& name) const
{
    return nlohmann::json::parse(saved(name), nullptr, false);
}

std::string SessionOutcome::saved(const std::string& name) const
{
    return xt_testing::readFile(work / name);
}

host::model::Layout& AmplexSessionTest::newDocument(int32_t pages)
{
    m_layout = &m_model.newDocument({pages, {}, "Session"});
    return *m_layout;
}

SessionOutcome AmplexSessionTest::run(const std::string& name, const std::vector<std::string>& lines)
{
    // Each run gets its own folder under the fixture's temporary folder, named by the case, so
    // sessions in one test never read each other's files; create_directories leaves an existing
    // folder as it is.
    const fs::path folder = m_folder / name;
    fs::create_directories(folder);
    const fs::path document = folder / "doc.json";
    // Without a prior newDocument nothing is saved, yet the script below still opens doc.json in
    // this folder.
    if (m_layout) {
        const host::model::SaveResult saved = host::model::saveDocument(*m_model.projectOf(*m_layout), document);
        // EXPECT rather than ASSERT: a failed save is reported but the session still runs, and its
        // outcome shows what the host made of the missing document.
        EXPECT_TRUE(saved) << saved.error;
    }
    // The open line comes first, so every line of the case acts on the document just saved.
    std::string script = "open " + document.string() + "\n";
    for (const std::string& line : lines)
        script += line + "\n";
    xt_testing::writeFile(folder / "session.txt", script);
    const fs::path plugins = fs::path(XT_MODULE_FILE).parent_path();
    const sweep::HostRun run = sweep::runSession(folder, folder / "session.txt", plugins, "");
    SessionOutcome outcome;
    // A session ended by a signal gives the negated signal number (signal 11 gives -11), so it can
    // never pass as exit code 0.
    outcome.exitCode = run.end.signalled ? -run.end.code : run.end.code;
    // stdout comes first and stderr after it, so failure messages that print this show both
    // streams.
    outcome.printed = xt_testing::readFile(folder / "stdout.txt") + xt_testing::readFile(folder / "stderr.txt");
    outcome.work = folder / "work";
    return outcome;
}

std::vector<std::string> AmplexSessionTest::scaleUndoRedo(const std::vector<std::string>& dialogLines)
{
    // The two clicks come before the case's own lines, so those lines set fields after these
    // choices are made.
    std::vector<std::string> lines{"save before.json", "select all", "dialog click 1", "dialog click 4"};
    lines.insert(lines.end(), dialogLines.begin(), dialogLines.end());
    // The saved names are the ones expectExactUndoRedo and expectUndoKeepingCopies read; the
    // second undo after redo checks that undo still works once redo has run.
    for (const char* line : {"dialog ok", "menu VORNE > Amplex...", "save scaled.json", "undo", "save undone.json",
             "redo", "save redone.json", "undo", "save undone-again.json"})
        lines.emplace_back(line);
    return lines;
}

namespace {

std::string firstDifference(const std::string& actual, const std::string& expected)
{
    // Afterwards at is the length of the common prefix, for example 4 for "ab\ncd" against
    // "ab\nce".
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    if (at == actual.size() && at == expected.size())
        return "no difference";
    // Searching from at - 1 finds the newline that starts the line holding the mismatch; in the
    // example rfind gives 2, so from is 3.
    const size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    const size_t line = static_cast<size_t>(std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(from), '\n')) + 1;
    // Each side is shown from the line start to 60 characters past the mismatch; substr stops at
    // the end of the string.
    return "first difference at line " + std::to_string(line) + ": expected \"" + expected.substr(from, at - from + 60)
        + "\", got \"" + actual.substr(from, at - from + 60) + "\"";
}

void expectSaved(const SessionOutcome& outcome, const char* file, const std::string& expected)
{
    const std::string actual = outcome.saved(file);
    // Compared with == so that a failure prints the first differing line instead of both whole
    // documents.
    EXPECT_TRUE(actual == expected) << file << ": " << firstDifference(actual, expected);
}

} // namespace

void AmplexSessionTest::expectExactUndoRedo(const SessionOutcome& outcome)
{
    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    const std::string before = outcome.saved("before.json");
    const std::string scaled = outcome.saved("scaled.json");
    // An empty before.json means the session saved nothing, and every comparison below would then
    // pass on empty text.
    ASSERT_FALSE(before.empty());
    // A scale that changed nothing would make undo and redo pass trivially.
    EXPECT_NE(scaled, before) << "the scale changed nothing";
    expectSaved(outcome, "undone.json", before);
    expectSaved(outcome, "redone.json", scaled);
    expectSaved(outcome, "undone-again.json", before);
}

void AmplexSessionTest::expectUndoKeepingCopies(const SessionOutcome& outcome)
{
    ASSERT_EQ(outcome.exitCode, 0) << outcome.printed;
    const std::string undone = outcome.saved("undone.json");
    ASSERT_FALSE(undone.empty());
    EXPECT_NE(undone, outcome.saved("scaled.json")) << "undo changed nothing";
    // Undo keeps the copies, so only the item and page counts of the first layout are compared
    // here, not the whole text.
    const nlohmann::json scaled = outcome.document("scaled.json");
    const nlohmann::json kept = outcome.document("undone.json");
    EXPECT_EQ(kept["layouts"][0]["items"].size(), scaled["layouts"][0]["items"].size());
    EXPECT_EQ(kept["layouts"][0]["pages"].size(), scaled["layouts"][0]["pages"].size());
    // Redo must reproduce the scaled file exactly, and the second undo must reproduce the first
    // undo's file.
    expectSaved(outcome, "redone.json", outcome.saved("scaled.json"));
    expectSaved(outcome, "undone-again.json", undone);
}

} // namespace amplex::testing
