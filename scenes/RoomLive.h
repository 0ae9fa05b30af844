#pragma once

// The concert the idols give in their room at the end of certain months: the room turns into a
// stage, the audience fills every seat wearing the goods the player owns, a tap starts the song,
// the idols dance its routine under spotlights, fans shout lines that float up the screen and the
// last two songs show their lyrics. The show settles nothing in the game model; at its end the
// room hands over to the clear screen.
//
// A part of the room: the room owns it, keeps the live's state fields (inLive, the live number,
// song running, ended) and asks it to start the live and to tick it every frame.

#include <array>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"

class RoomLayer;

class RoomLive {
  public:
    static constexpr int LIVE_COUNT = 7;
    // The lyric sprite on the front node, and the action that shows and hides it.
    static constexpr int TAG_LYRIC = 7;
    static constexpr int ACTION_TAG_LYRICS = 6;
    // The seconds from the start tap's fade-out to the song.
    static constexpr float START_FADE_SECONDS = 1.0f;
    // The fade to black after the end screen's tap.
    static constexpr float END_FADE_SECONDS = 2.0f;
    static constexpr int START_TOUCH_PRIORITY = -500;

    struct LyricTime {
        float show;
        float hide;
    };
    static constexpr int LYRIC_COUNT = 24;
    static const std::array<LyricTime, LYRIC_COUNT> LYRIC_SHOW_SEC;

    // One lyric shown during a song: lyric image `lyric` (0-based) from `show` to `hide` seconds.
    struct LyricCue {
        int lyric;
        float show;
        float hide;
    };
    // What a seated fan wears: happi, light stick and uchiwa numbers, 0 for none.
    struct Goods {
        int happi;
        int light;
        int uchiwa;
    };

    explicit RoomLive(RoomLayer& room);

    // The lyrics of the song in the order shown; none for lives without lyrics.
    static std::vector<LyricCue> getLyricCues(int liveNumber);
    // The longest pause between two fan shouts.
    static float getShoutGap(int liveNumber);
    // Draws the goods of a fan of ordinary kind `kind` from the goods bought.
    static Goods drawGoods(int kind, bool happiBought, bool uchiwaBought, bool lightBought);

    // Turns the room into the stage of live `liveNumber` and waits for the tap that starts it.
    void liveEffectStart(int liveNumber);
    void liveEffectStartSong(int liveNumber);
    // Every frame of the room while the live runs: the fan shouts.
    void updateLive(float dt);
    void skipButtonCallback(engine::MenuItem* sender);
    // The end screen, at the song's end or on skip; built once however often it is asked for.
    void liveEffectEnd();
    // Back to the room, and on to the clear screen.
    void liveEffectEnd_inner();

    // The room is the stage of a live, from its start tap's wait to the room coming back.
    bool isInLive() const { return inLive; }
    // The live being given (0 to 6); 0 outside a live.
    int getLiveNumber() const { return currentLive; }
    // Its song is playing and its end screen has not come.
    bool isSongPlaying() const { return songRunning && !ended; }

    engine::Node* getLiveBackNode() const { return liveBackNode; }
    engine::Node* getLiveFrontNode() const { return liveFrontNode; }
    engine::Menu* getSkipMenu() const { return skipMenu; }
    engine::Sprite* getTitleSprite() const { return titleSprite; }
    engine::Sprite* getTapTextSprite() const { return tapTextSprite; }
    engine::Sprite* getFinishTextSprite() const { return finishTextSprite; }
    engine::Sprite* getLyricSprite() const;
    float getShoutTimer() const { return shoutTimer; }

  private:
    void placeIdols();
    void dressAudience();
    void decorateStage(int liveNumber);
    void hideRoomParts();
    void addStartListener(int liveNumber);
    void startFromTap(int liveNumber);
    void startDancing(int liveNumber);
    void runLyrics(int liveNumber);
    void shout();
    void addEndListener();
    void leaveEndScreen();
    void removeStageNodes();

    RoomLayer& room;
    bool inLive = false;
    int currentLive = 0;
    bool songRunning = false;
    bool ended = false;
    float shoutTimer = 0.0f;
    // Stage decorations and spotlights, behind the fans.
    engine::Node* liveBackNode = nullptr;
    // Skip button, lyric and shouts, in front of the fans.
    engine::Node* liveFrontNode = nullptr;
    engine::Menu* skipMenu = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* tapTextSprite = nullptr;
    engine::Sprite* finishTextSprite = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> startListener;
    engine::RefPtr<engine::EventListenerTouchOneByOne> endListener;
};
