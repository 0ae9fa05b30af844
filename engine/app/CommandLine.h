#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace engine {

// What every program of the project does the same way with its command line:
//   --name=value is the same as --name value (split here, so that a parser sees one form);
//   --version prints "program version" on standard output;
//   a command line that cannot be used is said in one line, then the usage, on standard error,
//   and ends the program with BAD_ARGUMENTS.
struct CommandLine {
    static constexpr int BAD_ARGUMENTS = 2;

    // argv[1..] with every "--name=value" split in two; argv[0] is the program and skipped.
    static std::vector<std::string> arguments(int argc, const char* const* argv);
    static std::vector<std::string> splitValues(const std::vector<std::string>& args);
    // "pomerune 0.1": the program's name and the version of this build.
    static std::string versionLine(const std::string& program);
    // Writes "program: why" and the usage to `out`; returns BAD_ARGUMENTS.
    static int refuse(std::ostream& out, const std::string& program, const std::string& why,
                      const std::string& usage);
};

}  // namespace engine
