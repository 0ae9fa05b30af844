#pragma once

namespace engine {

// Durations within this many seconds of their end count as reached, so that float sums of
// steps (ten steps of 0.1 s against 1.0 s) land on the boundary instead of just short of it.
inline constexpr float kTimeEpsilon = 1e-5f;

}  // namespace engine
