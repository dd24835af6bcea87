/*
 * Runs each attempt or replay in a forked child and brings its outcome back over a pipe as one
 * string of bytes. For an attempt, the child packs the result with Encode, and the parent reads to
 * end of file, waits for the child and rebuilds the result with Decode. For a replay, the child
 * sends the exit code followed by the state file's text. A child that ends abnormally or a message
 * that cannot be unpacked becomes exit code 3.
 */
#include "attempt_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The child's result crosses the pipe as plain 32-bit values and bytes.
void PutInt(std::string& out, int value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool TakeInt(const std::string& in, size_t& at, int& value)
{
    // `at` never passes in.size(), so this unsigned subtraction cannot wrap; a failed take leaves
    // `at` where it was.
    if (in.size() - at < sizeof value) return false;
    std::memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

std::string Encode(const AttemptResult& r)
{
    std::string out;
    // Decode reads these fields back by position, so both lists must change together; the mask
    // count follows as its eleventh value.
    for (int value : {r.reached ? 1 : 0, r.failFrame, r.exitCode, r.firstPlayFrame, r.bossFrame, r.bossDownFrame,
                      r.clearFrame, r.livesLost, r.furthestX, r.score}) {
        PutInt(out, value);
    }
    PutInt(out, static_cast<int>(r.masks.size()));
    for (int mask : r.masks) PutInt(out, mask);
    PutInt(out, static_cast<int>(r.finalState.size()));
    out += r.finalState;
    return out;
}

bool Decode(const std::string& in, AttemptResult& r)
{
    size_t at = 0;
    int reached = 0;
    int count = 0;
    for (int* field : {&reached, &r.failFrame, &r.exitCode, &r.firstPlayFrame, &r.bossFrame, &r.bossDownFrame,
                       &r.clearFrame, &r.livesLost, &r.furthestX, &r.score, &count}) {
        if (!TakeInt(in, at, *field)) return false;
    }
    r.reached = reached != 0;
    // Checked before the resize, so a bad count cannot ask for a huge vector: with 4-byte ints, 40
    // bytes left allow at most 10 masks.
    if (count < 0 || static_cast<size_t>(count) > (in.size() - at) / sizeof(int)) return false;
    r.masks.resize(static_cast<size_t>(count));
    for (int& mask : r.masks) TakeInt(in, at, mask);
    int length = 0;
    if (!TakeInt(in, at, length) || length < 0 || static_cast<size_t>(length) != in.size() - at) return false;
    r.finalState = in.substr(at);
    return true;
}

void WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // write may accept only part of the bytes, so the loop resumes at `done`.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string ReadAll(int fd)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

// Runs `work` in a child and returns what it wrote, or nothing if it died.
template <typename Work>
bool InChild(Work work, std::string& output)
{
    int fds[2];
    if (pipe(fds) != 0) return false;
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        WriteAll(fds[1], work());
        close(fds[1]);
        std::fflush(nullptr);
        // _exit skips the parent's inherited exit handlers and static destructors, and stdio
        // flushing too, hence the fflush just before.
        _exit(0);
    }
    // While the parent holds this write end open, ReadAll would never see end of file.
    close(fds[1]);
    // Reading comes before waitpid: a child blocked on a full pipe would never exit.
    output = ReadAll(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

AttemptResult RunAttemptInChild(const AttemptConfig& config, const std::vector<int>& prefix)
{
    std::string output;
    AttemptResult result;
    if (!InChild([&] { return Encode(RunAttempt(config, prefix)); }, output) || !Decode(output, result)) {
        // Decode may have filled some fields before failing, so the result starts afresh.
        result = AttemptResult{};
        result.failFrame = 0;
        result.exitCode = 3;
    }
    return result;
}

int ReplayInChild(const HeadlessOptions& options, std::string& state)
{
    std::string output;
    const bool ok = InChild(
        [&] {
            const int code = RunHeadless(options);
            std::ifstream in(options.stateFile, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            std::string out;
            PutInt(out, code);
            return out + text.str();
        },
        output);
    int code = 3;
    size_t at = 0;
    if (!ok || !TakeInt(output, at, code)) return 3;
    state = output.substr(at);
    return code;
}
