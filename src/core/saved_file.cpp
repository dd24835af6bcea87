/*
 * Reads small files whole and replaces them through a temporary that is renamed into place, so a
 * reader of the real name never meets a half-written file. LoadSavedFile and WriteSavedFile wrap
 * the plain read and replace with failure notes, which share one flag: a failure sets it, and only
 * a successful write clears it. RemoveStaleTemporaries clears away what interrupted writes left,
 * telling a live writer by the process number in the temporary's name.
 */
#include "core/saved_file.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <unistd.h>

int SavedDataWarnings = 0;

namespace {

// Set while saving fails, so a read-only directory costs one line on stderr
// rather than one per save.
bool FailureWarned = false;

// write may take only part of the bytes, so the loop goes on from where it stopped. An interrupted
// call is tried again; a result of 0 counts as failure, which keeps the loop from spinning.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// "Config.dat" -> "Config.dat.tmp-1234": beside the real file, so the rename
// never crosses file systems, and per process, so two games never share one.
std::string TemporaryName(const std::string& name) { return name + ".tmp-" + std::to_string(getpid()); }

// The process number in "NAME.tmp-PID" when `file` is a temporary of `name`, else -1.
long TemporaryOwner(const std::string& file, const std::string& name)
{
    const std::string prefix = name + ".tmp-";
    if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0) return -1;
    const std::string digits = file.substr(prefix.size());
    // Nine digits at most keep stol from overflowing and the number within a pid_t.
    // "Config.dat.tmp-12a" gives -1 and is left alone.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stol(digits);
}

} // namespace

SavedFileRead ReadSavedFile(const std::string& name, size_t maxBytes, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return errno == ENOENT ? SavedFileRead::Missing : SavedFileRead::Unreadable;
    // Sized for the most that may come, then cut to what came: a 20-byte file read with a limit of
    // 44 gives 20 bytes, and a longer file gives its first 44.
    bytes.resize(maxBytes);
    const size_t got = std::fread(bytes.data(), 1, maxBytes, file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    bytes.resize(got);
    return failed ? SavedFileRead::Unreadable : SavedFileRead::Read;
}

bool ReplaceSavedFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string temporary = TemporaryName(name);
    // 0666 less the umask: the same permissions a plain fopen would give.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    ok = ok && fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), name.c_str()) == 0;
    if (!ok) {
        const int error = errno;  // kept for the warning: unlink may change it
        unlink(temporary.c_str());
        errno = error;
    }
    if (ok) PersistSavedFiles();
    return ok;
}

void RemoveStaleTemporaries(const std::string& dir, const std::vector<std::string>& names)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        for (const std::string& name : names) {
            const long owner = TemporaryOwner(file, name);
            if (owner < 0) continue;
            const pid_t pid = static_cast<pid_t>(owner);
            // Signal 0 sends nothing and only asks whether the process exists; an error other than
            // ESRCH, such as a lack of permission, still means it does. A temporary with our own
            // number is a leftover from an earlier process that had the same one.
            if (pid != getpid() && (kill(pid, 0) == 0 || errno != ESRCH)) break;  // still saving
            std::error_code ignored;
            fs::remove(it->path(), ignored);
            break;
        }
    }
}

void NoteSavedDataFailure(const std::string& name, const std::string& what)
{
    if (FailureWarned) return;
    FailureWarned = true;
    ++SavedDataWarnings;
    std::fprintf(stderr, "Tessaroon: cannot %s \"%s\" (%s); playing on with the values in memory\n",
                 what.c_str(), name.c_str(), std::strerror(errno));
}

void NoteSavedDataSuccess() { FailureWarned = false; }

SavedFileRead LoadSavedFile(const std::string& name, size_t maxBytes, std::vector<uint8_t>& bytes)
{
    const SavedFileRead read = ReadSavedFile(name, maxBytes, bytes);
    if (read == SavedFileRead::Unreadable) NoteSavedDataFailure(name, "read");
    return read;
}

bool WriteSavedFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    if (!ReplaceSavedFile(name, bytes)) {
        NoteSavedDataFailure(name, "write");
        return false;
    }
    NoteSavedDataSuccess();
    return true;
}
