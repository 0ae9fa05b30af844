/*
 * Writes one music track and one effect into a temporary folder and loads them back through
 * SDL_mixer, each by the call for its kind. It runs on SDL's dummy driver, so no sound hardware is
 * needed, and it is skipped where audio cannot be opened.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "tools/assetgen/sound/SoundSet.h"

namespace {

namespace fs = std::filesystem;

// The game plays these files through SDL_mixer: music streamed, effects decoded into chunks.
TEST(SoundMixer, LoadsATrackAsMusicAndAnEffectAsAChunk) {
    // SDL reads this variable when audio starts, so it must be set before the call below; the 1
    // replaces any value already there.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GTEST_SKIP() << "no dummy audio driver: " << SDL_GetError();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // GTEST_SKIP returns at once, so the subsystem started above is shut down first.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio device: " << Mix_GetError();
    }
    const fs::path folder =
        fs::temp_directory_path() / ("pomerune_mixer_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    ASSERT_TRUE(assetgen::writeSoundFile("bgm_main_04_short.ogg", folder, error)) << error;
    ASSERT_TRUE(assetgen::writeSoundFile("se_door_open.ogg", folder, error)) << error;

    Mix_Music* const music = Mix_LoadMUS((folder / "bgm_main_04_short.ogg").c_str());
    EXPECT_NE(music, nullptr) << Mix_GetError();
    if (music != nullptr) {
        EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
        Mix_FreeMusic(music);
    }
    Mix_Chunk* const chunk = Mix_LoadWAV((folder / "se_door_open.ogg").c_str());
    EXPECT_NE(chunk, nullptr) << Mix_GetError();
    if (chunk != nullptr) {
        EXPECT_GT(chunk->alen, 0u);
        Mix_FreeChunk(chunk);
    }

    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    fs::remove_all(folder);
}

}  // namespace
