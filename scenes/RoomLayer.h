#pragma once

// The room: the main play screen and the content layer of the room tab. Fans wander in the
// corridor at the bottom; a tap sends one through the door in the wall to pose before the three
// idols on the stage and take one of the seats between them. Around that the room shows the
// status header with the love popup, the idols' balloons, the advertising offer and fever (parts
// the room owns, each in files of its own), and the level-up and story-event transitions. The
// main scene builds it once and only hides it afterwards.

#include <array>

#include "characters/CharacterStage.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "game/GameEnums.h"
#include "scenes/BaseLayer.h"
#include "scenes/RoomAdOffer.h"
#include "scenes/RoomBalloon.h"
#include "scenes/RoomFever.h"
#include "scenes/RoomLive.h"
#include "scenes/RoomStatusHeader.h"

class HimeCharacter;
class OtakuCharacter;

class RoomLayer : public BaseLayer, public CharacterStage {
  public:
    enum StandPos : int {
        Center = 0,
        Left = 1,
        Right = 2,
    };

    // Tags of the children of the fan container.
    static constexpr int TAG_IDOL = 1;
    static constexpr int TAG_CORRIDOR_FAN = 2;  // corridor fans and the advertising character
    static constexpr int TAG_ROOM_FAN = 3;      // seated fans and fans walking in
    // The fever's sequence runs on the room under this tag.
    static constexpr int ACTION_TAG_FEVER = 5;

    static constexpr int SEAT_COUNT = 96;
    static constexpr int IDOL_COUNT = 3;
    static constexpr int AD_OTAKU_TYPE = 99;

    // Room layer coordinates, y upwards; the room is 640 wide.
    static constexpr engine::Rect CORRIDOR_RECT{40.0f, 0.0f, 560.0f, 80.0f};
    static constexpr engine::Rect SEAT_RECT{40.0f, 200.0f, 560.0f, 140.0f};
    static constexpr engine::Vec2 DOOR_POS{320.0f, 110.0f};
    static constexpr engine::Vec2 ENTRANCE_POS{320.0f, 160.0f};
    // The wall and the door are drawn at the depth of this point.
    static constexpr engine::Vec2 WALL_DEPTH_POS{640.0f, 110.0f};
    static constexpr float ROOM_WIDTH = 640.0f;

    static engine::RefPtr<RoomLayer> create();

    // --- Layer life (the main scene calls these) ---
    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    void drawRefresh() override;
    void setVisible(bool visible) override;
    void update(float dt) override;
    // Entering the room tab: the month's look, the header and the fans rebuilt from the model.
    void setDrawWithLv(int month);

    // --- Frame ---
    void firstUpdate();
    void updateGame(float dt);
    void updateZOrder();
    static int calcZOrderOfChara(const engine::Vec2& position);
    // Time to the next whole second of the room clock, so that cheering fans switch together.
    float getSecSinceNextCheerAnimationStart() const override;

    // --- Look and idols ---
    void setBgWithLv(int month);
    static engine::Vec2 getIdolStandPos(StandPos pos);
    HimeCharacter* createHime(IdolType idol, StandPos pos);

    // --- Fans and seats ---
    OtakuCharacter* appearOtaku(int otakuType);
    void createOtakuInCorridor(int otakuType);
    void initOtaku();
    void clearOtaku();
    engine::Vec2 getOtakuSeatPos(int seat) const;
    // A negative seat asks for the lowest free one (or the one after the last given when all
    // are taken).
    engine::Vec2 setOtakuInSeatsRandom(OtakuCharacter* otaku, int seat);

    // --- Called by the fans (the room is their stage) ---
    void otakuTapCallback(OtakuCharacter* otaku) override;
    void openDoor() override;
    void otakuPoseEndCallback(OtakuCharacter* otaku) override;
    void otakuOutCallback(OtakuCharacter* otaku) override;
    bool isOtakuTouchEnabled() const override;

