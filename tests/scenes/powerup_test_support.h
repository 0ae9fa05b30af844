#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/NativeExports.h"
#include "scenes/PowerupLayer.h"
#include "tests/story/screens_test_support.h"
#include "tests/support/SavedState.h"

// The main scene of a player who has named the unit and may use the power-up tab, on the
// generated pictures, with a host that shows one- and two-button alerts.
class PowerupTest : public BetweenScreensTest {
  protected:
    void SetUp() override {
        BetweenScreensTest::SetUp();
        host->answer("varnek/lomat/util/AlertUtils", "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::monostate());
        markTutorials({TUTORIAL_POWERUP});
    }

    // A player past the tutorial: the second fan kind is bought.
    void passTutorial() { setSavedFlag(*gameState(), "hasBoughtFanType", FAN_GIRL_STUDENT, true); }

    PowerupLayer* openPowerup() {
        startMainScene();
        changeTabAndWait(TAB_POWERUP);
        return currentLayer<PowerupLayer>();
    }

    // Shows the page through its tab and taps the item's row where it stands on screen.
    static void tapRow(PowerupLayer* layer, PowerupPage page, int item) {
        tapNode(layer->getTabMenu(page)->getChildren().front());
        engine::MenuItem* const row = layer->getRow(page, item);
        ASSERT_NE(row, nullptr) << "page " << page << " item " << item;
        tapNode(row);
    }

    // The host calls to the alert method, oldest first.
    std::vector<platform::RecordedCall> alerts() const { return callsOf("Native_AlertView"); }
    std::vector<platform::RecordedCall> callsOf(const std::string& method) const {
        std::vector<platform::RecordedCall> found;
        for (const platform::RecordedCall& call : host->calls()) {
            if (call.method == method) {
                found.push_back(call);
            }
        }
        return found;
    }
    // The strings the last alert was shown with: title, message, buttons.
    std::vector<std::string> lastAlert() const {
        std::vector<std::string> texts;
        const std::vector<platform::RecordedCall> shown = alerts();
        if (!shown.empty()) {
            for (const platform::HostValue& value : shown.back().args) {
                texts.push_back(std::get<std::string>(value));
            }
        }
        return texts;
    }
    // The host closes the open one-button alert; the next frame delivers it.
    static void closeOneButtonAlert() {
        Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
        step(0.0f);
    }

    static bool isGrey(const engine::Node* row) { return row->getColor() == PowerupLayer::GREY; }
    static bool hasSoldCover(const engine::Node* row) {
        return findNode(getResourceSoldCoverName(), const_cast<engine::Node*>(row)) != nullptr;
    }
    // The row's price label: the child that shows the price or nothing.
    static const engine::Label* priceLabel(const engine::Node* row) {
        for (const engine::RefPtr<engine::Node>& child : row->getChildren()) {
            const auto* const label = dynamic_cast<const engine::Label*>(child.get());
            if (label && label->getPosition() == engine::Vec2(410, 67)) {
                return label;
            }
        }
        return nullptr;
    }
};
