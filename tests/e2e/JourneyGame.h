#pragma once

// A player's journey through the running game: only touches on the screen, on a game clock that
// follows the frames (so a school year plays in seconds), with the helpers a journey repeats:
// reading stories, answering tutorial pages, naming the unit, tapping fans as they come,
// leaving the month's screens, and checking the saved game against the game played.

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/E2eGame.h"
#include "ui/catalogue/TabType.h"
#include "ui/catalogue/TutorialType.h"

class JourneyGame : public E2eGame {
  protected:
    // Long enough to read any episode to its end.
    static constexpr float READING_LIMIT_SECONDS = 600.0f;
    // Long enough for any screen between months to pass.
    static constexpr float SCREEN_LIMIT_SECONDS = 15.0f;

    void SetUp() override;

    RoomLayer* room() const;
    bool isOnTab(TabType tab) const;
    // The tutorial page on screen with its buttons shown; none otherwise.
    static const engine::Node* tutorialPageOnScreen();
    static bool showsTutorialPage(TutorialType type);
    // With screenshots kept, the page on screen goes into "page_TYPE.png".
    void keepPageScreenshot() const;

    // Waits for the page of `type`, keeps a screenshot of it and presses its button (Next or
    // Close; "tutorialYesButton" or "tutorialNoButton" on a question).
    void answerTutorialPage(TutorialType type, const std::string& button = "tutorialNextButton");
    void readTutorialRun(const std::vector<TutorialType>& run);
    // Reads the story on screen until the tab comes up.
    void readStoryTo(TabType tab);
    // The unit-naming screen: a random name, OK, and "はい" in the alert; the room after it.
    void nameUnit();
    // A tap on the footer button of the tab, and the change let through.
    void tapFooter(TabType tab);

    // One tap on a fan wandering the corridor when the room takes taps; false when there is none.
    bool tapCorridorFan();
    // Plays the room as a player who taps every fan as it comes and reads the month's story event
    // when it starts, until done() holds; false when it still does not after `limit` seconds of
    // play.
    bool playRoomUntil(const std::function<bool()>& done, float limit);
    // Plays the whole game as a player does, until done() holds (checked between steps); false
    // when it still does not after `limit` seconds of play. In the room it taps fans, buys the
    // next fan kind as soon as it is affordable and runs a mini-live on every free live point
    // once the live tab is open; it reads every story, answers every page with its button, goes
    // through the clear screens, skips the concerts and answers every alert with its first
    // button (OK, or the refusal of an offer). A question page (the restart) stops it.
    bool playUntil(const std::function<bool()>& done, float limit);
    // On the power-up screen: the fan page, the row of the kind (scrolled to), OK and OK; then
    // the room again.
    void buyFanKind(int kind);
    // On the live tab: the start button, then the result with its back button (or, after a
    // failure, the alert that comes first).
    void runMiniLive();
    // From the level-up to the next month's room: the clear screen (with `page` answered when
    // it comes), the rank popup, the eye-catch and the new month's episode.
    void closeMonthToRoom(TutorialType page = TUTORIAL_OPENING_STORY);

    // The player leaves the game and comes back: what the store on disk held meanwhile matches
    // the game as played.
    void expectSavedAsPlayed();

    MainScene* main = nullptr;
};
