/*
 * Gives game code a named, typed getter for a remote key, so that callers need neither the key
 * enum nor the value's type. A getter passes its key to Int, Bool or Text, which ask
 * RemoteConfigController; there an active campaign's override wins over the value in RemoteConfig.
 * The text is parsed anew on every call, and two calls may differ if a fetch or a campaign change
 * comes between them. Code that needs one steady value through an operation should read it once
 * and keep it.
 */
#pragma once

#include "app/remote_config/RemoteConfigController.h"

namespace VELKO::App
{
/// One typed getter for each remote key. Nothing is cached, so the next read sees a fetch or a campaign change.
class RemoteConfigValues
{
public:
    // Numbers
    static int ads_banner_levels_count_from_startup() { return Int(Key::ads_banner_levels_count_from_startup); }
    static int ads_inter_book_closed_start_delay_inter_s()
    {
        // With "30" in the active campaign's overrides and "60" in RemoteConfig this returns 30.
        // Once the campaign ends, the next call returns 60.
        return Int(Key::ads_inter_book_closed_start_delay_inter_s);
    }
    static int ads_inter_book_closed_start_session() { return Int(Key::ads_inter_book_closed_start_session); }
    static int ads_inter_diary_close_min_day() { return Int(Key::ads_inter_diary_close_min_day); }
    static int ads_inter_from_minimize_start_day() { return Int(Key::ads_inter_from_minimize_start_day); }
    // The spelling belongs to the key. Names from the service, the cache and the campaigns are
    // matched exactly, so a respelled key would no longer receive their values.
    static int ads_inter_open_achievments_delay_s() { return Int(Key::ads_inter_open_achievments_delay_s); }
    static int ads_inter_open_extrawords_delay_s() { return Int(Key::ads_inter_open_extrawords_delay_s); }
    // The count and the start day below are separate keys. Neither getter looks at the other, so
    // the caller has to combine them.
    static int ads_inter_shuffle_count() { return Int(Key::ads_inter_shuffle_count); }
    static int ads_inter_shuffle_start_day() { return Int(Key::ads_inter_shuffle_start_day); }
    static int ads_inter_solved_word_count() { return Int(Key::ads_inter_solved_word_count); }
    static int ads_inter_swipe_to_game_min_day() { return Int(Key::ads_inter_swipe_to_game_min_day); }
    static int ads_inter_use_booster_count() { return Int(Key::ads_inter_use_booster_count); }
    static int ads_interstitial_distance_levels() { return Int(Key::ads_interstitial_distance_levels); }
    // No getter checks a range. Whatever number the text parses to is returned, so limits are up
    // to the caller.
    static int ads_interstitial_level_start_day_min() { return Int(Key::ads_interstitial_level_start_day_min); }
    static int ads_rewarded_timer_hint() { return Int(Key::ads_rewarded_timer_hint); }
    static int ads_rewarded_timer_shop() { return Int(Key::ads_rewarded_timer_shop); }
    static int ads_rewarded_timer_shop_hint() { return Int(Key::ads_rewarded_timer_shop_hint); }
    static int casper_hint_idle_delay() { return Int(Key::casper_hint_idle_delay); }
    static int chest_open_delay() { return Int(Key::chest_open_delay); }
    static int chest_open_delay_start_day() { return Int(Key::chest_open_delay_start_day); }
    static int chests_condition_low() { return Int(Key::chests_condition_low); }
    static int clothes_game_for_take() { return Int(Key::clothes_game_for_take); }
    static int coins_for_fb_like_page() { return Int(Key::coins_for_fb_like_page); }
    static int coins_for_fb_login() { return Int(Key::coins_for_fb_login); }
    static int coins_for_game_ads() { return Int(Key::coins_for_game_ads); }
    static int coins_for_hint_ads() { return Int(Key::coins_for_hint_ads); }
    // Zero can mean a configured 0, a text that does not parse, or a key that no layer holds; the
    // caller cannot tell these apart.
    static int coins_for_level() { return Int(Key::coins_for_level); }
    static int coins_for_multi_completed_words() { return Int(Key::coins_for_multi_completed_words); }
    static int coins_for_share_screen() { return Int(Key::coins_for_share_screen); }
    static int coins_for_shop_ads() { return Int(Key::coins_for_shop_ads); }
    static int coins_for_solve_word() { return Int(Key::coins_for_solve_word); }
    static int coins_for_special_hint_ads() { return Int(Key::coins_for_special_hint_ads); }
    static int coins_for_splash_word() { return Int(Key::coins_for_splash_word); }
    static int finish_continue_button_delay() { return Int(Key::finish_continue_button_delay); }
    // This getter and the next two read keys that end in "_2", though their own names do not. A
    // remote value or campaign override must use the key's name: one sent as
    // "game_hard_disable_coins" does not reach this getter.
    static int game_hard_disable_coins() { return Int(Key::game_hard_disable_coins_2); }
    static int game_hard_enable_coins() { return Int(Key::game_hard_enable_coins_2); }
    static int game_hard_enable_nohints_levels() { return Int(Key::game_hard_enable_nohints_levels_2); }
    static int hint_free_sleeping_delay() { return Int(Key::hint_free_sleeping_delay); }
    // The coins and the delay are two keys, as are those of the low pair. A campaign that
    // overrides just the coins leaves the delay to come from RemoteConfig, so the two can stem
    // from different layers.
    static int hint_free_sleeping_high_coins() { return Int(Key::hint_free_sleeping_high_coins); }
    static int hint_free_sleeping_high_coins_delay() { return Int(Key::hint_free_sleeping_high_coins_delay); }
    static int hint_free_sleeping_low_coins() { return Int(Key::hint_free_sleeping_low_coins); }
    static int hint_free_sleeping_low_coins_delay() { return Int(Key::hint_free_sleeping_low_coins_delay); }
    static int hint_letter_next_discount() { return Int(Key::hint_letter_next_discount); }
    static int levels_for_daily_reward() { return Int(Key::levels_for_daily_reward); }
    static int lucky_wheel_condition_rich() { return Int(Key::lucky_wheel_condition_rich); }
    // This value, the two counts below and the switch offer_disable_banner_show_after_first_inter
    // are independent reads. None of them takes the others into account.
    static int offer_disable_banner_delay_time_for_show() { return Int(Key::offer_disable_banner_delay_time_for_show); }
    static int offer_disable_banner_inters_completed_for_show()
    {
        return Int(Key::offer_disable_banner_inters_completed_for_show);
    }
    static int offer_disable_banner_levels_completed_for_show()
    {
        return Int(Key::offer_disable_banner_levels_completed_for_show);
    }
    static int rewarded_offer_after_shop_less_coins() { return Int(Key::rewarded_offer_after_shop_less_coins); }
    static int shop_chests_bubble_coins() { return Int(Key::shop_chests_bubble_coins); }
    static int shop_chests_bubble_delay() { return Int(Key::shop_chests_bubble_delay); }
    static int shop_chests_bubble_duration() { return Int(Key::shop_chests_bubble_duration); }
    static int shop_chests_offer_coins() { return Int(Key::shop_chests_offer_coins); }
    static int shop_chests_offer_levels() { return Int(Key::shop_chests_offer_levels); }
    static int special_clinic_timer_extraword() { return Int(Key::special_clinic_timer_extraword); }
    static int special_clinic_timer_word() { return Int(Key::special_clinic_timer_word); }
    // A price that does not parse reads as 0, not as the shipped price, because the default serves
    // just for an absent key.
    static int special_levels_live_coin_price() { return Int(Key::special_levels_live_coin_price); }
    static int special_levels_live_max() { return Int(Key::special_levels_live_max); }
    static int special_levels_live_timeout() { return Int(Key::special_levels_live_timeout); }
    // The offer is spread over several keys: its two intervals are numbers here, and its id is a
    // text read by special_offer_1_id.
    static int special_offer_1_delay_interval() { return Int(Key::special_offer_1_delay_interval); }
    static int special_offer_1_interval() { return Int(Key::special_offer_1_interval); }
    static int special_offer_starter_kit_interval() { return Int(Key::special_offer_starter_kit_interval); }
    static int special_offer_starter_kit_min_coins() { return Int(Key::special_offer_starter_kit_min_coins); }
    // Returned as a bare number. The unit is not part of the value, so a caller must use the one
    // the key is configured in.
    static int special_offer_starter_kit_time() { return Int(Key::special_offer_starter_kit_time); }
    static int special_paris_block_location() { return Int(Key::special_paris_block_location); }
    static int special_paris_certificate_price() { return Int(Key::special_paris_certificate_price); }
    // Before the first fetch ends this comes from the cache or the shipped defaults, unless a
    // campaign overrides it. A caller that applies it just once keeps what was current at that
    // moment.
    static int start_coins_count() { return Int(Key::start_coins_count); }
    // The matching level limit, temp_bonus_free_hints_min_level, is a text and is not applied
    // here.
    static int temp_bonus_free_hints_count_words() { return Int(Key::temp_bonus_free_hints_count_words); }
    static int temp_bonus_free_hints_time_length() { return Int(Key::temp_bonus_free_hints_time_length); }
    static int temp_bonus_x2_count_words() { return Int(Key::temp_bonus_x2_count_words); }
    static int temp_bonus_x2_time_length() { return Int(Key::temp_bonus_x2_time_length); }
    // Easily confused with coins_for_multi_completed_words. Both return int, so the compiler does
    // not notice when one is used for the other.
    static int words_for_multi_completed_coins() { return Int(Key::words_for_multi_completed_coins); }

