// A save the store cannot write, because another process holds the file's write lock: the player
// and the log hear of it once, every save tries again, and nothing is lost once the lock goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/Native.h"
#include "platform/NativeExports.h"
#include "platform/RecordingHost.h"
#include "storage/SqliteStore.h"
#include "tests/save/SaveManagerFixture.h"
#include "tests/storage/TemporaryDirectory.h"
#include "tests/support/SavedState.h"

namespace {

using platform::HostValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* ALERT_CLASS = "varnek/lomat/util/AlertUtils";

class SaveFailureTest : public SaveManagerTest {
  protected:
    void SetUp() override {
        SaveManagerTest::SetUp();
        // Alerts are shown, so that their callbacks wait as on a phone.
        host->answer(ALERT_CLASS, "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::monostate());
        host->answer(ALERT_CLASS, "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     std::monostate());
        platform::setHost(host);
        // The layer above shows the report in an alert, unless one waits for its answer.
        saves->setFailureReport([](const std::string& message) {
            if (Native_IsAlertOn()) {
                return false;
            }
            Native_AlertView("", message, "OK", [] {});
            return true;
        });
        ASSERT_TRUE(saves->openStore(directory.getPath()));
    }
    void TearDown() override {
        unlock();
        answerAlert();
        platform::setHost(nullptr);
        SaveManagerTest::TearDown();
    }

    void lock() {
        const auto file = directory.getPath() / SqliteStore::FILE_NAME;
        ASSERT_EQ(sqlite3_open(file.c_str(), &locker), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void unlock() {
        sqlite3_close(locker);
        locker = nullptr;
    }
    // Presses a button of the alert on screen, as the player does.
    static void answerAlert() {
        Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
        Java_varnek_lomat_util_AlertUtils_alertCallbackJni(nullptr, nullptr, 0);
        Native_CheckPollingAll();
    }

    std::vector<std::string> logLines() const { return textsOf("Native_Print", 0); }
    std::vector<std::string> alertMessages() const { return textsOf("Native_AlertView", 1); }

    std::vector<std::string> textsOf(const std::string& method, std::size_t argument) const {
        std::vector<std::string> texts;
        for (const platform::RecordedCall& call : host->calls()) {
            if (call.method == method && call.args.size() > argument) {
                texts.push_back(std::get<std::string>(call.args[argument]));
            }
        }
        return texts;
    }

    int loveInTheFile() {
        saves->setStore(nullptr);
        game->resetToNewGame();
        EXPECT_TRUE(saves->openStore(directory.getPath()));
        saves->loadAll();
        return game->calendar().getLove();
    }

    const std::shared_ptr<platform::RecordingHost> host =
        std::make_shared<platform::RecordingHost>();
    const TemporaryDirectory directory;
    sqlite3* locker = nullptr;
};

TEST_F(SaveFailureTest, AFailedSaveIsToldOnceAndTriedAgainUntilItGoesThrough) {
    lock();
    for (int love = 1; love <= 3; ++love) {
        startFromSaved(*game, {{"love", love}});
        EXPECT_TRUE(saves->saveAll());
        saves->waitUntilSaved();
    }
    EXPECT_THAT(alertMessages(), ElementsAre("セーブできませんでした…"));
    ASSERT_THAT(logLines(), SizeIs(1));
    EXPECT_THAT(logLines()[0], HasSubstr("could not be saved"));
    EXPECT_THAT(logLines()[0], HasSubstr("locked"));
    answerAlert();

    unlock();
    startFromSaved(*game, {{"love", 4}});
    EXPECT_TRUE(saves->saveAll());
    saves->waitUntilSaved();
    EXPECT_THAT(logLines(), SizeIs(2)) << "the log hears that saving works again";
    EXPECT_EQ(loveInTheFile(), 4);

    // A new run of failures is told again.
    host->clearCalls();
    lock();
    startFromSaved(*game, {{"love", 5}});
    saves->saveAll();
    saves->waitUntilSaved();
    EXPECT_THAT(alertMessages(), SizeIs(1));
    unlock();
    saves->saveAll();
    EXPECT_EQ(loveInTheFile(), 5);
}

// A new alert would drop the callback of the one on screen, and the screen waiting for it would
// stay locked.
TEST_F(SaveFailureTest, AnAlertOnScreenIsLeftAloneAndThePlayerIsToldAtTheNextFailedSave) {
    bool answered = false;
    Native_AlertView("", "question", "キャンセル", "OK", [&answered](int) { answered = true; });
    host->clearCalls();
    lock();
    saves->saveAll();
    saves->waitUntilSaved();
    EXPECT_THAT(alertMessages(), IsEmpty());
    EXPECT_THAT(logLines(), SizeIs(1));

    answerAlert();
    EXPECT_TRUE(answered);
    saves->saveAll();
    saves->waitUntilSaved();
    EXPECT_THAT(alertMessages(), ElementsAre("セーブできませんでした…"));
    EXPECT_THAT(logLines(), SizeIs(1));
}

}  // namespace
