/*
 * Decorates a record jacket picture with its title, a label band and the nickname and unit name,
 * and saves the current jacket as a PNG. A jacket number selects one of three constant layouts,
 * from which the getters read position, angle, anchor and font size; the text colours come from
 * switches of their own. createJacketLabel takes its label values from these getters, and the
 * screenshot is drawn through createJacketLabel, so a layout change shows in both.
 */
#include <ctime>

#include "engine/assets/FileUtils.h"
#include "game/GameManager.h"
#include "scenes/SceneManager.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/RenderToFile.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// How the labels stand on a jacket: the tilted band of jackets 2 and 3, the yellow band of
// jacket 6, and the plain top-left corner of the others.
struct JacketLabelLayout {
    // Both positions are relative to the label's parent: the band for jackets 2 and 3, the jacket
    // picture for the others. That is why the tilted layout has values as small as {5, 27}
    // although its band starts at {306, 52}.
    engine::Vec2 nicknamePosition;
    engine::Vec2 unitNamePosition;
    engine::Vec2 anchor;
    engine::TextHAlignment alignment;
    float rotation;
    float nicknameFontSize;
    float unitNameFontSize;
    // With an alpha of 0, as in the plain layout, the band is still created but cannot be seen.
    engine::Color4B bandColor;
    engine::Vec2 bandPosition;
};

const JacketLabelLayout s_tiltedBandLayout{{5, 27},  {5, 2}, {0, 0}, engine::TextHAlignment::LEFT,
                                           -24.0f,   18,     20,     {0, 0, 0, 127},
                                           {306, 52}};
const JacketLabelLayout s_yellowBandLayout{
    {627, 34}, {627, 8},           {1, 0},  engine::TextHAlignment::RIGHT, 0.0f, 18,
    20,        {255, 255, 0, 255}, {289, 6}};
const JacketLabelLayout s_plainLayout{
    {12, 522}, {12, 482}, {0, 0}, engine::TextHAlignment::LEFT, 0.0f, 28, 32, {0, 0, 0, 0}, {0, 0}};

constexpr engine::Size JACKET_LABEL_BAND_SIZE{350.0f, 50.0f};
constexpr char NICKNAME_FONT[] = "fonts/JKG-M_3.ttf";
constexpr char UNIT_NAME_FONT[] = "fonts/lanobe_POP.ttf";

bool hasTiltedBand(int jacket) {
    return jacket == 2 || jacket == 3;
}

// A number other than 2, 3 and 6, even one outside the range of jackets, gets the plain layout.
const JacketLabelLayout& jacketLabelLayout(int jacket) {
    if (hasTiltedBand(jacket)) {
        return s_tiltedBandLayout;
    }
    return jacket == 6 ? s_yellowBandLayout : s_plainLayout;
}

}  // namespace

engine::Vec2 SceneManager::getNicknameLabelPos(int jacket) const {
    return jacketLabelLayout(jacket).nicknamePosition;
}

engine::Vec2 SceneManager::getUnitNameLabelPos(int jacket) const {
    return jacketLabelLayout(jacket).unitNamePosition;
}

float SceneManager::getNameLabelRotate(int jacket) const {
    return jacketLabelLayout(jacket).rotation;
}

engine::TextHAlignment SceneManager::getNameLabelAlign(int jacket) const {
    return jacketLabelLayout(jacket).alignment;
}

engine::Vec2 SceneManager::getNameLabelAnchor(int jacket) const {
    return jacketLabelLayout(jacket).anchor;
}

// Chosen by jacket rather than by layout, so jackets that share the plain layout can still differ
// in colour. Numbers outside 0 to 10 get the dark grey.
engine::Color3B SceneManager::getNicknameLabelColor(int jacket) const {
    switch (jacket) {
        case 0:
        case 1:
        case 8:
        case 9:
        case 10:
            return {0, 255, 255};
        case 2:
        case 3:
            return engine::Color3B::yellow();
        case 4:
        case 5:
        case 7:
            return {0, 99, 146};
        case 6:
            return {107, 49, 255};
        default:
            return {27, 27, 27};
    }
}