    // Switches
    static bool ads_inter_first_narrative() { return Bool(Key::ads_inter_first_narrative); }
    // A switch whose text does not parse reads as false, even where the shipped default is true.
    static bool ads_inter_level_end_show_if_sticker_ads() { return Bool(Key::ads_inter_level_end_show_if_sticker_ads); }
    static bool ads_interstitial_show_on_continue() { return Bool(Key::ads_interstitial_show_on_continue); }
    // Independent of ads_show_banner_free_game: switching one off does not change what the other
    // returns.
    static bool ads_show_banner() { return Bool(Key::ads_show_banner); }
    static bool ads_show_banner_free_game() { return Bool(Key::ads_show_banner_free_game); }
    static bool comics_tutor_enabled() { return Bool(Key::comics_tutor_enabled); }
    static bool daily7_auto_close() { return Bool(Key::daily7_auto_close); }
    static bool game_auto_swipe_to_location() { return Bool(Key::game_auto_swipe_to_location); }
    static bool game_location_complete_by_diary() { return Bool(Key::game_location_complete_by_diary); }
    static bool game_show_location_on_level_start() { return Bool(Key::game_show_location_on_level_start); }
    // Does not consider leaderboard_enable_level, so a true here says nothing about the player's
    // level.
    static bool leaderboard_enable() { return Bool(Key::leaderboard_enable); }
    static bool leaderboard_friends() { return Bool(Key::leaderboard_friends); }
    static bool location_auto_upgrade_enable() { return Bool(Key::location_auto_upgrade_enable); }
    // Reads the switch alone; whether an interstitial has been shown is for the caller to know.
    static bool offer_disable_banner_show_after_first_inter()
    {
        return Bool(Key::offer_disable_banner_show_after_first_inter);
    }
    static bool show_location_ui_by_default() { return Bool(Key::show_location_ui_by_default); }

