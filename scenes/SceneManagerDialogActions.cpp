#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "scenes/SceneManager.h"

engine::RefPtr<engine::FiniteTimeAction> SceneManager::getDialogOpenScaleAction(
    engine::Node* dialog) const {
    // Shrunk at once, so that the dialog never shows at full size before the action's first step.
    if (dialog) {
        dialog->setScale(0.01f);
    }
    return engine::Sequence::create(
        engine::ScaleTo::create(0.0f, 0.01f), engine::ScaleTo::create(0.08f, 1.12f),
        engine::ScaleTo::create(0.08f, 0.9f), engine::ScaleTo::create(0.05f, 1.05f),
        engine::ScaleTo::create(0.04f, 0.98f), engine::ScaleTo::create(0.03f, 1.0f));
}

// The close action acts on whichever node runs it.
engine::RefPtr<engine::FiniteTimeAction> SceneManager::getDialogCloseScaleAction(
    [[maybe_unused]] engine::Node* dialog) const {
    return engine::Sequence::create(engine::ScaleTo::create(0.13f, 1.08f),
                                    engine::ScaleTo::create(0.13f, 0.05f), engine::Hide::create());
}
