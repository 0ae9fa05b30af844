#pragma once

// The idols' speech balloon in the room: now and then one of the idols says a line of her love
// level, the tail above her head and the body kept on the stage and below the status gauge.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class GameManager;
class HimeCharacter;

class RoomBalloon {
  public:
    // Builds the hidden balloon among the idols in `stage`. `clock` is the room clock the tries
    // are timed by; `gaugeHeight` how far the status gauge hangs below the header.
    void init(engine::Node* stage, const GameManager& shown,
              std::span<HimeCharacter* const> speakers, const float* roomClock, float gauge);

    // Once an interval of the room clock has passed since the last balloon, tries one; keeps a
    // shown balloon over its idol.
    void update();
    // The balloon over the current idol for three seconds.
    void show(const std::string& text);
    void hide();

    // A balloon is tried once per interval (seconds) and shows with the chance; both grow with
    // the month.
    static float getBalloonInterval(int month);
    static double getBalloonChance(int month);

  private:
    void place();

    // The game whose month the idols speak of; the room's, which outlives the balloon.
    const GameManager* game = nullptr;
    std::vector<HimeCharacter*> idols;
    const float* clock = nullptr;
    float gaugeHeight = 0.0f;
    engine::Node* root = nullptr;
    engine::Node* body = nullptr;
    engine::Sprite* centerPart = nullptr;
    engine::Sprite* leftPart = nullptr;
    engine::Sprite* rightPart = nullptr;
    engine::Sprite* bottomPart = nullptr;
    engine::Label* label = nullptr;
    int idol = 0;
    float lastBalloonTime = 0.0f;
};
