#pragma once

// The built-in demo (pomerune --demo, and what the program plays when there is no display): a
// short run of the game headless, in a fresh temporary folder of its own, that writes a handful
// of screenshots and a contact sheet of them side by side. The player's own data directory is
// never touched.
//
//   title.png      the title screen
//   opening.png    the opening's first lines, read by tapping the text window
//   room.png       April's room, fans in the corridor tapped in
//   level_up.png   the last tap completes the month's love: the level-up
//   next.png       what the game shows after the month
//   contact_sheet.png  the five side by side, captioned

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class Demo {
  public:
    struct Result {
        // 0 when every picture was written; 1 otherwise (the reason in `error`).
        int status = 0;
        std::filesystem::path folder;
        std::vector<std::filesystem::path> screenshots;
        std::filesystem::path contactSheet;
        std::string error;
    };

    // Plays the demo with the placeholder assets found from `programPath` (argv[0]) and extra
    // asset folders first.
    static Result run(const std::string& programPath, const std::vector<std::string>& assetDirs);
    // Runs it and says where the pictures are (or why not) in one line each; the exit status.
    static int runAndReport(const std::string& programPath,
                            const std::vector<std::string>& assetDirs, std::ostream& out,
                            std::ostream& errors);
};
