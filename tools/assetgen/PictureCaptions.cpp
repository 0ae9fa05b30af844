/*
 * Maps a picture's file name to the Japanese words, or the short mark such as "×" or "OK", that
 * the picture carries. The pairs sit in one constant table, and the lookup walks it from the top
 * until a name is equal. The table is fixed at compile time and nothing writes to it, so calls
 * share no changing state and can come in any order. A name without an entry gives an empty string
 * instead of an error.
 */
#include "tools/assetgen/PictureCaptions.h"

#include <string_view>

namespace assetgen {

namespace {

// Both members point into string literals, which live as long as the program, so an entry owns
// nothing and the table can be constexpr.
struct Caption {
    // The key is the full name with its ".png", spelled as in the picture lists: a picture renamed
    // there but not here silently loses its words.
    std::string_view fileName;
    // An underscore, as in "プロ_フィール", is handed on unchanged, so whoever receives the words has to
    // deal with it.
    const char* words;
};

// Pictures the screens write labels on (plates, windows, the month circle, list rows) are not
// listed: their words are the game's own.
constexpr Caption kCaptions[] = {
    // Main scene.
    {"logo_banner.png", "ぽめるね"},
    {"drovek_footer_banner.png", "おすすめアプリ"},
    {"drovek_footer_banner_selected.png", "おすすめアプリ"},
    {"collection_new_badge.png", "NEW"},
    {"tab_room.png", "部屋"},
    {"tab_live.png", "ライブ"},
    {"tab_powerup.png", "強化"},
    {"tab_collection.png", "アルバム"},
    {"tab_room_disabled.png", "部屋"},
    {"tab_live_disabled.png", "ライブ"},
    {"tab_powerup_disabled.png", "強化"},
    {"tab_collection_disabled.png", "アルバム"},
    {"header_live.png", "ミニライブ"},
    {"header_powerup.png", "強化"},
    {"header_collection.png", "アルバム"},
    {"header_profile.png", "プロフィール"},
    {"header_nickname.png", "称号一覧"},
    {"header_unit.png", "ユニット名"},
    {"header_clear.png", "ノルマ達成"},
    // Room.
    {"status_help_button.png", "ヘルプ"},
    {"status_profile_button.png", "プロ_フィール"},
    {"status_live_skip_button.png", "スキップ"},
    {"room_ad_button.png", "ボーナス"},
    {"ad_fever_icon.png", "フィーバー"},
    {"ad_money_icon.png", "部費"},
    {"ad_yes_button.png", "はい"},
    {"ad_no_button.png", "いいえ"},
    {"live_tap_text.png", "タップで応援！"},
    {"live_finish_text.png", "ライブ終了！"},
    // Live screen.
    {"live_tour_button.png", "ミニライブに出発！"},
    {"live_ad_recover_button.png", "動画を見て回数を回復"},
    {"live_back_button.png", "もどる"},
    {"live_love.png", "人気"},
    {"live_success_text.png", "ライブ成功！"},
    {"live_excellent_text.png", "ライブ大成功！！"},
    {"live_failure_text.png", "ライブ失敗…"},
    // Power-ups.
    {"powerup_tab_1.png", "ライブ"},
    {"powerup_tab_2.png", "ファン"},
    {"powerup_tab_3.png", "グッズ"},
    {"powerup_tab_4.png", "部屋"},
    {"sold_cover.png", "購入済み"},
    {"free_apply_text.png", "無料！"},
    // Collection.
    {"collection_tab_idol.png", "アイドル"},
    {"collection_tab_fan.png", "ファン"},
    {"collection_tab_rare_fan.png", "レアファン"},
    {"collection_tab_event.png", "イベント"},
    {"collection_idol_profile_icon.png", "プロフィール"},
    {"collection_idol_idol_text.png", "アイドル"},
    {"collection_idol_event_text.png", "イベント"},
    {"collection_idol_jacket_text.png", "アルバムジャケット"},
    {"twitter_icon.png", "投稿"},
    {"glass.png", "拡大"},
    {"change.png", "切替"},
    {"dialog_close_button.png", "×"},
    {"dialog_close_button_idol.png", "×"},
    {"dialog_close_button_fan.png", "×"},
    {"dialog_close_button_rare_fan.png", "×"},
    {"dialog_close_button_event.png", "×"},
    // Profile, nickname list and unit naming.
    {"profile_back_button.png", "もどる"},
    {"profile_nickname_button.png", "称号一覧"},
    {"nickname_fame.png", "総合人気"},
    {"nickname_complete.png", "称号コンプリート"},
    {"nickname_list_head.png", "称号一覧"},
    {"unit_text.png", "ユニット名を決めよう！"},
    {"unit_random_button.png", "ランダム"},
    {"unit_init_button.png", "デフォルト"},
    {"unit_ok_button.png", "OK"},
    // Story player, month clear and the fame popup.
    {"story_next_button.png", "▼"},
    {"story_skip_button.png", "スキップ"},
    {"clear_text.png", "今月のノルマ達成！"},
    {"clear_fame.png", "総合人気"},
    {"clear_money.png", "部費"},
    {"clear_go_button.png", "次へ"},
    {"fame_popup_title.png", "ランクアップ！"},
    {"fame_popup_description.png", "総合人気が上がって_新しいごほうびを手に入れた！"},
    {"fame_popup_jacket.png", "新しいアルバムジャケット"},
    // Help dialog and tutorial pages.
    {"help_text.png", "ヘルプ"},
    {"drovek_banner.png", "おすすめアプリ"},
    {"tutorial_yes_button.png", "はい"},
    {"tutorial_no_button.png", "いいえ"},
    {"tutorial_next_button.png", "次へ"},
    {"tutorial_close_button.png", "閉じる"},
};

}  // namespace

// "clear_money.png" gives "部費", while "clear_money" without the extension matches no entry and
// gives "".
std::string captionOf(const std::string& fileName) {
    for (const Caption& caption : kCaptions) {
        // The whole name is compared, case included, so "dialog_close_button.png" can't match
        // "dialog_close_button_fan.png" and the order of entries matters only if a name is listed
        // twice: the first would win.
        if (caption.fileName == fileName) {
            // The return type makes this a new string, which the caller may keep or change without
            // touching the table.
            return caption.words;
        }
    }
    // Reached for plates such as "nickname_plate.png", whose words the screens write themselves; a
    // misspelled name ends here too and looks the same to the caller.
    return "";
}

}  // namespace assetgen
