#pragma once

// The help dialog of the room: the explanation pages listed by title in a scrolling list, each
// plate opening its page again, with the sibling app's banner at the foot of the list. It blocks
// every touch under it while it lives; its close procedure takes it away once it has shrunk.

#include <functional>
#include <utility>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"
#include "scenes/SceneManager.h"
#include "ui/catalogue/TutorialType.h"

class HelpDialog : public engine::Layer {
  public:
    // The help pages run from help index 0 to 23; index 17 has no page.
    static constexpr int HELP_INDEX_COUNT = 24;

    // A dialog whose pages come from `scenes`, on their context (the main scene).
    static engine::RefPtr<HelpDialog> create(SceneManager& scenes);
    ~HelpDialog() override;

    // Builds the dialog and opens it.
    bool init(const engine::InitKey& key, SceneManager& pageServices);
    // Removes the dialog's touch blocker; also run when the dialog is destroyed.
    void fin();

    void setContext(BaseLayer* layer) { context = layer; }
    BaseLayer* getContext() const { return context; }
    // Run once the dialog has closed.
    void setCloseProc(std::function<void()> proc) { closeProc = std::move(proc); }

    void procOpenDialog(engine::Node* node);
    void procCloseDialog(engine::Node* node);

    static TutorialType getTutorialTypeFromHelpIndex(int helpIndex);
    // Whether the help index has a page on the list.
    static bool isUnlocked(int helpIndex);

    // A plate (its tag is its help index) opens that page, shrinking the dialog until it closes.
    void helpButtonCallback(engine::MenuItem* plate);
    void closeButtonCallback(engine::MenuItem* item);
    void bannerButtonCallback(engine::MenuItem* item);

    engine::Sprite* getDialogSprite() const { return dialogSprite.get(); }
    engine::ScrollView* getScrollView() const { return scrollView.get(); }

  private:
    void buildHelpList();

    engine::RefPtr<engine::Sprite> dialogSprite;
    engine::RefPtr<engine::Node> scrollContainer;
    engine::RefPtr<engine::ScrollView> scrollView;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchBlocker;
    BaseLayer* context = nullptr;
    SceneManager* scenes = nullptr;
    std::function<void()> closeProc;
};
