#pragma once

// The room: the main play screen and the content layer of the room tab. Fans wander in the
// corridor at the bottom; a tap sends one through the door in the wall to pose before the three
// idols on the stage and take one of the seats between them. Around that the room shows the
// status header, the love popup, the idols' balloons, the level-up and story-event transitions,
// the advertising offer and fever. The main scene builds it once and only hides it afterwards.

#include <array>
#include <string>

#include "characters/CharacterStage.h"
#include "engine/core/Color.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "game/GameEnums.h"
#include "scenes/BaseLayer.h"
#include "scenes/RoomLive.h"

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
    // Saving, suspended by the transitions out of the room, is allowed again.
    void normalModeStart();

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
    bool isInLive() const { return inLive; }
    bool isFevering() const override { return fevering; }

    // --- Status header ---
    void drawRefreshStatus();
    void drawRefreshMonth();
    void drawRefreshNickname();
    void drawRefreshMoney();
    void drawRefreshLove();
    void drawRefreshLoveBonus();
    // love in tenths.
    void showExpPopup(int love);

    // --- Balloons ---
    void showBalloon(const std::string& text);
    void hideBalloon();
    void updateBalloon(float dt);
    // A balloon is tried once per interval (seconds) and shows with the chance; both grow with
    // the month.
    static float getBalloonInterval(int month);
    static double getBalloonChance(int month);

    // --- Story event, level-up, buttons ---
    bool checkStoryEventEffect() const;
    void eventButtonCallback(engine::MenuItem* sender);
    void levelUpEffect();
    void helpButtonCallback(engine::MenuItem* sender);
    void profileButtonCallback(engine::MenuItem* sender);

    // --- Advertising offer ---
    void updateOtaku(float dt);
    void appearAdChara();
    void disappearAdChara();
    bool isAppearingAdChara() const;
    void decideInsentive();
    // A draw of 0 to 100 at or above this offers fever rather than money; it falls as the player
    // gets on (months plus 12 per finished year).
    static int getInsentiveFeverThreshold(int month, int unitGeneration);
    engine::Sprite* openAdWindow(bool isFever, int amount);
    void closeAdWindow(engine::Sprite* window);
    void adButtonCallback(engine::MenuItem* sender);
    void adCharaTapCallback(OtakuCharacter* otaku);
    void adYesButtonCallback(engine::MenuItem* sender);
    void adNoButtonCallback(engine::MenuItem* sender);

    // --- Fever ---
    void feverEffectStart();
    void feverEffectEnd();
    void feverEffectTerminated();
    // CURRENT_LIVE reads the current live number.
    engine::Color3B getFeverDarkColor(int liveNumber) const override;
    void setRandomFeverStartable();
    void unsetRandomFeverStartable();
    void himeTapCallback(HimeCharacter* hime) override;
    void makeWhiteFlash();
    // At a fan's pose end: arms a random fever when its conditions and its chance hold.
    void tryRandomFever();
    // On entering the room: takes the finished-story scene value and, when it was above 0,
    // offers a share of the room's picture for a fever.
    void offerShareForFever();

    // --- In-room live ---
    // Turns the room into the stage of live `liveNumber` (0 to 6); the live runs in its own part.
    void liveEffectStart(int liveNumber);
    RoomLive& getLive() { return live; }
    void spotlightBackEffect(engine::Node* parent);
    void spotlightFrontEffect(engine::Node* parent);

    // --- For the other screens, the characters and tests ---
    float getClock() const { return clock; }
    engine::Node* getFanContainer() const { return fanContainer; }
    HimeCharacter* getIdol(int index) const { return idols.at(index); }
    bool isSeatTaken(int seat) const { return seatTaken.at(seat); }
    int getLastSeat() const { return lastSeat; }
    bool isBusy() const { return busy; }
    bool isFeverStartable() const { return feverStartable; }
    bool isAdButtonMode() const { return adButtonMode; }
    bool isAdOfferFever() const { return adOfferIsFever; }
    int getAdOfferAmount() const { return adOfferAmount; }
    engine::Sprite* getBgSprite() const { return bgSprite; }
    engine::Sprite* getWallSprite() const { return wallSprite; }
    engine::Sprite* getDoorSprite() const { return doorSprite; }
    engine::Sprite* getStatusSprite() const { return statusSprite; }
    engine::Label* getMonthLabel() const { return monthLabel; }
    engine::Label* getNicknameLabel() const { return nicknameLabel; }
    engine::Label* getMoneyLabel() const { return moneyLabel; }
    engine::Label* getLoveLabel() const { return loveLabel; }
    engine::Label* getLoveBonusLabel() const { return loveBonusLabel; }
    engine::Sprite* getGaugeFill() const { return gaugeFill; }
    engine::Menu* getHelpMenu() const { return helpMenu; }
    engine::Menu* getProfileMenu() const { return profileMenu; }
    engine::Node* getPopupNode() const { return popupNode; }
    engine::Node* getBalloonRoot() const { return balloonRoot; }
    engine::Label* getBalloonLabel() const { return balloonLabel; }
    int getBalloonIdol() const { return balloonIdol; }
    engine::Menu* getAdMenu() const { return adMenu; }
    OtakuCharacter* getAdChara() const { return adChara; }
    engine::Sprite* getAdWindow() const { return adWindow; }
    engine::LayerColor* getDimLayer() const { return dimLayer; }
    engine::LayerColor* getFlashLayer() const { return flashLayer; }
    engine::Sprite* getAuraSprite() const { return auraSprite; }

  private:
    // The concert keeps its state in the room's live fields below.
    friend class RoomLive;

    void initStatus();
    void initBalloon();
    void initAd();
    void initFlashAndDim();
    void setEnableStatusButtons(bool enable);
    void endBusy();
    void removeSprite(engine::Sprite*& sprite);
    void jumpAdButton();
    void playRoomBgmIfSilent();
    void placeBalloon();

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
    bool levelUpFlag = false;

    // Live.
    bool inLive = false;
    int currentLiveNumber = 0;
    bool liveSongRunning = false;
    bool liveEnded = false;
    RoomLive live{*this};

    // Fever.
    bool fevering = false;
    bool feverStartable = false;
    engine::Sprite* auraSprite = nullptr;
    engine::LayerColor* flashLayer = nullptr;

    // Status header.
    engine::Sprite* statusSprite = nullptr;
    engine::Label* nicknameLabel = nullptr;
    engine::Label* moneyLabel = nullptr;
    engine::Label* loveLabel = nullptr;
    engine::Label* loveBonusLabel = nullptr;
    engine::Label* monthLabel = nullptr;
    engine::Sprite* gaugeFill = nullptr;
    engine::Menu* helpMenu = nullptr;
    engine::Menu* profileMenu = nullptr;
    engine::Node* popupNode = nullptr;

    // Balloon.
    engine::Node* balloonRoot = nullptr;
    engine::Node* balloonBody = nullptr;
    engine::Sprite* balloonCenterPart = nullptr;
    engine::Sprite* balloonLeftPart = nullptr;
    engine::Sprite* balloonRightPart = nullptr;
    engine::Sprite* balloonBottomPart = nullptr;
    engine::Label* balloonLabel = nullptr;
    int balloonIdol = 0;
    float lastBalloonTime = 0.0f;

    // Advertising offer.
    engine::LayerColor* dimLayer = nullptr;
    bool adButtonMode = true;
    engine::Menu* adMenu = nullptr;
    engine::MenuItem* adButton = nullptr;
    OtakuCharacter* adChara = nullptr;
    bool adCharaLeaving = false;
    engine::Sprite* adWindow = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> adWindowListener;
    bool adOfferIsFever = true;
    int adOfferAmount = 0;
    float lastAdTime = -60.0f;
};
