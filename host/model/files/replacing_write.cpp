// Writing a file so that no reader ever finds it half-written, and a failed write leaves the old file.
#include "host/model/files/replacing_write.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace host::model {
namespace {

namespace fs = std::filesystem;

/// A sibling of the target, so that the final rename stays within one file system; the process number keeps
/// two hosts writing the same file from sharing one.
fs::path siblingOf(const fs::path& file)
{
    return fs::path(file).concat(".writing-" + std::to_string(::getpid()));
}

void removeQuietly(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

WriteProblem replaceFileWith(const fs::path& file, const std::function<WriteProblem(std::ostream&)>& write)
{
    const fs::path sibling = siblingOf(file);
    {
        std::ofstream out(sibling, std::ios::binary | std::ios::trunc);
        if (!out)
            return "the folder is missing or not writable";
        WriteProblem problem = write(out);
        if (!problem) {
            out.flush();
            if (!out)
                problem = "the disk refused the data";
        }
        if (problem) {
            out.close();
            removeQuietly(sibling);
            return problem;
        }
    }
    std::error_code error;
    fs::rename(sibling, file, error);
    if (error) {
        removeQuietly(sibling);
        return error.message();
    }
    return std::nullopt;
}

} // namespace host::model
