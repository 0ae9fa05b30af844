/*
 * Turns one finger at a time into selected, unselected and activate calls on the menu's items, and
 * lays those items out around the menu's origin. onTouchBegan claims a touch by setting tracking_,
 * and the move and end handlers do nothing without that flag, while selectedItem_ may become null
 * and be filled again during the same touch. Touch handling and layout both read the items afresh
 * from the children, so a newly added item takes part at once.
 */
#include "engine/nodes/Menu.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Touch.h"

namespace engine {

RefPtr<Menu> Menu::create() {
    return createWithArray({});
}

RefPtr<Menu> Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return makeRef<Menu>(items);
}

bool Menu::init(const InitKey& key) {
    return init(key, {});
}

bool Menu::init(const InitKey& key, const std::vector<MenuItem*>& items) {
    if (!Layer::init(key)) {
        return false;
    }
    const Size winSize = Director::getInstance().getWinSize();
    setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    listener_ = addTouchListener(true);
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Drops a press in progress, so lifting the finger afterwards activates nothing.
        letGo();
    }
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> result;
    for (const RefPtr<Node>& child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) {
            result.push_back(item);
        }
    }
    return result;
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
    const Vec2 point = convertTouchToNodeSpace(touch);
    const std::vector<MenuItem*> all = items();
    // Front-most first: the later children draw over the earlier ones.
    std::vector<MenuItem*> candidates(all.rbegin(), all.rend());
    // The sort has to be stable to keep the reversed child order among equal z values. Children A
    // (z 0), B (z 1), C (z 0) are reversed to C, B, A and sorted to B, C, A.
    std::stable_sort(candidates.begin(), candidates.end(), [](MenuItem* a, MenuItem* b) {
        return a->getGlobalZOrder() > b->getGlobalZOrder();
    });
    for (MenuItem* item : candidates) {
        // rect() is in the parent's space, which is this menu's, so it is tested against the
        // converted point; the clip test takes the world location instead.
        if (item->isVisible() && item->isEnabled() && item->rect().containsPoint(point) &&
            item->isWorldPointInsideClips(touch.getLocation())) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // While one finger is tracked a second is refused, so it cannot replace the selected item.
    if (tracking_ || !enabled_ || !isVisible()) {
        return false;
    }
    MenuItem* item = itemForTouch(*touch);
    if (!item) {
        return false;
    }
    selectedItem_ = RefPtr<MenuItem>(item);
    tracking_ = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!tracking_) {
        return;
    }
    MenuItem* item = itemForTouch(*touch);
    // Also true when both are null, as when the finger keeps moving outside the items. tracking_
    // stays set there, so sliding back onto an item selects it again.
    if (item == selectedItem_.get()) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = RefPtr<MenuItem>(item);
    if (item) {
        item->selected();
    }
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (!tracking_) {
        return;
    }
    // The state is cleared before the callback runs, so a callback that disables the menu finds
    // nothing left to unselect. The local reference keeps the item alive meanwhile.
    tracking_ = false;
    const RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    letGo();
}

void Menu::letGo() {
    tracking_ = false;
    if (const RefPtr<MenuItem> item = std::move(selectedItem_)) {
        selectedItem_ = nullptr;
        item->unselected();
    }
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const std::vector<MenuItem*> all = items();
    // Starts at minus one padding because the loop adds one per item, which is one gap too many.
    // Heights 20 and 30 with padding 5 give 55, so y starts at 27.5 and the items land at 17.5 and
    // -12.5.
    float height = -padding;
    for (const MenuItem* item : all) {
        height += item->getContentSize().height * item->getScaleY() + padding;
    }
    float y = height * 0.5f;
    for (MenuItem* item : all) {
        const float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0.0f, y - h * 0.5f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const std::vector<MenuItem*> all = items();
    float width = -padding;
    for (const MenuItem* item : all) {
        width += item->getContentSize().width * item->getScaleX() + padding;
    }
    // Widths 40 and 60 with padding 5 total 105, so x starts at -52.5 and the centres fall at
    // -32.5 and 22.5.
    float x = -width * 0.5f;
    for (MenuItem* item : all) {
        const float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w * 0.5f, 0.0f);
        x += w + padding;
    }
}

void Menu::alignItemsInColumns(const std::vector<int>& itemsPerRow, float padding) {
    const std::vector<MenuItem*> all = items();
    struct Row {
        std::size_t first;
        std::size_t count;
        float height;
    };
    std::vector<Row> rows;
    std::size_t next = 0;
    for (int wanted : itemsPerRow) {
        // A negative entry counts as 0 and a large one is cut to the items left, so next never
        // passes the end: 5 items with {2, -1, 4} give rows of 2, 0 and 3.
        const std::size_t count =
            std::min(static_cast<std::size_t>(std::max(0, wanted)), all.size() - next);
        float height = 0.0f;
        for (std::size_t i = next; i < next + count; ++i) {
            height = std::max(height, all[i]->getContentSize().height * all[i]->getScaleY());
        }
        rows.push_back({next, count, height});
        next += count;
    }
    float total = rows.empty() ? 0.0f : -padding;
    for (const Row& row : rows) {
        total += row.height + padding;
    }
    const float width = getContentSize().width;
    float y = total * 0.5f;
    for (const Row& row : rows) {
        // Dividing by count + 1 leaves equal gaps at both edges and avoids a division by zero in
        // an empty row. Width 300 with two items gives spacing 100 and x of -50 and 50.
        const float spacing = width / static_cast<float>(row.count + 1);
        for (std::size_t i = 0; i < row.count; ++i) {
            all[row.first + i]->setPosition(spacing * static_cast<float>(i + 1) - width * 0.5f,
                                            y - row.height * 0.5f);
        }
        y -= row.height + padding;
    }
}

}  // namespace engine
