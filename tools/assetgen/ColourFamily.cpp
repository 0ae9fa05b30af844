/*
 * Picks the colours of a picture from the start of its file name. colourFamilyOf walks the prefix
 * table from the top and takes the first match, so the order of the rows is part of the rule. The
 * table points at the constants above it, and the returned reference therefore stays valid for the
 * whole run.
 */
#include "tools/assetgen/ColourFamily.h"

#include <array>
#include <string_view>
#include <utility>

namespace assetgen {

namespace {

// The fallback: no row of the table points to it. Values go by position in these constants: screen
// name, light, dark, ink.
constexpr ColourFamily kMain = {
    "メイン", {225, 232, 245, 255}, {96, 112, 150, 255}, {30, 36, 60, 255}};
constexpr ColourFamily kRoom = {
    "ルーム", {255, 228, 196, 255}, {214, 122, 52, 255}, {70, 36, 10, 255}};
constexpr ColourFamily kStage = {
    "ステージ", {236, 210, 255, 255}, {118, 56, 178, 255}, {40, 12, 70, 255}};
constexpr ColourFamily kLive = {
    "ライブ", {255, 214, 234, 255}, {222, 60, 140, 255}, {80, 10, 44, 255}};
constexpr ColourFamily kPowerup = {
    "強化", {214, 246, 206, 255}, {62, 156, 72, 255}, {16, 56, 20, 255}};
constexpr ColourFamily kCollection = {
    "コレクション", {208, 232, 255, 255}, {46, 110, 200, 255}, {10, 34, 76, 255}};
constexpr ColourFamily kProfile = {
    "プロフィール", {204, 244, 240, 255}, {28, 146, 140, 255}, {8, 52, 50, 255}};
constexpr ColourFamily kStory = {
    "ストーリー", {238, 226, 214, 255}, {132, 92, 66, 255}, {50, 30, 18, 255}};
constexpr ColourFamily kTutorial = {
    "チュートリアル", {255, 248, 200, 255}, {206, 170, 30, 255}, {70, 56, 0, 255}};
constexpr ColourFamily kClear = {
    "クリア", {255, 240, 206, 255}, {220, 150, 20, 255}, {80, 50, 0, 255}};

// Earlier prefixes win, so the longer of two overlapping prefixes comes first.
constexpr std::array<std::pair<std::string_view, const ColourFamily*>, 41> kPrefixes = {{
    {"live_bg_", &kStage},
    {"live_title_", &kStage},
    {"live_lyric_", &kStage},
    {"live_tap_", &kStage},
    {"live_finish_", &kStage},
    {"status_live_", &kStage},
    {"header_live", &kLive},
    {"live_", &kLive},
    {"room_list", &kPowerup},
    {"room_", &kRoom},
    {"status", &kRoom},
    {"balloon_", &kRoom},
    {"ad_", &kRoom},
    {"aura", &kRoom},
    {"fan_", &kRoom},
    {"rare_fan_", &kRoom},
    {"goods_", &kRoom},
    {"kanako_", &kStage},
    {"mana_", &kStage},
    {"arisa_", &kStage},
    {"powerup_", &kPowerup},
    {"sold_", &kPowerup},
    {"adventure_", &kPowerup},
    {"free_apply", &kPowerup},
    {"collection_", &kCollection},
    {"dialog_", &kCollection},
    {"portrait_", &kCollection},
    {"glass", &kCollection},
    {"change", &kCollection},
    {"text_window", &kCollection},
    {"profile_", &kProfile},
    {"nickname_", &kProfile},
    {"unit_", &kProfile},
    {"jacket_", &kProfile},
    {"story_", &kStory},
    {"name_", &kStory},
    {"eyecatch_", &kStory},
    {"tutorial_", &kTutorial},
    {"help_", &kTutorial},
    {"clear_", &kClear},
    {"fame_popup_", &kClear},
}};

}  // namespace

// live_bg_3.png meets "live_bg_" first and gets kStage, while live_tour_button.png passes those
// rows and falls to "live_" and kLive. Likewise "room_list" must stay above "room_", and
// "status_live_" above "status". Matching is case-sensitive.
const ColourFamily& colourFamilyOf(const std::string& fileName) {
    // The table's size is written out, so change it with the rows: a slot left unfilled would hold
    // an empty prefix, which every name starts with, and a null family.
    for (const auto& [prefix, family] : kPrefixes) {
        if (std::string_view(fileName).starts_with(prefix)) {
            return *family;
        }
    }
    return kMain;
}

}  // namespace assetgen
