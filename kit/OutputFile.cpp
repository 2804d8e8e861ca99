#include "kit/OutputFile.h"

#include "kit/TranslatableText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Returns 0 or the error number of the write that failed.
int WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LastName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RealPath(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// Where a chain of symbolic links ends, whether or not a file is there: a
// dangling link names the file that writing through it would create. The
// chain is bounded as the kernel bounds it; a longer one cannot be written.
std::string LinkTarget(std::string path)
{
    constexpr int MaxLinks = 40;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
        std::string next(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), next.data(), next.size());
        if (length < 0) return path;
        next.resize(static_cast<std::size_t>(length));
        path = !next.empty() && next[0] == '/' ? next : Folder(path) + "/" + next;
    }
    return path;
}

std::string FileIdentity(const struct stat& file)
{
    return "file " + std::to_string(file.st_dev) + ":" + std::to_string(file.st_ino);
}

// The permissions a file created by this process gets.
mode_t NewFileMode()
{
    // umask can only be read by setting it; this process never changes it.
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    return 0666 & ~mask;
}

// Refuses a target that must not be replaced: not a regular file, or one we
// may not write. Sets exists and old when the target is there.
std::string CheckTarget(const std::string& target, bool& exists, struct stat& old)
{
    exists = ::stat(target.c_str(), &old) == 0;
    if (!exists) return errno == ENOENT ? std::string() : Reason(errno);
    if (S_ISDIR(old.st_mode)) return Reason(EISDIR);
    if (!S_ISREG(old.st_mode)) return QT_TRANSLATE_NOOP("Files", "Není to obyčejný soubor (nahrazují se jen obyčejné soubory)");
    if (::access(target.c_str(), W_OK) != 0) return Reason(errno);
    return {};
}

} // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes)
{
    if (path.empty()) return Reason(ENOENT);
    // Renaming over a link would replace the link: write where it points.
    std::string target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        target = RealPath(path);
        if (target.empty()) return QT_TRANSLATE_NOOP("Files", "Symbolický odkaz na chybějící soubor");
    }
    bool exists = false;
    struct stat old {};
    if (std::string refused = CheckTarget(target, exists, old); !refused.empty()) return refused;

    // A fixed short name: the target's own name may leave no room for a suffix.
    std::string temporary = Folder(target) + "/.interpolace-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return Reason(errno);
    int error = 0;
    if (exists) {
        // Only root can give a file away; for anyone else it is already theirs.
        [[maybe_unused]] const int owned = ::fchown(descriptor, old.st_uid, old.st_gid);
    }
    if (::fchmod(descriptor, exists ? old.st_mode & 07777 : NewFileMode()) != 0) error = errno;
    if (error == 0) error = WriteAll(descriptor, bytes);
    // Some file systems report a full disk only when the data reach it.
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    // The rename itself is durable once the folder is.
    const int folder = ::open(Folder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

std::string WriteStandardOutput(std::string_view bytes)
{
    if (std::fflush(stdout) != 0) return Reason(errno);
    const int error = WriteAll(STDOUT_FILENO, bytes);
    return error == 0 ? std::string() : Reason(error);
}

std::string OutputIdentity(const std::string& path)
{
    struct stat file {};
    if (path == "-") {
        // Only a regular file can lose what was written to it: a pipe or a
        // terminal takes both outputs in turn.
        if (::fstat(STDOUT_FILENO, &file) == 0 && S_ISREG(file.st_mode)) return FileIdentity(file);
        return path;
    }
    const std::string target = LinkTarget(path);
    if (::stat(target.c_str(), &file) == 0) return FileIdentity(file);
    const std::string folder = RealPath(Folder(target));
    return folder.empty() ? "name " + target : "name " + folder + "/" + LastName(target);
}
