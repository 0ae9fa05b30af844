// The live screen's creation, its selection page and the countdown to the next live point.

#include "scenes/LiveLayer.h"

#include <algorithm>

#include "game/Clock.h"
#include "game/GameManager.h"
#include "game/NumberFormat.h"
#include "platform/Native.h"
#include "scenes/LiveLayerLayout.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

using namespace live_layout;

namespace {

constexpr char NO_POINT_ILLUST[] = "live_image_none.png";
constexpr char MOVIE_INTERVAL_KEY[] = "amr";
// Passed as the default for the key above; one hour, in the seconds that canOfferMovie adds to the
// last viewing time.
constexpr int DEFAULT_MOVIE_INTERVAL_SECONDS = 3600;
constexpr float COUNTDOWN_REFRESH_SECONDS = 1.0f;

// Builds the count line, such as "0/3" after the caption when no point is left and the maximum is
// 3.
std::string livePointText(int points) {
    return std::string("残り") + TEXT_LIVE_POINT + "  " + std::to_string(points) + "/" +
           std::to_string(GameManager::MAX_LIVE_POINT);
}

}  // namespace

// The node pointers are still null here; initLayer has to run before the layer is drawn or
// updated.
engine::RefPtr<LiveLayer> LiveLayer::create() {
    return engine::makeRef<LiveLayer>();
}

bool LiveLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    // The rectangle is handed to the base alone, and buildNodes reads the content size later, so
    // this call has to come first.
    BaseLayer::initLayer(scene, layerRect);
    pageState = PAGE_SELECTION;
    GameManager* const game = getGameState();
    // A live already on offer is kept, so leaving the tab and coming back does not draw a new one.
    if (!game->lives().isLiveOccuring()) {
        game->occurLive();
    }
    buildNodes();
    levelUpFlag = false;
    elapsedTime = 0.0f;
    lastCountdownRefresh = 0.0f;
    // canOfferMovie measures the waiting time from this copy, not from the game state.
    lastMovieTime = game->lives().getLastLiveAdMoviePlayedTime();
    // Must follow buildNodes, because the draw methods write straight into the nodes without
    // checking them for null.
    drawRefresh();
    return true;
}

