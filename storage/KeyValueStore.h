#pragma once

#include <string>

#include "storage/StoreValue.h"

// A persistent map from string keys to typed values (int, bool, double, string).
//
// Reads see every write at once. What outlives the process is what the last successful flush()
// committed: every write made since the flush before it, or none of them. A key that is missing, or
// that holds a value of another type, reads as the default the caller gives.
class KeyValueStore {
  public:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    virtual ~KeyValueStore() = default;

    int getInt(const std::string& key, int defaultValue) const;
    bool getBool(const std::string& key, bool defaultValue) const;
    double getDouble(const std::string& key, double defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    // Commits every write since the last successful flush as one unit. On false nothing of them
    // is committed; they stay in memory and the next flush tries them again.
    virtual bool flush() = 0;
    // Waits until every flush so far is on the disk's side of the process (a kill loses none of
    // it): true, or false when a commit failed. For a store that commits within flush, at once.
    virtual bool waitForCommits() { return true; }
    // Why the last flush failed, for a log line; empty when it did not or the store cannot say.
    virtual std::string getFlushFailure() const { return {}; }

  protected:
    // The value held under the key, or nullptr when the key is missing.
    virtual const StoreValue* find(const std::string& key) const = 0;
    virtual void put(const std::string& key, StoreValue value) = 0;

  private:
    template <typename T>
    T getAs(const std::string& key, const T& defaultValue) const;
};
