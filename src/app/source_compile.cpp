/*
 * Starts the tool as a child process whose standard output and error share one pipe, reads that
 * pipe until it ends, then collects the exit status. In the browser build the function only
 * reports that it can't run anything. The order matters: the parent closes its writing end before
 * reading, and waits only after reading, since a child facing a full pipe would block and never
 * exit.
 */
#include "app/source_compile.h"

#ifdef __EMSCRIPTEN__

bool RunContentTool(const std::string&, const std::vector<std::string>&, std::string& messages)
{
    messages = "the browser runs no tools";
    return false;
}

#else

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

bool RunContentTool(const std::string& tool, const std::vector<std::string>& arguments, std::string& messages)
{
    messages.clear();
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        messages = std::string("cannot run the content tool: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<std::string> args{tool};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // `argv` points into the strings of `args`, so `args` must stay unchanged until the spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, `read` would never return 0 and the loop below would
    // hang.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        messages = "cannot run " + tool + ": " + std::strerror(failed);
        return false;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) messages.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) break;
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif
