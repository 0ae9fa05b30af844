#pragma once

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// The unit's record sleeves: the three idols on a ground of the jacket's own colours, with the
// place where the screens write the nickname and the unit name kept clear and in a colour those
// labels read on. `jacket` is the jacket type, 0 to 10; the sleeves differ in colours and poses.
void paintJacket(Canvas& canvas, int jacket);

// The title that lies over a sleeve: its words small in the lower left corner, clear of the
// labels and of the idols' faces; transparent elsewhere.
void paintJacketTitle(Canvas& canvas, int jacket, const std::string& words);

}  // namespace assetgen
