#pragma once

// The month-clear screen: it finishes the month as soon as it opens (and saves), shows the love
// and money the month brought, offers a popup when the rank's nickname or the record jacket went
// up, and then leads on to the new month's eye-catch or to an ending.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"

class ClearLayer : public BaseLayer {
  public:
    // How long the screen shows before its OK button appears.
    static constexpr float OK_BUTTON_DELAY = 3.0f;
    // From the OK button to the popup, when there is one.
    static constexpr float POPUP_DELAY = 1.0f;
    // The fade to black before the next screen.
    static constexpr float NEXT_LAYER_FADE = 1.0f;

    // The popup's lines, on the popup picture, with one line or with both.
    static constexpr float POPUP_SINGLE_LINE_Y = 367.0f;
    static constexpr float POPUP_NICKNAME_LINE_Y = 396.0f;
    static constexpr float POPUP_JACKET_LINE_Y = 338.0f;
    static constexpr char NICKNAME_LABEL_NAME[] = "famePopupNickname";

    static engine::RefPtr<ClearLayer> create();

    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    void finLayer() override;
    void drawRefresh() override;

    void okButtonCallback(engine::MenuItem* sender);
    void openPopup();
    void closePopupButtonCallback(engine::MenuItem* sender);
    // Fades out, then opens what follows the new month: its eye-catch, or an ending episode.
    void gotoNextLayer();

    engine::Menu* getOkButton() const { return okButton; }
    engine::Sprite* getPopup() const { return popup; }
    bool hasNicknameGoneUp() const { return nicknameUp; }
    bool hasJacketGoneUp() const { return jacketUp; }

  private:
    void addPictures();
    void addRewardLabels(int needLove, int money);
    engine::Sprite* addPopupLine(const char* picture, float y) const;
    // The nickname's line names the nickname just won.
    void addNicknameLine(float y) const;
    void openNextScreen();

    engine::Menu* okButton = nullptr;
    engine::Sprite* popup = nullptr;
    bool nicknameUp = false;
    bool jacketUp = false;
    // The next screen is on its way: a second tap must not open it twice.
    bool leaving = false;
    // The month has been closed by the OK button.
    bool monthClosed = false;
};
