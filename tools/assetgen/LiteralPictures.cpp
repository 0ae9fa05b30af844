#include "tools/assetgen/LiteralPictures.h"

namespace assetgen {

namespace {

struct LiteralPicture {
    const char* name;
    int width;
    int height;
    Look look;
    int kind = 0;
    int variant = 0;
};

// Sizes follow the layouts: the screen is 640 × 1136, the content area between the 100-point
// header and the 100-point banner strip 640 × 808, the footer 640 × 128 with 128-wide tabs.
constexpr LiteralPicture kPictures[] = {
    // Whole screen and main scene.
    {"bg.png", 640, 1136, Look::Background},
    {"title.png", 640, 1136, Look::Title},
    {"black.png", 640, 1136, Look::Black},
    {"transparent.png", 4, 4, Look::Transparent},
    {"logo_banner.png", 640, 100, Look::Header},
    {"drovek_footer_banner.png", 640, 100, Look::Button},
    {"drovek_footer_banner_selected.png", 640, 100, Look::DisabledButton},
    {"collection_new_badge.png", 56, 56, Look::Badge},
    {"touch_ripple.png", 96, 96, Look::Ripple},
    // Room: status header, balloon, advertising offer, fever aura.
    {"status.png", 640, 110, Look::LabelHeader},
    {"status_month.png", 96, 96, Look::Badge},
    {"status_exp_gauge_frame.png", 440, 30, Look::Plate},
    {"status_exp_gauge.png", 434, 26, Look::Header},
    {"status_help_button.png", 72, 72, Look::Button},
    // The profile button hangs from y 786 at the right edge: 88 wide, it ends left of the love
    // gauge's right end (x 540) instead of covering it.
    {"status_profile_button.png", 88, 84, Look::Button},
    {"status_live_skip_button.png", 170, 70, Look::Button},
    {"balloon_center_part.png", 16, 64, Look::BalloonCentre},
    {"balloon_left_part.png", 24, 64, Look::BalloonLeft},
    {"balloon_right_part.png", 24, 64, Look::BalloonRight},
    {"balloon_bottom_part.png", 32, 26, Look::BalloonTail},
    // The bonus button stands among the seats: small, it hides as few seated fans as it can.
    {"room_ad_button.png", 80, 80, Look::Button},
    {"ad_window_full.png", 540, 420, Look::Plate},
    {"ad_fever_icon.png", 160, 160, Look::Icon},
    {"ad_money_icon.png", 160, 160, Look::Icon},
    {"ad_yes_button.png", 220, 90, Look::Button},
    {"ad_no_button.png", 220, 90, Look::Button},
    {"aura1.png", 260, 340, Look::Glow},
    {"aura2.png", 260, 340, Look::Glow},
    {"aura3.png", 260, 340, Look::Glow},
    {"aura4.png", 260, 340, Look::Glow},
    {"aura5.png", 260, 340, Look::Glow},
    // In-room live.
    {"live_bg_balloon_1.png", 640, 908, Look::PartyBalloons, 0, 0},
    {"live_bg_balloon_2.png", 640, 908, Look::PartyBalloons, 0, 1},
    {"live_bg_monitor_1.png", 360, 200, Look::Monitor, 0, 0},
    {"live_bg_monitor_2.png", 360, 200, Look::Monitor, 0, 1},
    {"live_tap_text.png", 480, 80, Look::Text},
    {"live_finish_text.png", 480, 110, Look::Text},
    // Live screen.
    {"live_tour_button.png", 320, 100, Look::Button},
    {"live_ad_recover_button.png", 360, 80, Look::Button},
    {"live_back_button.png", 240, 80, Look::Button},
    {"live_love.png", 48, 48, Look::Icon},
    {"live_image_none.png", 480, 360, Look::ClosedStage},
    {"live_success_image_a.png", 480, 360, Look::LiveOutcome, 1, 0},
    {"live_success_image_b.png", 480, 360, Look::LiveOutcome, 1, 1},
    {"live_excellent_image_a.png", 480, 360, Look::LiveOutcome, 2, 0},
    {"live_excellent_image_b.png", 480, 360, Look::LiveOutcome, 2, 1},
    {"live_failure_image.png", 480, 360, Look::LiveOutcome, 0, 0},
    {"live_success_text.png", 480, 100, Look::Text},
    {"live_excellent_text.png", 480, 100, Look::Text},
    {"live_failure_text.png", 480, 100, Look::Text},
    // Power-ups.
    {"room_list.png", 640, 220, Look::Plate},
    {"sold_cover.png", 180, 180, Look::Badge},
    {"adventure_list_ad.png", 640, 220, Look::Plate},
    {"free_apply_text.png", 300, 60, Look::Text},
    // Collection and its dialogs.
    {"collection_idol_profile_icon.png", 420, 140, Look::Icon},
    {"collection_idol_jacket_icon_locked.png", 170, 150, Look::LockedIcon},
    {"collection_story_unknown_icon.png", 600, 140, Look::LockedIcon},
    {"collection_idol_idol_text.png", 420, 60, Look::Text},
    {"collection_idol_event_text.png", 420, 60, Look::Text},
    {"collection_idol_jacket_text.png", 420, 60, Look::Text},
    {"dialog_title_bg.png", 560, 80, Look::Plate},
    {"text_window.png", 560, 120, Look::Plate},
    {"twitter_icon.png", 80, 80, Look::Button},
    {"glass.png", 90, 90, Look::Button},
    {"change.png", 90, 90, Look::Button},
    // Profile, nickname list and unit naming.
    {"profile_rank_base.png", 600, 100, Look::Plate},
    {"profile_unit_base.png", 600, 56, Look::Plate},
    {"profile_base.png", 600, 76, Look::Plate},
    {"profile_back_button.png", 110, 64, Look::Button},
    {"profile_nickname_button.png", 200, 64, Look::Button},
    {"nickname_bg.png", 600, 740, Look::Plate},
    {"nickname_fame.png", 540, 64, Look::Plate},
    {"nickname_complete.png", 540, 64, Look::Plate},
    {"nickname_list_head.png", 540, 56, Look::Header},
    {"nickname_plate.png", 560, 70, Look::Plate},
    {"nickname_plate_locked.png", 560, 70, Look::LockedIcon},
    {"unit_text.png", 560, 80, Look::Text},
    // Unit naming: the plate ends below the jacket's lower edge (y 283) and the OK button's top
    // (y 140) below the random and default buttons' lower edge (y 148).
    {"unit_base.png", 560, 64, Look::Plate},
    {"unit_random_button.png", 200, 64, Look::Button},
    {"unit_init_button.png", 200, 64, Look::Button},
    {"unit_ok_button.png", 240, 60, Look::Button},
    // Story player.
    {"story_next_button.png", 50, 50, Look::Badge},
    {"story_skip_button.png", 150, 60, Look::Button},
    // Month clear and the fame popup.
    {"clear_text.png", 560, 100, Look::Text},
    // The month clear celebrates as a great live does.
    {"clear_image_a.png", 560, 400, Look::LiveOutcome, 2, 0},
    {"clear_image_b.png", 560, 400, Look::LiveOutcome, 2, 1},
    {"clear_plate.png", 560, 170, Look::Plate},
    // The two rows' words, read beside their amounts.
    {"clear_fame.png", 150, 48, Look::Text},
    {"clear_money.png", 150, 48, Look::Text},
    {"clear_go_button.png", 240, 90, Look::Button},
    {"fame_popup_bg.png", 560, 640, Look::Plate},
    {"fame_popup_title.png", 480, 80, Look::Text},
    {"fame_popup_description.png", 480, 120, Look::Text},
    {"fame_popup_nickname.png", 480, 70, Look::Plate},
    {"fame_popup_jacket.png", 480, 70, Look::Text},
    // Help dialog and tutorial pages.
    // The close button stands on the dialog's top right corner, 10 inside: at 560 wide the
    // dialog leaves it inside the screen.
    {"help_bg.png", 560, 720, Look::Plate},
    {"help_text.png", 400, 70, Look::Text},
    // The titles are white labels: the plate is dark so that they read.
    {"help_plate.png", 540, 60, Look::Header},
    {"drovek_banner.png", 520, 120, Look::Button},
    {"dialog_close_button.png", 80, 80, Look::Button},
    {"tutorial_yes_button.png", 220, 80, Look::Button},
    {"tutorial_no_button.png", 220, 80, Look::Button},
    {"tutorial_next_button.png", 220, 80, Look::Button},
    {"tutorial_close_button.png", 220, 80, Look::Button},
};

}  // namespace

PictureList literalPictures() {
    PictureList pictures;
    for (const LiteralPicture& picture : kPictures) {
        pictures.push_back({picture.name,
                            picture.width,
                            picture.height,
                            picture.look,
                            picture.kind,
                            picture.variant,
                            {}});
    }
    return pictures;
}

}  // namespace assetgen
