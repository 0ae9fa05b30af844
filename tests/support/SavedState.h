#pragma once

// A game's state started from a given one (for tests and benchmarks): a starting state is what a
// saved game is, so the keys are written over the game's own state as a save holds it and read
// back through the real load, with every range and default the load applies. The waiting line comes
// back as a save brings it back (its length, with bought ordinary kinds), so seat fans after
// starting.

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "game/GameManager.h"
#include "game/SaveManager.h"
#include "game/SaveManagerTable.h"
#include "storage/MemoryStore.h"
#include "storage/StoreValue.h"

// Keys and values as the store keeps them: ints, bools, doubles, and text for times and flags.
using SavedKeys = std::vector<std::pair<std::string, StoreValue>>;

// The game's state as a save holds it.
inline std::shared_ptr<MemoryStore> savedCopyOf(const GameManager& game) {
    auto store = std::make_shared<MemoryStore>();
    writeSavedFields(game, *store);
    return store;
}

// `writeKeys(store)` writes over the game's state as a save holds it; the real load reads it back.
template <typename WriteKeys>
requires std::invocable<WriteKeys, MemoryStore&>
void startFromSaved(GameManager& game, WriteKeys writeKeys) {
    const std::shared_ptr<MemoryStore> store = savedCopyOf(game);
    writeKeys(*store);
    SaveManager saves(game);
    saves.setStore(store);
    saves.loadAll();
}

inline void startFromSaved(GameManager& game, const SavedKeys& keys) {
    startFromSaved(game, [&keys](MemoryStore& store) {
        for (const auto& [key, value] : keys) {
            std::visit(
                [&store, key = key](const auto& typed) {
                    using Type = std::decay_t<decltype(typed)>;
                    if constexpr (std::is_same_v<Type, int>) {
                        store.setInt(key, typed);
                    } else if constexpr (std::is_same_v<Type, bool>) {
                        store.setBool(key, typed);
                    } else if constexpr (std::is_same_v<Type, double>) {
                        store.setDouble(key, typed);
                    } else {
                        store.setString(key, typed);
                    }
                },
                value);
        }
    });
}

// What a save of the game holds under the key, for fields the game shows no getter for; the
// fallback when it holds none of that type.
inline int savedInt(const GameManager& game, const std::string& key, int fallback = -1) {
    return savedCopyOf(game)->getInt(key, fallback);
}
inline double savedDouble(const GameManager& game, const std::string& key) {
    return savedCopyOf(game)->getDouble(key, -1.0);
}
inline std::string savedText(const GameManager& game, const std::string& key) {
    return savedCopyOf(game)->getString(key, "");
}

// A saved array of flags: `count` entries, those at `set` set.
inline std::string savedFlags(std::size_t count, std::initializer_list<int> set) {
    std::string text(count, '0');
    for (const int index : set) {
        text.at(static_cast<std::size_t>(index)) = '1';
    }
    return text;
}

// One flag of a saved array of flags set or cleared, the rest as they are.
inline void setSavedFlag(GameManager& game, const std::string& key, int index, bool set) {
    std::string flags = savedText(game, key);
    flags.at(static_cast<std::size_t>(index)) = set ? '1' : '0';
    startFromSaved(game, {{key, flags}});
}
inline void fillSavedFlags(GameManager& game, const std::string& key, bool set) {
    startFromSaved(game, {{key, std::string(savedText(game, key).size(), set ? '1' : '0')}});
}
