#pragma once

// The game a player plays: its state with every rule that changes it (GameManager) and the store
// it is kept in (SaveManager). The application owns one and hands it down to the screens.
//
// Each player action is one operation here: it makes every change the action makes and then
// commits once, in one store transaction, with nothing after the commit. A program closed at any
// instant therefore comes back with the state before an action or the state after it. Screens
// ask for actions and show their results; they never save.

#include "game/GameManager.h"
#include "game/SaveManager.h"
#include "game/ShopChains.h"

class Game {
  public:
    // A new game on a store in memory, until a store on disk is opened.
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameManager& state() { return model; }
    const GameManager& state() const { return model; }
    SaveManager& store() { return saves; }

    // What a tap on a fan in the corridor did.
    struct FanTap {
        // The love it gave reaches the month's need.
        bool levelUp = false;
        // It was the first tap ever on a rare kind: the album has news.
        bool firstOfRareKind = false;
    };
    // A fan of the kind taken from the corridor into the waiting line, its love and its tap
    // counted.
    FanTap tapFan(int kind);

    // A purchase on the power-up screen: the price, the bought state, and for a new fan kind its
    // seat in the waiting line and the album's news. False, changing nothing, when the item cannot
    // be bought now.
    bool buyItem(ShopChain chain, int item);

    // The live on offer, run with one live point.
    struct LiveRun {
        LiveResult result = LIVE_RESULT_FAILURE;
        bool levelUp = false;
        int love = 0;
        int money = 0;
    };
    LiveRun runLive();

    // A rewarded video watched in the room: the money it offered, or a fever kept for the room.
    void rewardRoomVideo(bool fever, int money);
    // A rewarded video watched on the live screen at `now`: one live point back.
    void rewardLiveVideo(long now);

    // The month closed on the clear screen: its fame and money, the next month; a new record
    // jacket puts news in the album.
    struct MonthClose {
        // False, nothing changed, in the last month.
        bool closed = false;
        bool nicknameUp = false;
        bool jacketUp = false;
    };
    MonthClose closeMonth();
    // The month's concert in the room has ended: the clear screen is next.
    void endConcert();

    // An episode read to its end: marked seen, with the first-run step it ends (-1 for none);
    // one that ends the year lets the restart be offered again, and an event seen for the first
    // time puts news in the album. In a month's close, the live story leads to the concert and
    // the new month's first episode ends the close. Whether it had been seen before.
    bool seeStory(int episode, int tutorialEnded, bool endsTheYear, bool isEvent);

    // The unit's name confirmed on the naming screen. The first time, it ends that first-run step
    // and the first-run corridor starts empty and still.
    void nameUnit(int firstRunStep);

    // A new school year after the year's end.
    void restart();

    // A first-run page the player has closed; `endedRun`, when not -1, is the first page of the
    // run it was the last page of.
    void closeTutorialPage(int page, int endedRun);

    // The application going to the background: everything as it stands is kept.
    void enterBackground();

  private:
    // Writes the whole state in one store transaction: the end of every action.
    void commit();

    GameManager model;
    SaveManager saves;
};
