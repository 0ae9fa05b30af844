#include "app/Demo.h"

#include <stdlib.h>

#include <optional>

#include "app/AssetPaths.h"
#include "app/DemoContactSheet.h"
#include "app/DesktopHostOverlay.h"
#include "app/GameApplication.h"
#include "app/ScriptDriver.h"
#include "app/TitleScene.h"
#include "characters/OtakuCharacter.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/core/Director.h"
#include "game/Clock.h"
#include "game/Game.h"
#include "platform/Host.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "story/StoryLayer.h"
#include "ui/catalogue/TutorialType.h"

namespace fs = std::filesystem;

namespace {

// The program's own frame, for taps; waiting runs in longer frames, which the engine steps
// exactly (leftover time carries across action boundaries).
constexpr float FRAME = static_cast<float>(GameApplication::FRAME_INTERVAL);
constexpr float LONG_FRAME = 0.1f;
constexpr engine::Vec2 SCREEN_CENTRE{320, 568};
// Inside the story's text window, where a tap reads on.
constexpr engine::Vec2 STORY_TEXT_WINDOW{320, 150};
// Taps on the opening before its picture is taken: its first lines.
constexpr int OPENING_TAPS = 3;
// Fans in April's corridor, and taps on them that complete the month's love.
constexpr int CORRIDOR_FANS = 6;
constexpr int TAPS_TO_LEVEL_UP = 3;
constexpr int SEATED_FANS = 8;

engine::Director& director() {
    return engine::Director::getInstance();
}

// The game in one run over a headless loop: the desktop host and its overlay, the generated
// assets, the data folder given; the game's time follows the loop's frames on `clock`.
class DemoRun {
  public:
    DemoRun(const fs::path& data, FrameClock& clock) {
        overlay_ = DesktopHostOverlay::install(data, [](const std::string&) {});
        loop_.emplace(application_);
        loop_->setFrameListener([&clock](float dt) { clock.advance(dt); });
        launched_ = loop_->launch();
        loop_->stepFrames(1, FRAME);
    }
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;
    ~DemoRun() {
        loop_->quit();
        loop_.reset();
        director().reset();
        overlay_ = nullptr;
        platform::setHost(nullptr);
    }

    bool launched() const { return launched_; }

    void runSeconds(float seconds) {
        for (; seconds > LONG_FRAME; seconds -= LONG_FRAME) {
            loop_->stepFrames(1, LONG_FRAME);
        }
        loop_->stepFrames(1, seconds);
    }
    void tap(engine::Vec2 at) { loop_->tap(at); }
    // From the title into the main scene, keeping a picture of the title when asked.
    void leaveTitle(bool photograph) {
        runSeconds(1.0f);
        if (photograph) {
            keep("title.png", "タイトル");
        }
        tap(SCREEN_CENTRE);
        runSeconds(TitleScene::FADE_TO_MAIN_SECONDS + 0.5f);
    }
    // The screen as it is now, under its caption.
    void keep(const std::string& name, const std::string& caption) {
        const engine::Texture* frame = loop_->getFramebuffer();
        engine::RefPtr<engine::Texture> copy =
            engine::Texture::create(frame->getWidth(), frame->getHeight());
        std::copy(frame->getData(), frame->getData() + frame->getByteCount(), copy->getData());
        shots.push_back({std::move(copy), caption});
        names.push_back(name);
    }

    std::vector<DemoContactSheet::Shot> shots;
    std::vector<std::string> names;

  private:
    engine::RefPtr<DesktopHostOverlay> overlay_;
    GameApplication application_;
    std::optional<engine::HeadlessLoop> loop_;
    bool launched_ = false;
};

// April in the room with every tutorial behind the player: fans waiting in the corridor, a few
// seated, and the month's love a few taps short.
void saveAprilInTheRoom(const fs::path& data) {
    Game arranged;
    arranged.store().openStore(data);
    GameManager* const game = &arranged.state();
    game->resetToNewGame();
    for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
        game->progress().tutorialEnded(tutorial);
    }
    game->progress().setStoryShown(MONTH_APRIL + 18);
    game->calendar().addLove(game->calendar().getNeedLoveToNextMonth(MONTH_APRIL) -
                             TAPS_TO_LEVEL_UP * game->getLoveOfOtakuWithBonus(FAN_BOY_STUDENT));
    game->crowd().setCorridor(std::vector<int>(CORRIDOR_FANS, FAN_BOY_STUDENT));
    game->crowd().setLine(std::vector<int>(SEATED_FANS, FAN_GIRL_STUDENT));
    // Kept as the program keeps a game that goes to the background.
    arranged.enterBackground();
    arranged.store().closeStore();
}

