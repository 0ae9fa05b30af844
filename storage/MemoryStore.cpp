/*
 * Keeps values in a hash map that find points into, so flush has nothing to write and just counts.
 */
#include "storage/MemoryStore.h"

#include <utility>

bool MemoryStore::flush() {
    ++flushCount;
    return true;
}

const StoreValue* MemoryStore::find(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void MemoryStore::put(const std::string& key, StoreValue value) {
    values.insert_or_assign(key, std::move(value));
}
