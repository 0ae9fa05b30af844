/*
 * Brings command-line arguments into one form for the parsers, and words the version line and the
 * refusal of a bad command line.
 */
#include "engine/app/CommandLine.h"

namespace engine {

std::vector<std::string> CommandLine::arguments(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return splitValues(args);
}

std::vector<std::string> CommandLine::splitValues(const std::vector<std::string>& args) {
    std::vector<std::string> split;
    for (const std::string& arg : args) {
        const std::size_t equals = arg.find('=');
        // The name needs at least one character after the dashes, so "--=x" stays whole. Only the
        // first "=" splits: "--screenshot=a=b.png" gives "--screenshot" and "a=b.png", and
        // "--frames=" gives an empty value.
        if (arg.starts_with("--") && equals != std::string::npos && equals > 2) {
            split.push_back(arg.substr(0, equals));
            split.push_back(arg.substr(equals + 1));
        } else {
            split.push_back(arg);
        }
    }
    return split;
}

std::string CommandLine::versionLine(const std::string& program) {
    return program + " " + POMERUNE_VERSION;
}

int CommandLine::refuse(std::ostream& out, const std::string& program, const std::string& why,
                        const std::string& usage) {
    out << program << ": " << why << "\n" << usage;
    return BAD_ARGUMENTS;
}

}  // namespace engine
