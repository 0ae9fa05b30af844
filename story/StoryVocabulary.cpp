/*
 * Gathers the words and resource names of the story scripts as lists of strings, and collects the
 * arguments that the scripts really use. The fixed lists are built on the first call, stay in
 * memory until the program ends and are handed out by const reference, so a caller may keep the
 * reference but not change the list. The collected arguments are a new vector on each call, read
 * from the records of all episodes. A caller can set the two side by side; nothing here compares
 * them.
 */
#include "story/StoryVocabulary.h"

#include <algorithm>
#include <cstdio>

#include "story/StoryData.h"

// The first three are the names that slotOfSpeaker gives an idol's slot, in slot order; the others
// fall to the slot of everyone else.
const std::vector<std::string>& getStorySpeakers() {
    static const std::vector<std::string> speakers = {
        "姫奈子", "真名", "アリサ", "杏",     "司会",     "女性",     "観客",
        "黒川",   "祖父", "女生徒", "ファン", "一般人Ａ", "一般人Ｂ", "教師",
    };
    return speakers;
}

// The words of EFFECT_WORDS in the same order. One that is listed only here would make the effect
// command wait for a tap.
const std::vector<std::string>& getStoryEffectWords() {
    static const std::vector<std::string> words = {
        "フェードイン",
        "ゆっくりフェードイン",
        "すばやくフェードイン",
        "フェードアウト",
        "ゆっくりフェードアウト",
        "すばやくフェードアウト",
        "シェイク",
        "ウェイト",
        "ウェイト短",
    };
    return words;
}

// The words the image command takes for clearing slots. The name and text commands know only the
// first of them.
const std::vector<std::string>& getStoryHideWords() {
    static const std::vector<std::string> words = {"<HIDE>", "<HIDE_KANA>", "<HIDE_MANA>",
                                                   "<HIDE_ARIS>", "<HIDE_OTHER>"};
    return words;
}

// No name here contains "EventCG", so the background command draws them all at scale 2.
const std::vector<std::string>& getStoryBackgroundNames() {
    static const std::vector<std::string> names = {
        "black",
        "white",
        "bg_school_gate",
        "bg_classroom",
        "bg_club_room",
        "bg_corridor",
        "bg_gym",
        "bg_schoolyard",
        "bg_rooftop",
        "bg_village_road",
        "bg_rice_field",
        "bg_shrine",
        "bg_festival_night",
        "bg_mall",
        "bg_station",
        "bg_kanako_home",
        "bg_mana_home",
        "bg_arisa_home",
        "bg_town_hall",
        "bg_stage",
        "bg_backstage",
        "bg_night_sky",
        "bg_beach",
        "bg_kyoto",
        "bg_snow_road",
        "bg_christmas_street",
        "bg_arena",
        "bg_dome",
    };
    return names;
}

const std::vector<std::string>& getStoryEventPictureNames() {
    static const std::vector<std::string> names = [] {
        constexpr int EVENT_PICTURE_COUNT = 13;
        std::vector<std::string> list;
        for (int event = 0; event < EVENT_PICTURE_COUNT; ++event) {
            char name[16];
            // Gives "EventCG_00" to "EventCG_12". Ten characters and the closing zero fit the
            // buffer of 16.
            std::snprintf(name, sizeof name, "EventCG_%02d", event);
            list.emplace_back(name);
        }
        return list;
    }();
    return names;
}

const std::vector<std::string>& getStoryCharacterPictureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const char* const idol : {"kana", "mana", "aris"}) {
            for (const char outfit : {'A', 'B', 'C'}) {
                // The idols give 3 x 3 x 4 = 36 names, from "kana_A_1" to "aris_C_4"; with the 14
                // others below the list has 50.
                for (int expression = 1; expression <= 4; ++expression) {
                    list.push_back(std::string(idol) + "_" + outfit + "_" +
                                   std::to_string(expression));
                }
            }
        }
        for (const char* const other :
             {"ann_A_1", "ann_A_2", "ann_B_1", "ann_B_2", "ojiji", "kurokawa", "schoolgirl",
              "teacher", "mc", "woman", "fan", "person_a", "person_b", "audience"}) {
            list.emplace_back(other);
        }
        return list;
    }();
    return names;
}

const std::vector<std::string>& getStoryMusicNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int track = 1; track <= 6; ++track) {
            // The zero is part of the fixed text, so this holds for one-digit tracks: 10 would
            // become "bgm_main_010". The ending is left off, since the music command adds ".ogg"
            // itself.
            list.push_back("bgm_main_0" + std::to_string(track));
            list.push_back("bgm_main_0" + std::to_string(track) + "_short");
        }
        for (const char* const mood : {"bgm_daily", "bgm_comical", "bgm_serious", "bgm_sad",
                                       "bgm_festival", "bgm_night", "bgm_hope", "bgm_ending"}) {
            list.emplace_back(mood);
        }
        return list;
    }();
    return names;
}

// Names without their ending: the sound command turns "knock" into "knock.ogg".
const std::vector<std::string>& getStorySoundEffectNames() {
    static const std::vector<std::string> names = {
        "cheer1",    "se_door_open", "se_ok",   "se_success", "se_failure",
        "se_unlock", "fusuma-open2", "knock",   "footsteps",  "school_bell",
        "applause",  "crow",         "cicada",  "fireworks",  "phone_ring",
        "thunder",   "splash",       "shutter", "heartbeat",  "whistle",
    };
    return names;
}

// Arguments come back as written, with placeholders such as "<UNIT>" still in them, in the order
// of their first use.
std::vector<std::string> getStoryScriptArguments(int command) {
    std::vector<std::string> arguments;
    for (int episode = 0; episode < STORY_INDEX_COUNT; ++episode) {
        // Set anew for each episode, so that one without data does not read the records of the
        // episode before again.
        const StoryData* records = nullptr;
        int count = 0;
        getStoryData(episode, &records, &count);
        for (int index = 0; index < count; ++index) {
            const StoryData& record = records[index];
            if (record.command != command || !record.argument) {
                continue;
            }
            // Compares the text, not the pointer, so equal arguments from different records are
            // kept once: "a", "b", "a" gives "a", "b".
            if (std::find(arguments.begin(), arguments.end(), record.argument) == arguments.end()) {
                arguments.emplace_back(record.argument);
            }
        }
    }
    return arguments;
}
