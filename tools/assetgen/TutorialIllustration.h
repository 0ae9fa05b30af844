#pragma once

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// The illustration of a tutorial page: the part of the game's screen the page explains, put
// together from the game's own placeholder pictures (the footer, the corridor with a fan, the
// status header…) in a rounded box at (x, y) of size w × h, with a ring around what the page
// talks about and a tap mark where the player touches. Nothing for a type without a page.
void paintTutorialIllustration(Canvas& canvas, int tutorialType, float x, float y, float w,
                               float h);

}  // namespace assetgen
