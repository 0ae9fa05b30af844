#pragma once

#include <string>
#include <variant>

// One value of the key-value store: exactly one of the four types the store keeps.
using StoreValue = std::variant<int, bool, double, std::string>;
