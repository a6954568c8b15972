// libFuzzer target: the module check on any bytes, and the system's loader on what it lets through. A module
// the check accepts and that runs no code of its own as it loads (code no check can judge) must be loaded or
// refused by the loader without ending the process.
//
// The seeds: seed-lld.xnt and seed-bfd.xnt are a module of three lines (XTResourceTable pointing at strings,
// XTActivateCallback calling strlen), built with -shared -fPIC -O2 -nostartfiles -fvisibility=hidden -lc, once
// with lld and once with the GNU linker (--hash-style=both), and stripped; the others are those damaged.
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/loader/module_check/module_image_check.h"

namespace {

/// The bytes as a file the loader can open by name, with nothing written to disk.
class MemoryFile {
public:
    MemoryFile(const uint8_t* data, size_t size) : m_fd(memfd_create("module", MFD_CLOEXEC))
    {
        for (size_t written = 0; m_fd >= 0 && written < size;) {
            const ssize_t n = write(m_fd, data + written, size - written);
            if (n <= 0) {
                close(m_fd);
                m_fd = -1;
                return;
            }
            written += static_cast<size_t>(n);
        }
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool open() const { return m_fd >= 0; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

private:
    int m_fd;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const host::loader::ModuleImageCheck check = host::loader::checkModuleImage({data, size});
    if (check.problem || check.runsCode || check.staysLoaded)
        return 0;
    const MemoryFile file(data, size);
    if (!file.open())
        return 0;
    if (void* module = dlopen(file.path().c_str(), RTLD_NOW | RTLD_LOCAL))
        dlclose(module);
    return 0;
}
