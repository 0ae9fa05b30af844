#pragma once

// The live tab: the player runs the mini live the game model offers, with one of the live
// points that recover one an hour, and sees how it went. One layer holds three pages: the
// selection page (the live, its success rate and the start button, or without a point the
// countdown to the next one and the offer of a rewarded video), the short running sequence and
// the result page. The main scene creates the layer on entering the tab and drops it on leaving,
// so every visit starts on the selection page.
//
// The live is run and saved the moment the start button is pressed; the pages after it only
// show an outcome already stored. The footer stays off from the press until the selection page
// is back, or until the screen that follows takes over.

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "game/GameEnums.h"
#include "scenes/BaseLayer.h"

class LiveLayer : public BaseLayer {
  public:
    enum PageState : int {
        PAGE_SELECTION = 0,
        PAGE_RUNNING = 1,
        PAGE_RESULT = 2,
    };

    // From the press to the result page; from the result page to the amounts and the back button.
    static constexpr float RUN_SECONDS = 2.5f;
    static constexpr float AMOUNTS_DELAY = 2.5f;
    // The fade out of the screen when the result page leads to another screen.
    static constexpr float LEAVE_SECONDS = 3.0f;
    // The fade back to the selection page, and the rest before the screen is uncovered.
    static constexpr float RETURN_SECONDS = 1.0f;
    static constexpr float RETURN_REST_SECONDS = 0.5f;

    static engine::RefPtr<LiveLayer> create();

    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    // Drops the touch blocker the layer may still hold.
    void finLayer() override;
    // Redraws the selection page from the game state.
    void drawRefresh() override;
    // Becoming visible starts the month's music when none plays.
    void setVisible(bool visible) override;
    // Drives the countdown.
    void update(float dt) override;

    // The footer and the layer's own touches together.
    void setEnableAll(bool enable);
    bool isResultScreenNow() const { return pageState == PAGE_RESULT; }
    // Leaves the result page: back to the selection page, or out to the month's story event,
    // the live eye-catch or the clear screen.
    void gotoNextPage();
    // "残りミニライブ回数  0/3", a line break and "回復まであと MM:SS".
    std::string getNoPointDescriptionText() const;

    void goButtonCallback(engine::MenuItem* sender);
    void backButtonCallback(engine::MenuItem* sender);
    void adMovieButtonCallback(engine::MenuItem* sender);
    // The host reported the video as watched: one live point back.
    void movieWatchedCallback();
    // love in tenths.
    void showResultEffects(LiveResult result, int love, int money);

    PageState getPageState() const { return pageState; }
    LiveType getLiveType() const { return liveType; }
    LiveResult getLiveResult() const { return liveResult; }
    bool hasLeveledUp() const { return levelUpFlag; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Sprite* getResultTextSprite() const { return resultTextSprite; }
    engine::Label* getFailureReasonLabel() const { return failureReasonLabel; }
    engine::Sprite* getIllustSprite() const { return illustSprite; }
    engine::Label* getCatchCopyLabel() const { return catchCopyLabel; }
    engine::Label* getSuccessRateLabel() const { return successRateLabel; }
    engine::Menu* getGoMenu() const { return goMenu; }
    engine::Menu* getAdMovieMenu() const { return adMovieMenu; }
    engine::Label* getAdMovieCaption() const { return adMovieCaption; }
    engine::Label* getLivePointLabel() const { return livePointLabel; }
    engine::Sprite* getRewardPlate() const { return rewardPlate; }
    engine::Sprite* getLoveIcon() const { return loveIcon; }
    engine::Label* getLoveAmountLabel() const { return loveAmountLabel; }
    engine::Sprite* getMoneyIcon() const { return moneyIcon; }
    engine::Label* getMoneyAmountLabel() const { return moneyAmountLabel; }
    engine::Menu* getBackMenu() const { return backMenu; }

  private:
    void buildNodes();
    void drawLivePage(LiveType type);
    void drawNoPointPage();
    bool canOfferMovie() const;
    void updateViews();
    void showResultPicture(LiveResult result);
    void showAmounts(int love, int money);
    void returnToSelectionPage();
    void leaveScreen(bool storyDue);

    PageState pageState = PAGE_SELECTION;
    LiveType liveType = LIVE_GYMNASIUM;
    LiveResult liveResult = LIVE_RESULT_FAILURE;
    double rateBeforeRun = 0.0;
    bool levelUpFlag = false;
    float elapsedTime = 0.0f;
    float lastCountdownRefresh = 0.0f;
    long lastMovieTime = 0;

    engine::Label* titleLabel = nullptr;
    engine::Sprite* resultTextSprite = nullptr;
    engine::Label* failureReasonLabel = nullptr;
    engine::Sprite* illustSprite = nullptr;
    engine::Label* catchCopyLabel = nullptr;
    engine::Label* successRateLabel = nullptr;
    engine::Menu* goMenu = nullptr;
    engine::Menu* adMovieMenu = nullptr;
    engine::Label* adMovieCaption = nullptr;
    engine::Label* livePointLabel = nullptr;
    engine::Sprite* rewardPlate = nullptr;
    engine::Sprite* loveIcon = nullptr;
    engine::Label* loveAmountLabel = nullptr;
    engine::Sprite* moneyIcon = nullptr;
    engine::Label* moneyAmountLabel = nullptr;
    engine::Menu* backMenu = nullptr;
};
