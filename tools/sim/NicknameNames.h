#pragma once

// The display names of the nicknames, for the simulator's table.

#include <string_view>

#include "game/GameEnums.h"

namespace sim {

// Empty for a value outside the nickname table.
std::string_view getNicknameName(NicknameType nickname);

}  // namespace sim
