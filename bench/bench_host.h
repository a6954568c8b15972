// The host a bench drives: a system folder of its own, one module loaded, the tables a probe exports.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/host.h"

namespace bench {

/// A host on a fresh system folder, named `name` and the process, that goes with it, with the module
/// `moduleFile` loaded; `prepare` writes into the folder first what the plug-in finds there at start-up. A
/// module that does not load stops the bench, naming it: a figure measured without the plug-in would mean
/// nothing.
class BenchHost {
public:
    BenchHost(const std::string& name, const char* moduleFile,
        const std::function<void(const std::filesystem::path&)>& prepare = {})
        : m_module(moduleFile)
    {
        m_folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        std::filesystem::create_directories(m_folder);
        if (prepare)
            prepare(m_folder);
        host::HostOptions options;
        options.systemDirectory = m_folder;
        m_host = std::make_unique<host::Host>(options);
        const auto results = m_host->loadModules({moduleFile});
        if (results.empty() || !results[0].loaded) {
            std::fprintf(stderr, "cannot load %s: %s\n", moduleFile, results.empty() ? "" : results[0].message.c_str());
            std::abort();
        }
    }

    ~BenchHost()
    {
        m_host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    host::Host* operator->() const { return m_host.get(); }
    host::Host& operator*() const { return *m_host; }
    const std::filesystem::path& systemFolder() const { return m_folder; }

    /// The table the loaded module exports as `symbol`; a module without it stops the bench.
    template <class Table>
    const Table* table(const char* symbol) const
    {
        void* library = dlopen(m_module, RTLD_NOW | RTLD_NOLOAD);
        const void* found = library ? dlsym(library, symbol) : nullptr;
        if (library)
            dlclose(library);
        if (!found) {
            std::fprintf(stderr, "%s exports no %s\n", m_module, symbol);
            std::abort();
        }
        return static_cast<const Table*>(found);
    }

private:
    const char* m_module;
    std::filesystem::path m_folder;
    std::unique_ptr<host::Host> m_host;
};

} // namespace bench
