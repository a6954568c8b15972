// A host with the dialog probe module loaded, running session scripts as layout-host does.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app/script/script_parser.h"
#include "host/app/program/script_runner.h"
#include "host/host.h"
#include "host/host_context.h"
#include "testing/temporary_folder.h"

namespace host::app {

/// A host with the dialog probe module: a menu item "Probe > Dialog..." that opens its tabbed dialog.
class DialogSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("XT_TEST_PLUGIN_DIR");
        ASSERT_TRUE(folder) << "XT_TEST_PLUGIN_DIR names the test modules' folder";
        HostOptions options;
        options.systemDirectory = m_folder.path() / "system";
        m_host = std::make_unique<Host>(options);
        const auto results = m_host->loadModules({std::filesystem::path(folder) / "host" / "DialogProbe.xnt"});
        ASSERT_TRUE(results.front().loaded) << results.front().message;
        m_host->startSession();
    }

    ExitStatus run(const char* text)
    {
        const ParseResult parsed = parseScript(text);
        EXPECT_TRUE(parsed.script);
        if (!parsed.script)
            return ExitStatus::BadInput;
        ScriptRunner runner(*m_host, m_out, m_err, m_folder.path());
        return runner.run(*parsed.script, "session.txt");
    }

    /// What the probe's callbacks logged since the last call, one line each.
    std::vector<std::string> probeLog()
    {
        void* library = context().plugins().modules().front()->library;
        auto log = reinterpret_cast<const char* (*)()>(dlsym(library, "DialogProbeLog"));
        auto clear = reinterpret_cast<void (*)()>(dlsym(library, "DialogProbeClear"));
        std::vector<std::string> lines;
        std::istringstream text(log());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        clear();
        return lines;
    }

    xt_testing::TemporaryFolder m_folder;
    std::unique_ptr<Host> m_host;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

} // namespace host::app