    // Level ids, such as "1_2"
    static std::string ads_banner_min_level() { return Text(Key::ads_banner_min_level); }
    // Level ids are texts and must not be ordered as such: "1_10" sorts before "1_2", because '1'
    // is less than '2' at the third character. Split them into numbers before comparing.
    static std::string ads_inter_swipe_to_game_min_level() { return Text(Key::ads_inter_swipe_to_game_min_level); }
    static std::string clothes_min_level() { return Text(Key::clothes_min_level); }
    static std::string daily7_activated_level() { return Text(Key::daily7_activated_level); }
    static std::string finish_continue_button_delay_min_level()
    {
        return Text(Key::finish_continue_button_delay_min_level);
    }
    // Empty when no layer holds the key or when the value itself is empty, so the caller has to
    // handle a text that names no level.
    static std::string first_level_for_double_coins() { return Text(Key::first_level_for_double_coins); }
    static std::string first_level_for_free_coins() { return Text(Key::first_level_for_free_coins); }
    static std::string first_level_for_sticker_button() { return Text(Key::first_level_for_sticker_button); }
    static std::string first_level_with_achievements() { return Text(Key::first_level_with_achievements); }
    static std::string hint_free_sleeping_min_level() { return Text(Key::hint_free_sleeping_min_level); }
    static std::string leaderboard_enable_level() { return Text(Key::leaderboard_enable_level); }
    // Like the other ids, returned without a check that such a level exists.
    static std::string special_paris_level_force_active() { return Text(Key::special_paris_level_force_active); }
    static std::string start_daily_reward_level() { return Text(Key::start_daily_reward_level); }
    static std::string start_interstitial_level() { return Text(Key::start_interstitial_level); }
    static std::string temp_bonus_free_hints_min_level() { return Text(Key::temp_bonus_free_hints_min_level); }
    static std::string temp_bonus_x2_min_level() { return Text(Key::temp_bonus_x2_min_level); }
    static std::string weekly_phrases_min_level() { return Text(Key::weekly_phrases_min_level); }

    // JSON texts
    static std::string campaigns() { return Text(Key::campaigns); }
    // The caller parses the text, and does so again after each read. A table may arrive as nested
    // JSON in a campaign's overrides; ToRemoteText has then already turned it into text, so both
    // forms look alike here.
    static std::string daily7_rewards() { return Text(Key::daily7_rewards); }
    // A campaign override replaces the whole text. Members that it leaves out are not filled in
    // from the table in RemoteConfig.
    static std::string gdpr_configs() { return Text(Key::gdpr_configs); }
    static std::string inventory_items() { return Text(Key::inventory_items); }
    static std::string leaderboard_rewards() { return Text(Key::leaderboard_rewards); }
    // Reads the key lucky_wheel_items_2, and the next getter lucky_wheel_items_rich_2. Overrides
    // under the names without "_2" do not affect them.
    static std::string lucky_wheel_items() { return Text(Key::lucky_wheel_items_2); }
    static std::string lucky_wheel_items_rich() { return Text(Key::lucky_wheel_items_rich_2); }
    static std::string notifications_days() { return Text(Key::notifications_days); }
    static std::string shop_chests_items() { return Text(Key::shop_chests_items); }
    // Returns a fresh string on each call. Keep it in a variable before taking a view or pointer
    // into it, since the temporary is gone at the end of the statement.
    static std::string shop_items() { return Text(Key::shop_items); }
    static std::string shop_lives_items() { return Text(Key::shop_lives_items); }
    static std::string special_clinic_params() { return Text(Key::special_clinic_params); }
    static std::string special_zoo_params() { return Text(Key::special_zoo_params); }
    static std::string words_streak_messages() { return Text(Key::words_streak_messages); }

