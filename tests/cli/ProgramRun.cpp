// The built zrk-stats program run as a script runs it, with its streams in files.
#include "tests/cli/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

// POSIX leaves this declaration to the program. Passing it to posix_spawn hands the child the
// variables that a test has set.
extern char** environ;

namespace zrk::testing {

ProgramRun RunProgram(const std::vector<std::string>& args, std::string_view in,
                      const TempFolder& streams, const std::string& outPath,
                      const std::function<void()>& whileRunning) {
    // Written before the start, because the child opens this file as its descriptor 0.
    const std::string inPath = streams.write("stdin", in);
    const std::string stdoutPath = outPath.empty() ? streams.file("stdout") : outPath;
    const std::string errPath = streams.file("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);

    std::string program = ZRK_STATS_PATH;
    // argv needs pointers to writable characters, so the arguments are copied. The copies must not
    // be moved or resized once their pointers are taken.
    std::vector<std::string> words = args;
    std::vector<char*> argv = {program.data()};
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t child = 0;
    // posix_spawn returns the error number itself, so 0 means that the child was started.
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }
    int status = 0;
    if (whileRunning) {
        // With WNOHANG, waitpid gives 0 while the child runs and its process id once it has ended,
        // which also fills status.
        while (waitpid(child, &status, WNOHANG) == 0) {
            whileRunning();
        }
    } else {
        waitpid(child, &status, 0);
    }
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    // With an outPath of its own the caller reads that file, and run.out stays empty. Both streams
    // are read after the wait, when the child has finished writing.
    if (outPath.empty()) {
        run.out = streams.read("stdout");
    }
    run.err = streams.read("stderr");
    return run;
}

}  // namespace zrk::testing
