#pragma once

#include <string>
#include <unordered_map>

#include "storage/KeyValueStore.h"

// A store that lives only as long as the process: for tests, and for the game until a store on
// disk is set. Every flush succeeds.
class MemoryStore final : public KeyValueStore {
  public:
    bool flush() override;

    // How many flushes were asked for; lets tests see whether a save went through.
    int getFlushCount() const { return flushCount; }

  protected:
    const StoreValue* find(const std::string& key) const override;
    void put(const std::string& key, StoreValue value) override;

  private:
    std::unordered_map<std::string, StoreValue> values;
    int flushCount = 0;
};
