#pragma once

#include <string>
#include <variant>

#include "platform/NativeExports.h"
#include "scenes/CollectionLayer.h"
#include "scenes/ProfileLayer.h"
#include "tests/story/screens_test_support.h"

// The main scene of a player who has opened the collection tab (tutorial 8 behind them), with a
// host that shows one-button alerts and posts, for the collection and profile tests.
class AlbumTest : public BetweenScreensTest {
  protected:
    void SetUp() override {
        BetweenScreensTest::SetUp();
        host->answer("varnek/lomat/util/AlertUtils", "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::monostate());
        host->answer("varnek/lomat/util/TwitterUtils", "Native_TwitterPost",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::monostate());
        markTutorials({8});
    }

    CollectionLayer* openCollection() {
        startMainScene();
        changeTabAndWait(TAB_COLLECTION);
        return currentLayer<CollectionLayer>();
    }
    // The finger on the page's tab, and the page shown after it.
    static void tapPageTab(const CollectionLayer* album, CollectionPage page) {
        tapNode(album->getTabItem(page));
    }
    static void tapIcon(const CollectionLayer* album, CollectionPage page, int tag) {
        engine::MenuItem* const icon = album->getIcon(page, tag);
        ASSERT_NE(icon, nullptr) << "page " << page << " tag " << tag;
        tapNode(icon);
    }
    static bool hasBadge(const engine::Node* node) {
        return node->getChildByTag(CollectionLayer::TAG_NEW_BADGE) != nullptr;
    }
    // The OK of a one-button alert; the next frame delivers it.
    static void pressAlertOk() {
        Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
        step(0.0f);
    }
    // The text argument `index` of the host's last call of that method; empty when none.
    std::string lastCallText(const std::string& method, std::size_t index) const {
        for (auto call = host->calls().rbegin(); call != host->calls().rend(); ++call) {
            if (call->method == method && index < call->args.size()) {
                const auto* const text = std::get_if<std::string>(&call->args[index]);
                return text ? *text : std::string();
            }
        }
        return {};
    }
};
