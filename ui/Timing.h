#pragma once

// Delayed calls and frame animations.

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/assets/Animation.h"
#include "engine/core/Node.h"

// Runs f on node after delay seconds (a sequence of a delay and a call); returns the action so
// that the caller may tag or stop it. Null when there is no node to run it on.
engine::RefPtr<engine::Action> delayedExecution(engine::Node* node, float delay,
                                                std::function<void()> f);

// A frame animation over imageNames, each frame from the picture file of that name when it
// exists, else from the sprite-frame cache (a frame in neither keeps its slot, showing the frame
// before it). A negative loop count plays without end.
engine::RefPtr<engine::Animation> createAnimation(float delayPerFrame, int loops,
                                                  bool restoreOriginalFrame,
                                                  const std::vector<std::string>& imageNames);
