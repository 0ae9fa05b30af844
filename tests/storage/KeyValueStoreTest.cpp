/*
 * Runs the same typed tests against the in-memory store and the SQLite store, using only the
 * KeyValueStore interface. For each test the fixture builds a backend, and the backend opens the
 * store the test works on. A new backend joins by offering an open() that returns a store and by
 * being added to the type list.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "storage/MemoryStore.h"
#include "storage/SqliteStore.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

// Both backends must read and write alike; each fixture makes one fresh, empty store.
struct MemoryBackend {
    std::unique_ptr<KeyValueStore> open() { return std::make_unique<MemoryStore>(); }
};

struct SqliteBackend {
    // A directory per fixture keeps one test's file from being seen by the next.
    TemporaryDirectory directory;
    std::unique_ptr<KeyValueStore> open() {
        // Opening in an empty directory is the normal first start, so a report here fails the
        // test.
        return SqliteStore::open(directory.getPath(), [](const std::string&, const std::string&) {
            ADD_FAILURE() << "an empty directory needs no report";
        });
    }
};

template <typename Backend>
class KeyValueStoreTest : public testing::Test {
  protected:
    Backend backend;
    // Must stay below backend: its initializer calls backend.open(), and destruction in reverse
    // order closes the store before the temporary directory goes away.
    std::unique_ptr<KeyValueStore> store = backend.open();
};

using Backends = testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(KeyValueStoreTest, Backends);

TYPED_TEST(KeyValueStoreTest, MissingKeysReadAsTheDefault) {
    // The explicit this-> is required because the fixture is a template base class, whose members
    // are not found by plain name.
    KeyValueStore& store = *this->store;
    EXPECT_EQ(store.getInt("missing", 7), 7);
    EXPECT_EQ(store.getBool("missing", true), true);
    EXPECT_EQ(store.getDouble("missing", 0.3), 0.3);
    EXPECT_EQ(store.getString("missing", "スピカ★"), "スピカ★");
}

TYPED_TEST(KeyValueStoreTest, ValuesReadBackExactly) {
    KeyValueStore& store = *this->store;
    store.setInt("min", INT_MIN);
    store.setInt("max", INT_MAX);
    store.setBool("false", false);
    store.setBool("true", true);
    store.setDouble("rate", 0.3);
    // The smallest positive double; a store that rounded or shortened the number would give back 0
    // or another value.
    store.setDouble("tiny", 5e-324);
    store.setString("empty", "");
    store.setString("name", "スピカ★");
    // The length 3 is given because building the string from the literal alone would stop at the
    // zero byte and store just "a".
    store.setString("zero byte", std::string("a\0b", 3));
    ASSERT_TRUE(store.flush());

    EXPECT_EQ(store.getInt("min", 0), INT_MIN);
    EXPECT_EQ(store.getInt("max", 0), INT_MAX);
    EXPECT_EQ(store.getBool("false", true), false);
    EXPECT_EQ(store.getBool("true", false), true);
    EXPECT_EQ(store.getDouble("rate", 0.0), 0.3);
    EXPECT_EQ(store.getDouble("tiny", 0.0), 5e-324);
    // The default differs from the stored value, so an empty string that was saved can be told
    // from a key that is missing.
    EXPECT_EQ(store.getString("empty", "default"), "");
    EXPECT_EQ(store.getString("name", ""), "スピカ★");
    EXPECT_EQ(store.getString("zero byte", ""), std::string("a\0b", 3));
}

TYPED_TEST(KeyValueStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
    KeyValueStore& store = *this->store;
    // All four values are forms of one, which convert easily into each other, so a store that
    // converted between types would return something other than the defaults below.
    store.setInt("int", 1);
    store.setBool("bool", true);
    store.setDouble("double", 1.0);
    store.setString("string", "1");

    EXPECT_EQ(store.getBool("int", false), false);
    EXPECT_EQ(store.getDouble("int", -1.0), -1.0);
    EXPECT_EQ(store.getString("int", "default"), "default");
    EXPECT_EQ(store.getInt("bool", -1), -1);
    EXPECT_EQ(store.getInt("double", -1), -1);
    EXPECT_EQ(store.getInt("string", -1), -1);
    EXPECT_EQ(store.getBool("string", false), false);
}

TYPED_TEST(KeyValueStoreTest, AWriteOfAnotherTypeReplacesTheValue) {
    KeyValueStore& store = *this->store;
    store.setInt("key", 5);
    store.setString("key", "five");
    // A key holds one value whatever its type, so the string pushes the int out and reading it as
    // an int gives the default.
    EXPECT_EQ(store.getInt("key", -1), -1);
    EXPECT_EQ(store.getString("key", ""), "five");
}

}  // namespace