// Creates the nodes of the selection and result pages once; changing page later means changing
// text, texture, position and visibility. Labels filled in later start empty, and sprites without
// a picture yet start with the placeholder image.
void LiveLayer::buildNodes() {
    const float mid = getContentSize().width * 0.5f;
    titleLabel = createTTFLabel(this, BOLD_FONT, "", 48, engine::TextHAlignment::CENTER, 2, MIDDLE,
                                TITLE_POS);
    titleLabel->setColor(PINK);
    resultTextSprite = createSprite(this, getResourceNoImageName(), 1, MIDDLE, RESULT_TEXT_POS);
    failureReasonLabel = createTTFLabel(this, BOLD_FONT, "", 32, engine::TextHAlignment::CENTER, 2,
                                        MIDDLE, FAILURE_REASON_POS);
    failureReasonLabel->setColor(FAILURE_PINK);
    illustSprite = createSprite(this, getResourceNoImageName(), 1, MIDDLE, ILLUST_POS);
    catchCopyLabel =
        createTTFLabel(this, REGULAR_FONT, "ミニライブを開催して 一気に人気をゲット！！", 28,
                       engine::TextHAlignment::CENTER, 2, MIDDLE, CATCH_COPY_POS);
    catchCopyLabel->setColor(PINK);
    // A child of the illustration, so its position is relative to that sprite and it moves and
    // hides with it.
    successRateLabel = createTTFLabel(illustSprite, REGULAR_FONT, "％", 36,
                                      engine::TextHAlignment::CENTER, 2, MIDDLE, SUCCESS_RATE_POS);
    successRateLabel->setColor(DARK_GREY);
    goMenu = createOneMenu(this, "live_tour_button.png",
                           [this](engine::MenuItem* item) { goButtonCallback(item); }, 3, MIDDLE,
                           {mid, GO_BUTTON_Y});
    adMovieMenu = createOneMenu(this, "live_ad_recover_button.png",
                                [this](engine::MenuItem* item) { adMovieButtonCallback(item); }, 3,
                                MIDDLE, {mid, MOVIE_BUTTON_Y});
    adMovieCaption =
        createTTFLabel(this, REGULAR_FONT, "ミニライブ回数が1回ぶん回復します", 22,
                       engine::TextHAlignment::CENTER, 2, MIDDLE, {mid, MOVIE_CAPTION_Y});
    adMovieCaption->setColor(DARK_GREY);
    livePointLabel = createTTFLabel(this, REGULAR_FONT, "", 36, engine::TextHAlignment::CENTER, 2,
                                    MIDDLE, {mid, LIVE_POINT_Y});
    livePointLabel->setColor(PINK);

    rewardPlate = createSprite(this, "clear_plate.png", 1, MIDDLE, REWARD_PLATE_POS);
    rewardPlate->setScale(REWARD_PLATE_SCALE);
    // The plate, icons and back button start hidden. drawLivePage and drawNoPointPage do not touch
    // them, so whatever shows them must hide them again before the selection page returns.
    rewardPlate->setVisible(false);
    loveIcon = createSprite(this, "live_love.png", 2, MIDDLE, LOVE_ICON_POS);
    loveIcon->setVisible(false);
    // Anchored and aligned left, so a longer amount grows to the right, away from its icon.
    loveAmountLabel = createTTFLabel(this, BOLD_FONT, "", 38, engine::TextHAlignment::LEFT, 2,
                                     MIDDLE_LEFT, LOVE_AMOUNT_POS);
    loveAmountLabel->setColor(ORANGE);
    moneyIcon = createSprite(this, "clear_money.png", 2, MIDDLE, MONEY_ICON_POS);
    moneyIcon->setVisible(false);
    moneyAmountLabel = createTTFLabel(this, BOLD_FONT, "", 38, engine::TextHAlignment::LEFT, 2,
                                      MIDDLE_LEFT, MONEY_AMOUNT_POS);
    moneyAmountLabel->setColor(ORANGE);
    backMenu = createOneMenu(
        this, "live_back_button.png", [this](engine::MenuItem* item) { backButtonCallback(item); },
        3, MIDDLE, BACK_BUTTON_POS);
    backMenu->setVisible(false);
}

void LiveLayer::finLayer() {
    // Lifts the touch block that setEnableAll(false) sets, but not the footer's disabled state.
    getScenes().restartTouchEvent(this);
}

// Asks for a live if none is on offer, then lets the result pick the page: live info present gives
// the live page, null gives the countdown page. pageState is left as it is.
void LiveLayer::drawRefresh() {
    GameManager* const game = getGameState();
    if (!game->lives().isLiveOccuring()) {
        game->occurLive();
    }
    if (const LiveInfo* const current = game->lives().getCurrentLiveInfo()) {
        drawLivePage(current->type);
    } else {
        drawNoPointPage();
    }
}

// Shares its nodes with drawNoPointPage, and either may follow the other. A property changed in
// one of the two must therefore be set in the other as well, or it carries over.
void LiveLayer::drawLivePage(LiveType type) {
    GameManager* const game = getGameState();
    liveType = type;
    titleLabel->setString(TEXT_EVENT_NAME[static_cast<std::size_t>(type)]);
    resultTextSprite->setVisible(false);
    illustSprite->setTexture(getResourceLiveIllustName(type));
    illustSprite->setPosition(ILLUST_POS);
    illustSprite->setVisible(true);
    successRateLabel->setString("成功率 : " + getTextAdventureSuccessPercentage(static_cast<float>(
                                                  game->lives().getLivePercentageOfSuccess(type))));
    catchCopyLabel->setVisible(true);
    goMenu->setVisible(true);
    adMovieMenu->setVisible(false);
    adMovieCaption->setVisible(false);
    livePointLabel->setString(livePointText(game->lives().getLivePoint()));
    // The no-point page moves this label to its own place, so the position is put back here.
    livePointLabel->setPosition({getContentSize().width * 0.5f, LIVE_POINT_Y});
}

