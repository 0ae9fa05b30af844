#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/Native.h"
#include "platform/desktop/DesktopHost.h"
#include "tests/platform/BridgeReset.h"
#include "tests/storage/TemporaryDirectory.h"

// A desktop host over a fresh data directory, set as the bridge's host; its log lines are kept.
// The bridge starts and ends without pending callbacks.
class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override { resetBridge(); }
    void TearDown() override {
        platform::setHost(nullptr);
        resetBridge();
    }

    const std::filesystem::path& dataDirectory() const { return folder.getPath(); }

    void writeSettings(const std::string& text) const {
        std::ofstream(dataDirectory() / "settings.json", std::ios::binary) << text;
    }

    // Creates the host (after writeSettings, which it reads once) and sets it.
    platform::DesktopHost& startHost() {
        host = std::make_shared<platform::DesktopHost>(
            dataDirectory(), [this](const std::string& line) { logLines.push_back(line); });
        platform::setHost(host);
        return *host;
    }

    // Frames of dt seconds, each advancing the host and then polling as the main scene does.
    void runFrames(int frames, float dt) {
        for (int frame = 0; frame < frames; ++frame) {
            host->update(dt);
            Native_CheckPollingAll();
        }
    }

    TemporaryDirectory folder;
    std::shared_ptr<platform::DesktopHost> host;
    std::vector<std::string> logLines;
};
