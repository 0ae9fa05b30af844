// pomerune-assetgen OUTDIR [--file-names] [--sheet FILE]: writes the placeholder asset folder,
// and on request a contact sheet of sample pictures or one of screenshots (see --help).

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/ContactSheet.h"

namespace {

// Put in front of the messages below, so their source is clear when the tool runs inside a longer
// build.
constexpr const char* PROGRAM = "pomerune-assetgen";

// Printed by --help and also handed to every refusal of wrong arguments. It is written by hand, so
// an option added to the loop in main has to be added here too.
std::string usage() {
    return "usage: pomerune-assetgen OUTDIR [--file-names] [--sheet FILE]\n"
           "       pomerune-assetgen --sheet FILE\n"
           "       pomerune-assetgen --join FILE SCREENSHOT...\n"
           "Writes every picture, sprite sheet, font and sound of the game into OUTDIR;\n"
           "  --file-names   also write each picture's file name on it (a developers' aid)\n"
           "  --sheet FILE   also write a contact sheet of sample pictures as a PNG\n"
           "  --join FILE    write the screenshots side by side, each captioned, as one PNG\n"
           "  --version      print the version\n"
           "  --help         show this text\n"
           "A value may also follow its option after '=' (--sheet=sheet.png).\n";
}

// For work that failed, as opposed to wrong arguments, which go through CommandLine::refuse with
// the usage text. It returns the exit code so that a caller can report and leave in one statement.
int fail(const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
    return 1;
}

int join(const std::string& sheet, const std::vector<std::filesystem::path>& screenshots) {
    std::string error;
    if (!assetgen::ContactSheet::join(sheet, screenshots, error)) {
        return fail(error);
    }
    std::printf("%s: %zu screenshots -> %s\n", PROGRAM, screenshots.size(), sheet.c_str());
    return 0;
}

}  // namespace

// Reads the whole command line before writing anything, so a mistake in a later argument leaves no
// half-made folder. --help, --version and --join end the run as soon as they are reached.
int main(int argc, char** argv) {
    // The program's own name isn't among these, as --join is expected at index 0. The loop knows
    // only an option and its value as two entries, so the form with '=' has to be split by the
    // time it gets here.
    const std::vector<std::string> args = engine::CommandLine::arguments(argc, argv);
    std::string outputDirectory;
    std::string sheetFile;
    bool withFileNames = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << usage();
            return 0;
        }
        if (argument == "--version") {
            std::cout << engine::CommandLine::versionLine(PROGRAM) << "\n";
            return 0;
        }
        if (argument == "--join") {
            // Must come first and needs three entries at least: the option, the sheet and one
            // screenshot. Everything from the third entry on is taken as a screenshot, even if it
            // looks like an option.
            if (i != 0 || args.size() < 3) {
                return engine::CommandLine::refuse(
                    std::cerr, PROGRAM, "--join needs a file and at least one screenshot", usage());
            }
            return join(args[1], {args.begin() + 2, args.end()});
        }
        if (argument == "--file-names") {
            withFileNames = true;
        } else if (argument == "--sheet") {
            if (i + 1 >= args.size()) {
                return engine::CommandLine::refuse(std::cerr, PROGRAM, "--sheet needs a file name",
                                                   usage());
            }
            // Takes the next entry whatever it looks like and steps over it, so that it isn't read
            // again as the output folder. If the option is repeated, the last file counts.
            sheetFile = args[++i];
        } else if (argument.starts_with("-")) {
            // Comes after the known options, so only unknown ones get here. A folder whose name
            // begins with a dash can be given as ./-name.
            return engine::CommandLine::refuse(std::cerr, PROGRAM, "unknown option: " + argument,
                                               usage());
        } else if (outputDirectory.empty()) {
            outputDirectory = argument;
        } else {
            return engine::CommandLine::refuse(
                std::cerr, PROGRAM, "one output folder only, not also " + argument, usage());
        }
    }
    // Either a folder or a sheet is enough; --file-names alone is refused.
    if (outputDirectory.empty() && sheetFile.empty()) {
        return engine::CommandLine::refuse(std::cerr, PROGRAM, "no output folder given", usage());
    }
    if (!outputDirectory.empty()) {
        assetgen::AssetGenerator generator(outputDirectory, 0, withFileNames);
        if (!generator.run()) {
            // Prints all the errors the generator collected, not just the first. Returning here
            // also means that no contact sheet is written after a failed run.
            for (const std::string& error : generator.errors()) {
                std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
            }
            return 1;
        }
        const auto& summary = generator.summary();
        std::printf(
            "%s: %zu pictures, %zu sprite sheets (%zu frames), %zu fonts, %zu sounds in %.1f s "
            "-> %s\n",
            PROGRAM, summary.pictures, summary.sheets, summary.frames, summary.fonts,
            summary.sounds, summary.seconds, outputDirectory.c_str());
    }
    // Independent of the folder: with --sheet alone the block above is skipped and only the sheet
    // is written.
    if (!sheetFile.empty()) {
        std::string error;
        if (!assetgen::ContactSheet::write(sheetFile, error)) {
            return fail(error);
        }
        std::printf("%s: contact sheet -> %s\n", PROGRAM, sheetFile.c_str());
    }
    return 0;
}