    // Other texts
    static std::string ab_test_group_name() { return Text(Key::ab_test_group_name); }
    // An id is passed on as it stands; whether it names a known reward shows only where the caller
    // looks it up.
    static std::string bonus_link_reward_id() { return Text(Key::bonus_link_reward_id); }
    static std::string clothes_reward_id() { return Text(Key::clothes_reward_id); }
    static std::string extra_words_reward_id() { return Text(Key::extra_words_reward_id); }
    static std::string gdpr_privacy_policy() { return Text(Key::gdpr_privacy_policy); }
    static std::string locations_balance() { return Text(Key::locations_balance); }
    static std::string mail_support() { return Text(Key::mail_support); }
    static std::string segment_test_name() { return Text(Key::segment_test_name); }
    // The text is not checked to be a well-formed address, and it may be empty.
    static std::string sharing_url_from_settings() { return Text(Key::sharing_url_from_settings); }
    static std::string sharing_url_game_screen() { return Text(Key::sharing_url_game_screen); }
    // Belongs with the intervals of the same offer among the numbers. A campaign that changes the
    // id alone leaves those as they were.
    static std::string special_offer_1_id() { return Text(Key::special_offer_1_id); }
    static std::string special_offer_starter_kit_id() { return Text(Key::special_offer_starter_kit_id); }

    // Names of ad placements
    static std::string ads_placement_default() { return Text(Key::ads_placement_default); }
    // Returns this key's own text, even an empty one. There is no fallback to
    // ads_placement_default or ads_placement_interstitial_default, so a caller that wants one must
    // read it itself.
    static std::string ads_placement_interstitial_close_book()
    {
        return Text(Key::ads_placement_interstitial_close_book);
    }
    static std::string ads_placement_interstitial_default() { return Text(Key::ads_placement_interstitial_default); }
    static std::string ads_placement_interstitial_level_end()
    {
        return Text(Key::ads_placement_interstitial_level_end);
    }
    static std::string ads_placement_interstitial_level_start()
    {
        return Text(Key::ads_placement_interstitial_level_start);
    }
    static std::string ads_placement_interstitial_swipe_to_game()
    {
        return Text(Key::ads_placement_interstitial_swipe_to_game);
    }
    static std::string ads_placement_rewarded_clothes_select()
    {
        return Text(Key::ads_placement_rewarded_clothes_select);
    }
    static std::string ads_placement_rewarded_fix_daily7() { return Text(Key::ads_placement_rewarded_fix_daily7); }
    static std::string ads_placement_rewarded_hint_coins() { return Text(Key::ads_placement_rewarded_hint_coins); }
    static std::string ads_placement_rewarded_video_daily_spin()
    {
        return Text(Key::ads_placement_rewarded_video_daily_spin);
    }
    static std::string ads_placement_rewarded_video_default()
    {
        // A key of its own like the rest: the specific rewarded placements do not turn to it when
        // they are empty.
        return Text(Key::ads_placement_rewarded_video_default);
    }
    static std::string ads_placement_rewarded_video_double_coins_on_level_end()
    {
        return Text(Key::ads_placement_rewarded_video_double_coins_on_level_end);
    }
    static std::string ads_placement_rewarded_video_store_coins()
    {
        return Text(Key::ads_placement_rewarded_video_store_coins);
    }

private:
    using Key = ERemoteConfigKey;

    // The alias Key has to stand above these helpers, because a parameter type must be known where
    // it is declared. The getters can use it earlier, as member bodies are compiled with the whole
    // class in view. A key that no layer holds gives 0.
    static int Int(Key key) { return RemoteConfigController::GetValue<int>(key); }
    // Gives false for an absent key, so a switch that should start on needs a shipped default.
    static bool Bool(Key key) { return RemoteConfigController::GetValue<bool>(key); }
    // Gives an empty text for an absent key. A getter for a float or a Color would need a helper
    // like these; the controller already instantiates GetValue for both.
    static std::string Text(Key key) { return RemoteConfigController::GetValue<std::string>(key); }
};
} // namespace VELKO::App
