#pragma once

// Helpers the GameManager source files share; not part of the class's interface.

namespace game_manager_rules {

// Looks a row up by index; no row outside the table.
template <typename Table>
const typename Table::value_type* rowAt(const Table& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        return nullptr;
    }
    return &table[index];
}

template <typename Flags>
bool flagAt(const Flags& flags, int index) {
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[index];
}

}  // namespace game_manager_rules
