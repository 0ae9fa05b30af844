#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "storage/KeyValueStore.h"
#include "storage/StoreValue.h"
#include "tests/save/SaveManagerFixture.h"

namespace {

// A save written by an earlier build of the game, key by key in the order it wrote them, one
// "type key value" line each.
constexpr char OLD_SAVE[] = POMERUNE_SAVE_FIXTURES_DIR "/generation4321.txt";

// Remembers every write in order, and answers reads from what it was given.
class WrittenLinesStore final : public KeyValueStore {
  public:
    bool flush() override { return true; }

    std::vector<std::string> lines;

  protected:
    const StoreValue* find(const std::string& key) const override {
        for (const auto& [stored, value] : values) {
            if (stored == key) {
                return &value;
            }
        }
        return nullptr;
    }
    void put(const std::string& key, StoreValue value) override {
        lines.push_back(lineOf(key, value));
        values.emplace_back(key, std::move(value));
    }

  private:
    static std::string lineOf(const std::string& key, const StoreValue& value) {
        std::ostringstream line;
        line.precision(17);
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, int>) {
                    line << "int " << key << ' ' << held;
                } else if constexpr (std::is_same_v<T, bool>) {
                    line << "bool " << key << ' ' << (held ? 1 : 0);
                } else if constexpr (std::is_same_v<T, double>) {
                    line << "double " << key << ' ' << held;
                } else {
                    line << "string " << key << ' ' << held;
                }
            },
            value);
        return line.str();
    }

    std::vector<std::pair<std::string, StoreValue>> values;
};

std::vector<std::string> readLines(const char* path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

void putLine(KeyValueStore& store, const std::string& line) {
    std::istringstream fields(line);
    std::string type;
    std::string key;
    fields >> type >> key;
    std::string value;
    std::getline(fields, value);
    if (!value.empty()) {
        value.erase(0, 1);
    }
    if (type == "int") {
        store.setInt(key, std::stoi(value));
    } else if (type == "bool") {
        store.setBool(key, value == "1");
    } else if (type == "double") {
        store.setDouble(key, std::stod(value));
    } else {
        store.setString(key, value);
    }
}

// A save of the earlier build loads into the same game, with no month's close or run of pages
// under way, and saving it again writes the same keys, types and values in the same order, then
// the keys this build added.
TEST_F(SaveManagerTest, ASaveOfTheEarlierBuildLoadsAndIsWrittenBackUnchanged) {
    const std::vector<std::string> oldLines = readLines(OLD_SAVE);
    ASSERT_FALSE(oldLines.empty());
    const auto oldSave = std::make_shared<WrittenLinesStore>();
    for (const std::string& line : oldLines) {
        putLine(*oldSave, line);
    }
    saves->setStore(oldSave);
    ASSERT_TRUE(saves->loadAll());
    expectGeneration(*game, 4321);
    EXPECT_EQ(game->calendar().getMonthEndStep(), MONTH_END_NONE);
    for (int page = 0; page < TUTORIAL_TYPE_COUNT; ++page) {
        EXPECT_FALSE(game->progress().isTutorialPageClosed(page));
    }

    const auto written = std::make_shared<WrittenLinesStore>();
    saves->setStore(written);
    ASSERT_TRUE(saves->saveAll());
    std::vector<std::string> expected = oldLines;
    expected.push_back("int monthEndStep 0");
    expected.push_back("string tutorialPageClosed " + std::string(TUTORIAL_TYPE_COUNT, '0'));
    EXPECT_EQ(written->lines, expected);
}

}  // namespace
