/*
 * The getters go through getAs, which asks the subclass's find for the value, while the setters
 * wrap theirs in a StoreValue and hand it to the subclass's put. Nothing here holds or saves data
 * itself. A write lasts only once the subclass's flush commits it.
 */
#include "storage/KeyValueStore.h"

#include <utility>

// Kinds are never converted, since get_if matches only the exact type held: after setInt("a", 1),
// getDouble("a", 0.5) gives 0.5, not 1.0.
template <typename T>
T KeyValueStore::getAs(const std::string& key, const T& defaultValue) const {
    const StoreValue* const value = find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    const T* const typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : defaultValue;
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    return getAs<int>(key, defaultValue);
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    return getAs<bool>(key, defaultValue);
}

double KeyValueStore::getDouble(const std::string& key, double defaultValue) const {
    return getAs<double>(key, defaultValue);
}

std::string KeyValueStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
    return getAs<std::string>(key, defaultValue);
}

void KeyValueStore::setInt(const std::string& key, int value) {
    put(key, StoreValue(std::in_place_type<int>, value));
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    put(key, StoreValue(std::in_place_type<bool>, value));
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    put(key, StoreValue(std::in_place_type<double>, value));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    put(key, StoreValue(std::in_place_type<std::string>, value));
}
