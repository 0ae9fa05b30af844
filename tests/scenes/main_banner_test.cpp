#include <gtest/gtest.h>

#include "main_scene_test_support.h"
#include "platform/HostCalls.h"
#include "tests/support/SavedState.h"

namespace {

class MainSceneBannerTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        markNamedUnit();
    }
    void siblingInstalled(bool installed) const {
        // Sets the host's reply for every later check, until it is called again.
        host->answer(platform::MAIN_ACTIVITY_CLASS, "Native_CheckApplicationInstalled",
                     "(Ljava/lang/String;)Z", installed);
    }
    engine::Texture* bannerPicture() const {
        // The logo and the advertisement share one menu item, so its current picture tells which
        // of them is up.
        return static_cast<engine::Sprite*>(main->getBannerItem()->getNormalImage())->getTexture();
    }
};

TEST_F(MainSceneBannerTest, ShownTwiceToAPlayerWhoHasTheSiblingAppThenNotAgain) {
    siblingInstalled(true);
    startMainScene();

    for (int shown = 1; shown <= 2; ++shown) {
        main->setDrovekBanner();
        EXPECT_TRUE(main->isDrovekBannerShown());
        EXPECT_EQ(bannerPicture(), texture("drovek_footer_banner.png"));
        EXPECT_EQ(gameState()->getDrovekBannerShowCount(), shown);
        main->unsetDrovekBanner();
        EXPECT_EQ(bannerPicture(), texture("logo_banner.png"));
    }
    host->clearCalls();

    main->setDrovekBanner();

    EXPECT_FALSE(main->isDrovekBannerShown());
    EXPECT_EQ(bannerPicture(), texture("logo_banner.png"));
    EXPECT_EQ(gameState()->getDrovekBannerShowCount(), 2);
    EXPECT_EQ(countHostCalls("Native_AdBannerSetDisable"), 0);
}

TEST_F(MainSceneBannerTest, WithoutTheSiblingAppTheAdvertisementAlwaysComes) {
    startMainScene();
    startFromSaved(*gameState(), {{"drovekBannerShowCount", 5}});

    main->setDrovekBanner();

    EXPECT_TRUE(main->isDrovekBannerShown());
    EXPECT_EQ(countHostCalls("Native_AdBannerSetDisable"), 1);
}

TEST_F(MainSceneBannerTest, TapOpensTheSiblingAppOrItsStorePageAndRestoresTheLogo) {
    struct Case {
        bool installed;
        const char* opened;
    };
    startMainScene();
    for (const Case& c :
         {Case{true, "Native_OpenInstalledApplication"}, Case{false, "Native_OpenStore"}}) {
        SCOPED_TRACE(c.opened);
        siblingInstalled(c.installed);
        startFromSaved(*gameState(), {{"drovekBannerShowCount", 0}});
        main->setDrovekBanner();
        host->clearCalls();
        audio->clearCalls();

        main->bannerLogoCallback(main->getBannerItem());

        EXPECT_EQ(countEffects("se_ok.ogg"), 1);
        ASSERT_EQ(countHostCalls(c.opened), 1);
        for (const platform::RecordedCall& call : host->calls()) {
            if (call.method == c.opened) {
                EXPECT_EQ(call.args, std::vector<platform::HostValue>{"varnek.lomat.drovek"});
            }
        }
        EXPECT_FALSE(main->isDrovekBannerShown());
        EXPECT_EQ(bannerPicture(), texture("logo_banner.png"));
        EXPECT_EQ(countHostCalls("Native_AdBannerSetEnable"), 1);
        EXPECT_EQ(countHostCalls("Native_AdBannerShow"), 1);
    }
}

TEST_F(MainSceneBannerTest, TheLogoDoesNothingWhenTapped) {
    startMainScene();
    host->clearCalls();

    main->bannerLogoCallback(main->getBannerItem());

    EXPECT_EQ(countEffects("se_ok.ogg"), 0);
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(MainSceneBannerTest, GoingToTheBackgroundEndsTheAdvertisement) {
    startMainScene();
    main->setDrovekBanner();

    gameState()->onEnterBackground();

    EXPECT_FALSE(main->isDrovekBannerShown());
    EXPECT_EQ(bannerPicture(), texture("logo_banner.png"));
}

}  // namespace
