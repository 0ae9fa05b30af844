#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/nodes/MenuItem.h"

namespace engine {

class Touch;

// A layer of menu items that handles their touches: a swallowing scene-graph listener. A touch
// that begins on an enabled, visible item selects it (the front-most item wins); moving off the
// item unselects it and moving onto an item selects that one; lifting the finger on the
// selected item activates it. An item takes no touch where a clipping ancestor (a scroll view)
// hides it. Colour and opacity cascade to the items.
//
// Like every layer it is positioned by its bottom-left corner; by default it sits in the middle
// of the screen, so that items placed at (0, 0) are centred.
class Menu : public Layer {
  public:
    static constexpr float DEFAULT_PADDING = 5.0f;

    static RefPtr<Menu> create();
    // Null items are left out.
    template <typename... Items>
    requires(sizeof...(Items) > 0 && (std::is_convertible_v<Items, MenuItem*> &&
                                      ...)) static RefPtr<Menu> create(Items... items) {
        return createWithArray(std::vector<MenuItem*>{static_cast<MenuItem*>(items)...});
    }
    static RefPtr<Menu> createWithArray(const std::vector<MenuItem*>& items);
    bool init(const InitKey& key) override;
    // Null items are left out.
    bool init(const InitKey& key, const std::vector<MenuItem*>& items);

    // A disabled menu takes no touches.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Stacks the items top to bottom, centred on x = 0 and around y = 0.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    // Lines the items up left to right, centred on y = 0 and around x = 0.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);
    // Rows top to bottom, around y = 0; `itemsPerRow[i]` items in row i, spread evenly over the
    // menu's width (centred on x = 0), each row as high as its tallest item plus the padding.
    // Items beyond the rows given are left where they are.
    void alignItemsInColumns(const std::vector<int>& itemsPerRow, float padding = DEFAULT_PADDING);

    EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

  private:
    std::vector<MenuItem*> items() const;
    // The front-most enabled, visible item under the touch, leaving out items where a clipping
    // ancestor (a scroll view) hides the point.
    MenuItem* itemForTouch(const Touch& touch) const;
    // Unselects the pressed item without activating it.
    void letGo();

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selectedItem_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
