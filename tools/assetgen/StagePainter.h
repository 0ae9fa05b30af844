#pragma once

#include <array>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/FigurePainter.h"

namespace assetgen {

// How a mini-live went, as the result page shows it.
enum class LiveOutcome { Failure, Success, GreatSuccess };

// Pictures of the idols' stage: the three idols performing (or downcast after a failed live),
// the room's big monitor and the party balloons of the concerts. Pictures that animate come in
// frames 0 and 1, which differ in the idols' arms and in what moves around them.
class StagePainter {
  public:
    explicit StagePainter(Canvas& canvas);

    // The whole picture: curtains, floor, lights and the three idols in their stage costumes;
    // cheering for a success, a bigger show (confetti, fireworks, an audience) for a great
    // success, dim and downcast for a failure. The corners are rounded off.
    void liveOutcome(LiveOutcome outcome, int frame);
    // The stage of a live kind (0 to 9) before the show: the venue's colours and lights, its
    // name on a sign above the idols, who wait ready; a pale band along the bottom for the
    // success rate the screen writes there.
    void venue(int live, const std::string& name);
    // No live to run: the curtain is drawn and a sign on it says the stage is being prepared.
    void closedStage();
    // A screen in a dark bezel: the idols on it, and along its bottom, the part that shows
    // below the room's header, a lit ticker.
    void monitor(int frame);
    // Bunches of balloons in the upper corners, clear of the stage in the middle; the second
    // look adds a garland of flags.
    void partyBalloons(int look);

    // The three idols side by side, 真名 left, 姫奈子 in the middle and in front, アリサ right,
    // `height` tall with the soles `hop` above `feetY`; `arms` for 姫奈子, 真名 and アリサ.
    void idolTrio(float centreX, float feetY, float height, const std::array<Arms, 3>& arms,
                  int expression, float hop);

  private:
    void curtains(engine::Color4B colour);
    void spotlight(float fromX, float toX, float floorY, float reach, engine::Color4B colour);
    void confetti(int seed, int count, float bottom);
    void burst(float cx, float cy, float radius, engine::Color4B colour);
    void audience(int frame);
    void notes(int frame, engine::Color4B colour);

    Canvas& canvas_;
    const float w_;
    const float h_;
};

}  // namespace assetgen
