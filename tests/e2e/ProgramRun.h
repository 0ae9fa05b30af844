#pragma once

// The program pomerune run as a child process, in a folder of the test's, with its output kept.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ProgramRun {
    // The exit status; -1 when the program could not start or did not exit by itself.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments in `folder`, which also keeps its standard output and error;
// with `environment` ("NAME=value" each) in place of the test's own.
ProgramRun runProgram(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      const std::vector<std::string>* environment = nullptr);

// Runs the program as runProgram does, with `environment`, and sends it `signal` once `ready`
// holds (asked every 50 ms for at most 30 s); a program still running 30 s after the signal is
// killed and its status is -1.
ProgramRun runProgramAndSignal(const std::filesystem::path& folder,
                               const std::vector<std::string>& args,
                               const std::vector<std::string>& environment,
                               const std::function<bool()>& ready, int signal);
