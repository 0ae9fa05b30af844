#pragma once

// The pose numbers of a fan's images (and of its head and goods overlays).
enum FanPose : int {
    // The second image of the live dance.
    FAN_POSE_DANCE = 1,
    // The second cheering image, which is also the first image of the live dance.
    FAN_POSE_CHEER_SECOND = 2,
    FAN_POSE_CHEER = 4,
    FAN_POSE_STEP = 5,
    FAN_POSE_STAND = 6,
};
