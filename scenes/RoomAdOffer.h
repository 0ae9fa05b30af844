#pragma once

// The room's advertising offer: now and then, while the corridor is empty, a jumping button or a
// walking advertising character offers a rewarded video for fever or for money. A tap on it opens
// the offer's window over a dimmed room; yes plays the video and gives the reward.

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Ref.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"

class OtakuCharacter;
class RoomLayer;

class RoomAdOffer {
  public:
    explicit RoomAdOffer(RoomLayer& room) : room(room) {}

    // The dim layer and the hidden button; the remote setting chooses button or character.
    void init();
    // Shows the offer when it is due; lets the character's life run out.
    void updateOtaku(float dt);
    void appearAdChara();
    void disappearAdChara();
    bool isAppearingAdChara() const;
    // The room's fans were removed, the advertising character with them.
    void forgetAdChara();

    // Draws what the offer gives: fever or money.
    void decideInsentive();
    // A draw of 0 to 100 at or above this offers fever rather than money; it falls as the player
    // gets on (months plus 12 per finished year), from the remote "atm1" to "atm2".
    static int getInsentiveFeverThreshold(int month, int unitGeneration);
    // The money offered after that many months in all.
    static int getInsentiveMoneyAmount(int totalMonth);

    void adButtonCallback(engine::MenuItem* sender);
    void adCharaTapCallback(OtakuCharacter* otaku);
    void adYesButtonCallback(engine::MenuItem* sender);
    void adNoButtonCallback(engine::MenuItem* sender);
    // The open window, or null.
    engine::Sprite* getAdWindow() const { return adWindow; }
    // Dims the room under the window; the live dims the stage with it too.
    engine::LayerColor* getDimLayer() const { return dimLayer; }

  private:
    engine::Sprite* openAdWindow(bool isFever, int amount);
    void closeAdWindow(engine::Sprite* window);

    RoomLayer& room;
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