// A fan walking the room's corridor, where a tap counts; none when there is no room or fan.
const OtakuCharacter* roamingCorridorFan() {
    const engine::Scene* scene = director().getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) {
        return nullptr;
    }
    const auto* main = dynamic_cast<const MainScene*>(scene->getChildren().front().get());
    const auto* room = main ? dynamic_cast<const RoomLayer*>(main->getCurrentLayer()) : nullptr;
    if (!room) {
        return nullptr;
    }
    for (const engine::RefPtr<engine::Node>& child : room->getFanContainer()->getChildren()) {
        const auto* fan = dynamic_cast<const OtakuCharacter*>(child.get());
        if (fan && child->getTag() == RoomLayer::TAG_CORRIDOR_FAN &&
            fan->getState() == OtakuCharacter::OtakuState::Roaming) {
            return fan;
        }
    }
    return nullptr;
}

std::optional<fs::path> makeDemoFolder() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) {
        return std::nullopt;
    }
    std::string pattern = (temporary / "pomerune-demo-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    return fs::path(pattern);
}

}  // namespace

Demo::Result Demo::run(const std::string& programPath, const std::vector<std::string>& assetDirs) {
    Result result;
    const std::optional<fs::path> folder = makeDemoFolder();
    if (!folder) {
        result.status = 1;
        result.error = "no temporary folder can be made for the demo";
        return result;
    }
    result.folder = *folder;
    const fs::path data = *folder / "data";
    std::error_code error;
    fs::create_directory(data, error);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(data.string());
    files.setSearchPaths(AssetPaths::searchPaths(
        assetDirs, AssetPaths::findGeneratedAssets(AssetPaths::programFolder(programPath))));

    // The demo plays in game time, as every headless run does, so that it shows the same on any
    // machine however fast the frames are stepped.
    FrameClock clock;
    std::vector<DemoContactSheet::Shot> shots;
    std::vector<std::string> names;
    const auto collect = [&shots, &names](DemoRun& run) {
        shots.insert(shots.end(), run.shots.begin(), run.shots.end());
        names.insert(names.end(), run.names.begin(), run.names.end());
    };
    {
        DemoRun opening(data, clock);
        if (opening.launched()) {
            opening.leaveTitle(true);
            for (int line = 0; line < OPENING_TAPS; ++line) {
                opening.tap(STORY_TEXT_WINDOW);
                opening.runSeconds(StoryLayer::TEXT_SKIPPABLE_DELAY + 0.6f);
            }
            opening.keep("opening.png", "オープニング");
        }
        collect(opening);
    }
    saveAprilInTheRoom(data);
    {
        DemoRun room(data, clock);
        if (room.launched()) {
            room.leaveTitle(false);
            room.runSeconds(1.0f);
            for (int tap = 0; tap < TAPS_TO_LEVEL_UP; ++tap) {
                if (const OtakuCharacter* fan = roamingCorridorFan()) {
                    room.tap(ScriptDriver::worldCentre(*fan));
                }
                room.runSeconds(tap + 1 < TAPS_TO_LEVEL_UP ? 2.0f : 1.5f);
                if (tap + 2 == TAPS_TO_LEVEL_UP) {
                    room.keep("room.png", "ファンをタップ");
                }
            }
            room.keep("level_up.png", "レベルアップ");
            room.runSeconds(5.0f);
            room.keep("next.png", "つぎの月へ");
        }
        collect(room);
    }
    files.setWritablePath("");
    files.setSearchPaths({});

    for (std::size_t index = 0; index < shots.size(); ++index) {
        const fs::path path = *folder / names[index];
        if (!engine::ImageIO::savePng(*shots[index].picture, path.string())) {
            result.status = 1;
            result.error = "cannot write " + path.string();
            return result;
        }
        result.screenshots.push_back(path);
    }
    const engine::RefPtr<engine::Texture> sheet = DemoContactSheet::compose(shots);
    result.contactSheet = *folder / "contact_sheet.png";
    if (!sheet || !engine::ImageIO::savePng(*sheet, result.contactSheet.string())) {
        result.status = 1;
        result.error = "cannot write " + result.contactSheet.string();
    }
    return result;
}

int Demo::runAndReport(const std::string& programPath, const std::vector<std::string>& assetDirs,
                       std::ostream& out, std::ostream& errors) {
    const Result result = run(programPath, assetDirs);
    if (result.status != 0) {
        errors << "demo: " << result.error << "\n";
        return result.status;
    }
    out << "demo: " << result.screenshots.size() << " screenshots in " << result.folder.string()
        << "\n"
        << "demo: contact sheet " << result.contactSheet.string() << "\n";
    return 0;
}
