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

/// As many links as the system follows in one path before it gives up.
constexpr int kMostLinks = 40;

/// The file the path names once its links are followed (itself when it is none), which the write must
/// replace: renaming over a link would put a new file where the link was and leave the file it names as it
/// was. Nullopt, with the problem, for links that lead round in a circle.
std::optional<fs::path> linkedFile(fs::path file, std::string& problem)
{
    for (int hops = 0; hops < kMostLinks; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error)))
            return file;
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            return file;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    problem = "its links lead round in a circle";
    return std::nullopt;
}

} // namespace

WriteProblem replaceFileWith(const fs::path& path, const std::function<WriteProblem(std::ostream&)>& write)
{
    std::string circle;
    const std::optional<fs::path> linked = linkedFile(path, circle);
    if (!linked)
        return circle;
    const fs::path& file = *linked;
    // A device, a pipe or a folder is not replaced by a file: the write would take its place.
    std::error_code missing;
    const fs::file_status status = fs::status(file, missing);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return "it is not a regular file";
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
