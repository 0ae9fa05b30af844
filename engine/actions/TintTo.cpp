/*
 * Blends a node's colour, channel by channel, from the one it has when the action starts to a
 * fixed end colour.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<TintTo> TintTo::create(float duration, const Color3B& color) {
    return makeRef<TintTo>(duration, color);
}

RefPtr<TintTo> TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

bool TintTo::init(const InitKey&, float duration, const Color3B& color) {
    end_ = color;
    return initWithDuration(duration);
}

RefPtr<Action> TintTo::clone() const {
    return create(getDuration(), end_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not in init, so a clone or a later start begins from the colour the target has
    // by then.
    start_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t),
                       lerpByte(start_.b, end_.b, t)});
}

}  // namespace engine