// Jackets 0 to 3, 9 and 10 fall to the default and get white, as does a number outside the range.
engine::Color3B SceneManager::getUnitNameLabelColor(int jacket) const {
    switch (jacket) {
        case 4:
        case 5:
        case 7:
        case 8:
            return {68, 69, 115};
        case 6:
            return {27, 27, 27};
        default:
            return engine::Color3B::white();
    }
}

float SceneManager::getNicknameLabelFontSize(int jacket) const {
    return jacketLabelLayout(jacket).nicknameFontSize;
}

float SceneManager::getUnitNameLabelFontSize(int jacket) const {
    return jacketLabelLayout(jacket).unitNameFontSize;
}

engine::Sprite* SceneManager::createJacketLabel(engine::Sprite* jacket, int jacketType,
                                                const std::string& nickname,
                                                const std::string& unitName, int layerZ,
                                                int labelZ) const {
    if (!jacket) {
        return nullptr;
    }
    const JacketLabelLayout& layout = jacketLabelLayout(jacketType);
    createSprite(jacket, getResourceJacketTitleName(jacketType), 1, {0, 0}, {0, 0});

    engine::LayerColor* const band = createLayerColor(
        jacket, layout.bandColor, layerZ, JACKET_LABEL_BAND_SIZE, {0, 0}, layout.bandPosition);
    band->setName("jacketLabelBand");
    // As children of the band the labels turn with it when it is rotated below, so they need no
    // rotation of their own. Their labelZ then orders them only within the band, and layerZ places
    // the whole group on the jacket.
    engine::Node* const labelParent =
        hasTiltedBand(jacketType) ? static_cast<engine::Node*>(band) : jacket;

    createTTFLabel(labelParent, NICKNAME_FONT, nickname, getNicknameLabelFontSize(jacketType),
                   getNameLabelAlign(jacketType), labelZ, getNameLabelAnchor(jacketType),
                   getNicknameLabelPos(jacketType))
        ->setColor(getNicknameLabelColor(jacketType));
    createTTFLabel(labelParent, UNIT_NAME_FONT, unitName, getUnitNameLabelFontSize(jacketType),
                   getNameLabelAlign(jacketType), labelZ, getNameLabelAnchor(jacketType),
                   getUnitNameLabelPos(jacketType))
        ->setColor(getUnitNameLabelColor(jacketType));
    band->setRotation(getNameLabelRotate(jacketType));
    return jacket;
}

void SceneManager::takeScreenShotOfJacket(
    const GameManager& game, const std::function<void(const std::string& path)>& onSaved) const {
    const int jacketType = game.fame().getCurrentJacketType();
    // The picture has no parent node to hold it, so this reference keeps it alive until it has
    // been drawn.
    const engine::RefPtr<engine::Sprite> jacket =
        createSprite(nullptr, getResourceProfileJacketName(jacketType), 0, {0, 0}, {0, 0});
    // The title picture is at z-order 1, so 2 puts the band over it and 3 puts the labels over the
    // band.
    createJacketLabel(jacket, jacketType, getTextNickname(game.fame().getCurrentNicknameType()),
                      game.getUnitName(), 2, 3);
    const std::string fileName = "screenshot_" + std::to_string(std::clock()) + ".png";
    const bool written = renderNodeAndSaveToFileAsPng(
        jacket, fileName, [&onSaved](engine::RenderTexture*, const std::string& path) {
            if (onSaved) {
                onSaved(path);
            }
        });
    // A capture that could not be written (a full disk) still goes to the post, which fails as
    // any post whose picture cannot be read does, and tells the player so.
    if (!written && onSaved) {
        // The path is put together from the writable directory and the same file name, since here
        // it does not come from the callback above.
        onSaved(engine::FileUtils::getInstance().getWritablePath() + fileName);
    }
}
