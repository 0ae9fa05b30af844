/*
 * Starts pomerune as a child with posix_spawn, waits for it to end and returns its exit status
 * with what it wrote. Both output streams go into files in the run's folder and are read back only
 * after the wait, so a long output cannot fill a pipe and stall the child.
 */
#include "tests/e2e/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

extern char** environ;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

ProgramRun runProgram(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      const std::vector<std::string>* environment) {
    const std::string program = POMERUNE_PROGRAM;
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    // argv and envp end with a null pointer, as posix_spawn expects; their entries point into
    // `all` and `variables`, which must stay unchanged until the spawn.
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment ? *environment : std::vector<std::string>();
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    const std::string out = (folder / "stdout.txt").string();
    const std::string err = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added, so the output files open before the child changes
    // directory.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    ProgramRun result;
    // Null inherits the test's environment; an empty vector gives the child an empty one.
    char* const* const childEnvironment = environment ? envp.data() : environ;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), childEnvironment) ==
        0) {
        int status = 0;
        waitpid(child, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}
