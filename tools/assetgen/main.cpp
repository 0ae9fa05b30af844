// pomerune-assetgen OUTDIR [--file-names] [--sheet FILE]: writes the placeholder asset folder,
// and on request a contact sheet of sample pictures or one of screenshots.

#include <cstdio>
#include <string>

#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/ContactSheet.h"

namespace {

// Returns the exit code as well, so that main can end with this call. The 2 tells a wrong command
// line from the 1 of a run that failed.
int usage() {
    std::fprintf(stderr,
                 "usage: pomerune-assetgen OUTDIR [--file-names] [--sheet FILE]\n"
                 "       pomerune-assetgen --sheet FILE\n"
                 "       pomerune-assetgen --join FILE SCREENSHOT...\n"
                 "Writes every picture, sprite sheet, font and sound of the game into OUTDIR;\n"
                 "--file-names also writes each picture's file name on it (a developers' aid);\n"
                 "--sheet also writes a contact sheet of sample pictures as a PNG;\n"
                 "--join writes the screenshots side by side, each captioned, as one PNG.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outputDirectory;
    std::string sheetFile;
    bool withFileNames = false;
    // Handled ahead of the option loop, which accepts just one plain argument and would reject a
    // list of screenshots. Four arguments are the program, --join, FILE and one screenshot; with
    // fewer, the loop meets --join as an unknown option and prints the usage.
    if (argc >= 4 && std::string(argv[1]) == "--join") {
        std::string error;
        // The braces build the list from a pointer range: with argc at 5 it holds argv[3] and
        // argv[4].
        if (!assetgen::ContactSheet::join(argv[2], {argv + 3, argv + argc}, error)) {
            std::fprintf(stderr, "pomerune-assetgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("pomerune-assetgen: %d screenshots -> %s\n", argc - 3, argv[2]);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--file-names") {
            withFileNames = true;
        } else if (argument == "--sheet" && i + 1 < argc) {
            // Takes the next argument whatever it looks like and steps past it. A --sheet in last
            // place has none and ends in the usage text.
            sheetFile = argv[++i];
        } else if (!argument.starts_with("-") && outputDirectory.empty()) {
            outputDirectory = argument;
        } else {
            // Reached by unknown options and by a second plain argument once the directory is set.
            return usage();
        }
    }
    // Either one is enough: --sheet FILE alone skips the generator.
    if (outputDirectory.empty() && sheetFile.empty()) {
        return usage();
    }
    if (!outputDirectory.empty()) {
        assetgen::AssetGenerator generator(outputDirectory, 0, withFileNames);
        // A failed run prints its collected errors and returns here, before a requested contact
        // sheet is written.
        if (!generator.run()) {
            for (const std::string& error : generator.errors()) {
                std::fprintf(stderr, "pomerune-assetgen: %s\n", error.c_str());
            }
            return 1;
        }
        const auto& summary = generator.summary();
        std::printf(
            "pomerune-assetgen: %zu pictures, %zu sprite sheets (%zu frames), %zu fonts, "
            "%zu sounds in %.1f s -> %s\n",
            summary.pictures, summary.sheets, summary.frames, summary.fonts, summary.sounds,
            summary.seconds, outputDirectory.c_str());
    }
    if (!sheetFile.empty()) {
        std::string error;
        if (!assetgen::ContactSheet::write(sheetFile, error)) {
            std::fprintf(stderr, "pomerune-assetgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("pomerune-assetgen: contact sheet -> %s\n", sheetFile.c_str());
    }
    return 0;
}
