#pragma once

#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

// One picture of several screenshots side by side, at half their size, each captioned below.
struct DemoContactSheet {
    struct Shot {
        engine::RefPtr<engine::Texture> picture;
        std::string caption;
    };

    // The sheet; none when there are no shots.
    static engine::RefPtr<engine::Texture> compose(const std::vector<Shot>& shots);
};
