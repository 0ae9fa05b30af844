/*
 * Starts the program as a child process with posix_spawn, waits for it to end, and hands back its
 * exit status and what it printed. Both public functions go through one helper, which sends the
 * child's output to files in the folder, calls an optional callback while the child lives, and
 * reads the files once the child has been waited for. The signalling variant does its polling, its
 * signal and its last-resort kill inside that callback.
 */
#include "tests/e2e/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whether the child has ended, leaving it to be waited for.
bool hasEnded(pid_t child) {
    // Zeroed because waitid with WNOHANG also succeeds while the child still runs; si_pid then
    // stays 0. WNOWAIT keeps an ended child as a zombie, so its pid stays valid for a later kill
    // and for waitpid. An error counts as ended, which stops the polling.
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid != 0;
}

// Starts the program as runProgram does, calls whileRunning with its process and waits for it.
ProgramRun runProgramWith(const std::filesystem::path& folder, const std::vector<std::string>& args,
                          const std::vector<std::string>* environment,
                          const std::function<void(pid_t)>& whileRunning) {
    const std::string program = POMERUNE_PROGRAM;
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // posix_spawn wants mutable pointers, so argv points into the strings of `all`; that vector
    // must not change from here until the spawn.
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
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
    // File actions run in the order added: the output files are opened before the change of
    // folder, so a relative `folder` names the same files here and in readFile below.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    ProgramRun result;
    // A null `environment` means the test's own variables; an empty vector gives the child none.
    char* const* const childEnvironment = environment ? envp.data() : environ;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), childEnvironment) ==
        0) {
        if (whileRunning) {
            whileRunning(child);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and gets -1, like one that did not start.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

}  // namespace

ProgramRun runProgram(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      const std::vector<std::string>* environment) {
    return runProgramWith(folder, args, environment, {});
}

ProgramRun runProgramAndSignal(const std::filesystem::path& folder,
                               const std::vector<std::string>& args,
                               const std::vector<std::string>& environment,
                               const std::function<bool()>& ready, int signal) {
    return runProgramWith(folder, args, &environment, [&ready, signal](pid_t child) {
        constexpr auto POLL = std::chrono::milliseconds(50);
        constexpr int MOST_POLLS = 600;
        int polls = 0;
        while (!ready() && ++polls < MOST_POLLS && !hasEnded(child)) {
            std::this_thread::sleep_for(POLL);
        }
        ::kill(child, signal);
        // Returning leaves the ended child to the waitpid in runProgramWith.
        for (polls = 0; polls < MOST_POLLS; ++polls) {
            if (hasEnded(child)) {
                return;
            }
            std::this_thread::sleep_for(POLL);
        }
        ::kill(child, SIGKILL);
    });
}
