#pragma once

#include <functional>

#include "engine/core/Node.h"

namespace engine {

// Something a Menu can press: it is selected while the finger is on it and activated when the
// finger is lifted on it, which calls its callback with the item itself. A disabled item cannot
// be pressed. Colour and opacity cascade to the item's children.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem*)>;

    static RefPtr<MenuItem> create(Callback callback = {});
    bool init(const InitKey& key) override;
    bool init(const InitKey& key, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Calls the callback when the item is enabled; the item stays alive while it runs.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The item's area in its parent's space (its bounding box).
    Rect rect() const { return getBoundingBox(); }

  private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