    // --- Queries ---
    bool canOtakuPoseToHime() const;
    int getMonthToShow() const { return monthToShow; }
    bool isInLive() const { return live.isInLive(); }
    bool isFevering() const override { return fever.isFevering(); }

    // --- Story event, level-up, buttons ---
    // The status header redrawn from the game model.
    void drawRefreshStatus();
    bool checkStoryEventEffect() const;
    void eventButtonCallback(engine::MenuItem* sender);
    void levelUpEffect();
    void helpButtonCallback(engine::MenuItem* sender);
    void profileButtonCallback(engine::MenuItem* sender);

    // --- Advertising offer and fever, for the main scene ---
    void adButtonCallback(engine::MenuItem* sender) { adOffer.adButtonCallback(sender); }
    engine::Sprite* getAdWindow() const { return adOffer.getAdWindow(); }
    void feverEffectStart() { fever.feverEffectStart(); }
    // CURRENT_LIVE reads the current live number.
    engine::Color3B getFeverDarkColor(int liveNumber) const override {
        return fever.getFeverDarkColor(liveNumber);
    }
    void himeTapCallback(HimeCharacter* hime) override { fever.himeTapCallback(hime); }

    // --- In-room live ---
    // Turns the room into the stage of live `liveNumber` (0 to 6); the live runs in its own part.
    void liveEffectStart(int liveNumber);
    void spotlightBackEffect(engine::Node* parent);
    void spotlightFrontEffect(engine::Node* parent);

    // --- The parts the room owns ---
    RoomStatusHeader& getStatusHeader() { return statusHeader; }
    RoomBalloon& getBalloon() { return balloon; }
    RoomAdOffer& getAdOffer() { return adOffer; }
    RoomFever& getFever() { return fever; }
    const RoomFever& getFever() const { return fever; }
    RoomLive& getLive() { return live; }

    // --- For the other screens and the characters ---
    float getClock() const { return clock; }
    engine::Node* getFanContainer() const { return fanContainer; }
    HimeCharacter* getIdol(int index) const { return idols.at(index); }
    bool isSeatTaken(int seat) const { return seatTaken.at(seat); }
    int getLastSeat() const { return lastSeat; }
    bool isBusy() const { return busy; }
    // A tapped fan walking in, or the advertising window open: fan taps are blocked meanwhile.
    void setBusy(bool blocked) { busy = blocked; }
    // The first frame's set-up is done (the concert sets the room up itself).
    void setFirstUpdateDone() { firstUpdateDone = true; }
    engine::Sprite* getBgSprite() const { return bgSprite; }
    engine::Sprite* getWallSprite() const { return wallSprite; }
    engine::Sprite* getDoorSprite() const { return doorSprite; }
    // Takes the sprite out of the room, if there is one, and forgets it.
    static void removeSprite(engine::Sprite*& sprite);

  private:
    void endBusy();
    void playRoomBgmIfSilent();
    // During a live the idols speak only while its song plays.
    void updateBalloon();

    // Room clock in seconds, advanced by update; 0 at initLayer.
    float clock = 0.0f;
    bool firstUpdateDone = false;
    int monthToShow = MONTH_APRIL;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* wallSprite = nullptr;
    engine::Sprite* doorSprite = nullptr;
    // Parent of the idols, the fans, the wall, the door and the balloon.
    engine::Node* fanContainer = nullptr;
    std::array<HimeCharacter*, IDOL_COUNT> idols{};
    std::array<bool, SEAT_COUNT> seatTaken{};
    int lastSeat = 0;
    // A tapped fan is walking in, or the advertising window is open: fan taps are blocked.
    bool busy = false;
    // Set by the game model when the last tap raised the love level.
    // The last tap was the first ever on a rare kind: the footer shows the album's news.
    bool firstOfRareKindTapped = false;
    bool levelUpFlag = false;

    RoomStatusHeader statusHeader;
    RoomBalloon balloon;
    RoomAdOffer adOffer{*this};
    RoomFever fever{*this};
    RoomLive live{*this};
};