void LiveLayer::drawNoPointPage() {
    titleLabel->setString("");
    resultTextSprite->setVisible(false);
    illustSprite->setTexture(NO_POINT_ILLUST);
    illustSprite->setPosition(NO_POINT_ILLUST_POS);
    illustSprite->setVisible(true);
    // Emptied rather than hidden with its parent, because the illustration stays visible on this
    // page.
    successRateLabel->setString("");
    catchCopyLabel->setVisible(false);
    goMenu->setVisible(false);
    // Worked out once per redraw. The countdown refresh changes just the label, so an offer that
    // becomes due meanwhile appears at the next drawRefresh.
    const bool offer = canOfferMovie();
    adMovieMenu->setVisible(offer);
    adMovieCaption->setVisible(offer);
    livePointLabel->setString(getNoPointDescriptionText());
    livePointLabel->setPosition(NO_POINT_LABEL_POS);
}

bool LiveLayer::canOfferMovie() const {
    const long interval =
        Native_GetIntPronounce(MOVIE_INTERVAL_KEY, DEFAULT_MOVIE_INTERVAL_SECONDS);
    // The interval end is inclusive: with the last video at 10000 and an interval of 3600, the
    // offer opens at 13600, provided the platform also reports an ad as ready.
    return Native_AdCanGetInsentive() && getNow() >= lastMovieTime + interval;
}

std::string LiveLayer::getNoPointDescriptionText() const {
    // A point overdue by a moment (recovery runs once a frame) reads 00:00, not a negative time.
    const long rest = std::max(0L, getGameState()->lives().getLivePointRecoverTime() - getNow());
    // The count is written as 0, not read, so this text fits just the page without points. A
    // recovery time 750 seconds away reads 12:30.
    return livePointText(0) + "\n回復まであと " + getRestTimeMSString(static_cast<int>(rest));
}

void LiveLayer::setVisible(bool visible) {
    BaseLayer::setVisible(visible);
    // Music already playing is left alone, even if it is another track, so showing the layer does
    // not restart it. Hiding the layer does not stop it.
    if (visible && !isBgmPlaying()) {
        playBgm(getMainBgmName(getGameState()->calendar().getCurrentLoveLevel()), true);
    }
}

void LiveLayer::update(float dt) {
    // Time is added up on the running and result pages too, so the countdown redraws promptly on
    // return.
    elapsedTime += dt;
    updateViews();
}

void LiveLayer::updateViews() {
    const GameManager* const game = getGameState();
    // On the other pages, or with a live on offer, the label is not showing a countdown and must
    // not be overwritten. Once a point is back the countdown stops; changing to the live page is
    // left to drawRefresh.
    if (pageState != PAGE_SELECTION || game->lives().isLiveOccuring() ||
        game->lives().getLivePoint() >= 1) {
        return;
    }
    // With the last redraw at 4.0, the next comes on the first frame past 5.0. Storing the current
    // time instead of adding one second means a long frame causes one redraw, not a series to
    // catch up.
    if (lastCountdownRefresh < elapsedTime - COUNTDOWN_REFRESH_SECONDS) {
        livePointLabel->setString(getNoPointDescriptionText());
        lastCountdownRefresh = elapsedTime;
    }
}

void LiveLayer::setEnableAll(bool enable) {
    // Without a context there is no footer to switch, but the layer's own touches are still
    // switched below.
    if (context) {
        context->setEnableFooter(enable);
    }
    if (enable) {
        getScenes().restartTouchEvent(this);
    } else {
        getScenes().stopTouchEvent(this);
    }
}
