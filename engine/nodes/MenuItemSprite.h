#pragma once

#include "engine/nodes/MenuItem.h"

namespace engine {

// A menu item showing one of three images: normal, selected (while pressed) and disabled. A
// missing selected image shows the normal one while pressed; a missing disabled image shows the
// normal one while disabled. The item's content size is the normal image's.
class MenuItemSprite : public MenuItem {
  public:
    static RefPtr<MenuItemSprite> create(Node* normal, Node* selected, Node* disabled = nullptr,
                                         Callback callback = {});
    bool init(const InitKey& key, Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

}  // namespace engine
