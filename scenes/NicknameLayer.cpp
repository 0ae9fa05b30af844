/*
 * Builds the nickname screen: two values at the top and a scrolling list of ranks below. initLayer
 * creates the fixed parts with empty labels, then calls drawRefresh, which fills the labels and
 * builds the list anew through addRankPlate. Each later refresh repeats that second half, so newly
 * unlocked nicknames appear without the frame being touched. The fixed parts and the list hang on
 * listBase, whose width centres them.
 */
#include "scenes/NicknameLayer.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "game/GameManager.h"
#include "game/NumberFormat.h"
#include "scenes/MainScene.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char BOLD_FONT[] = "fonts/rounded-l-mplus-1c-bold.ttf";
constexpr float VALUE_FONT_SIZE = 40.0f;
constexpr float VALUE_RIGHT_INSET = 60.0f;
constexpr float FAME_Y = 680.0f;
constexpr float COMPLETE_Y = 600.0f;
constexpr float LIST_HEAD_Y = 520.0f;
// The same 15 that LIST_HEIGHT adds to the rows; change both together, or the top row no longer
// ends at the container's upper edge.
constexpr float LIST_BOTTOM_MARGIN = 15.0f;
// Shows 6.4 rows of 75 at a time, and the cut row hints that the list scrolls.
constexpr float VIEW_HEIGHT = 480.0f;
constexpr float VIEW_Y = 20.0f;
constexpr float RANK_X = 45.0f;
// Right edge of the needed fame, measured on the plate like RANK_X and NAME_X. It leaves a gap of
// 28 before the name, which may run from 250 to 520.
constexpr float NEED_FAME_RIGHT_X = 222.0f;
constexpr float NAME_X = 250.0f;
constexpr float NAME_WIDTH = 270.0f;
constexpr float RANK_FONT_SIZE = 28.0f;
constexpr float NEED_FAME_FONT_SIZE = 22.0f;

}  // namespace

engine::RefPtr<NicknameLayer> NicknameLayer::create() {
    return engine::makeRef<NicknameLayer>();
}

bool NicknameLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    BaseLayer::initLayer(scene, layerRect);
    const engine::Size size = getContentSize();
    createSprite(this, "bg.png", 0, {0, 0}, {0, 0});
    listBase = createSprite(this, "nickname_bg.png", 1, {0.5f, 0.5f},
                            {size.width * 0.5f, size.height * 0.5f + 30});
    const float width = listBase->getContentSize().width;
    createSprite(listBase, "nickname_fame.png", 2, {0.5f, 0.5f}, {width * 0.5f, FAME_Y});
    createSprite(listBase, "nickname_complete.png", 2, {0.5f, 0.5f}, {width * 0.5f, COMPLETE_Y});
    createSprite(listBase, "nickname_list_head.png", 2, {0.5f, 0.5f}, {width * 0.5f, LIST_HEAD_Y});

    fameLabel =
        createTTFLabel(listBase, BOLD_FONT, "", VALUE_FONT_SIZE, engine::TextHAlignment::RIGHT, 3,
                       {1.0f, 0.5f}, {width - VALUE_RIGHT_INSET, FAME_Y});
    fameLabel->setColor(engine::Color3B::orange());
    completeLabel =
        createTTFLabel(listBase, BOLD_FONT, "", VALUE_FONT_SIZE, engine::TextHAlignment::RIGHT, 3,
                       {1.0f, 0.5f}, {width - VALUE_RIGHT_INSET, COMPLETE_Y});
    completeLabel->setColor(engine::Color3B::orange());

    // Needs listBase and both labels, so it comes after they are created.
    drawRefresh();

    createOneMenu(this, "profile_back_button.png",
                  [this](engine::MenuItem* item) { backButtonCallback(item); }, 4, {0.5f, 0.5f},
                  {62, 30});
    return true;
}

void NicknameLayer::drawRefresh() {
    // A refresh that comes before initLayer has nothing to draw on.
    if (!listBase) {
        return;
    }
    // The old list is taken out whole, as a plate's picture and name depend on whether the
    // nickname is owned. The pointer is cleared because it doesn't keep the view alive. The scroll
    // position isn't carried over.
    if (scrollView) {
        scrollView->removeFromParent();
        scrollView = nullptr;
    }
    const GameManager* const game = getGameState();
    fameLabel->setString(getStringFromNumber(game->fame().getFame(), true, -1));
    completeLabel->setString(getTextNicknameComplete(game->fame().getNicknameCompleteRate()));

    const float width = listBase->getContentSize().width;
    // Created without a parent, so this reference keeps the container alive until the scroll view
    // takes it.
    const engine::RefPtr<engine::Node> container =
        createNode(nullptr, 0, {0, 0}, {width, LIST_HEIGHT});
    container->setName("nicknameList");
    for (int rank = 1; rank <= RANK_COUNT; ++rank) {
        addRankPlate(container, rank, width);
    }
    scrollView =
        createScrollView(listBase, container, engine::ScrollView::Direction::Vertical, true,
                         {width, VIEW_HEIGHT}, 5, {0.5f, 0.0f}, {width * 0.5f, VIEW_Y});
}

void NicknameLayer::addRankPlate(engine::Node* container, int rank, float width) const {
    const GameManager* const game = getGameState();
    const NicknameType nickname = game->fame().getNicknameTypeFromRank(rank);
    const bool owned = game->fame().hasNickname(nickname);
    // Rows are placed by their centres, with y growing upwards, so rank 1 gets the highest value:
    // 29.5 * 75 + 15 = 2227.5. Rank 30 lands at 0.5 * 75 + 15 = 52.5, just above the bottom
    // margin.
    const float y = (RANK_COUNT + 1 - rank - 0.5f) * ROW_PITCH + LIST_BOTTOM_MARGIN;
    const engine::RefPtr<engine::Sprite> plate =
        createSprite(container, owned ? "nickname_plate.png" : "nickname_plate_locked.png", 2,
                     {0.5f, 0.5f}, {width * 0.5f, y});
    const float middle = plate->getContentSize().height * 0.5f;
    createTTFLabel(plate, BOLD_FONT, std::to_string(rank), RANK_FONT_SIZE,
                   engine::TextHAlignment::CENTER, 3, {0.5f, 0.5f}, {RANK_X, middle});
    createTTFLabel(plate, BOLD_FONT,
                   getStringFromNumber(game->fame().getNeedFameOfNickname(nickname), true, -1),
                   NEED_FAME_FONT_SIZE, engine::TextHAlignment::RIGHT, 3, {1.0f, 0.5f},
                   {NEED_FAME_RIGHT_X, middle});
    // A locked nickname shows a placeholder for its name, but its rank and needed fame stay
    // readable as a goal.
    const engine::RefPtr<engine::Label> name = createTTFLabel(
        plate, BOLD_FONT, owned ? getTextNickname(nickname) : getTextUnknownNickname(),
        RANK_FONT_SIZE, engine::TextHAlignment::LEFT, 3, {0.0f, 0.5f}, {NAME_X, middle});
    // Keeps a long name within its column of the plate.
    setTTFLabelWidth(name, NAME_WIDTH, 0);
}

void NicknameLayer::backButtonCallback(engine::MenuItem* /*sender*/) {
    playEffect("se_cancel.ogg");
    // Without a main scene there is no tab to change to, and the tap just makes its sound.
    if (context) {
        context->gotoLayer(TAB_PROFILE);
    }
}

// Nothing moves by itself here; changes come through drawRefresh.
void NicknameLayer::update(float /*dt*/) {}
