#pragma once

#include "engine/core/Enum.h"

namespace VELKO::App
{
/// The names under which values are stored: renaming one loses what players have saved. A key is global unless its
/// remark says otherwise.
// clang-format off
VELKO_ENUM(EPlayerPrefsKey, int,
    app_abtest_name,                                 // text
    gdpr_accept,                                     // bool
    buildVersion,                                    // text
    build_versions,                                  // JSON array of version texts
    last_session_time,                               // date-time
    last_open_game_time,                             // date-time
    last_open_game_date,                             // date-time
    fb_like,                                         // bool
    fb_login_once,                                   // bool
    SocialConnectedTo,                               // int; postfix: social target name
    ETutorialStep,                                   // bool; postfix: ETutorialStep name
    coins,                                           // int
    score,                                           // int, per language
    scores,                                          // JSON object: location index to stars, per language
    give_first_coins,                                // bool
    solved_words,                                    // int
    first_extra_word,                                // bool
    extra_words_find,                                // JSON array of words, per language
    extra_words_reward_id,                           // text (reward id), per language
    extra_words_chests,                              // int, per language
    ads_banner_active,                               // bool
    settings_sound,                                  // bool
    settings_music,                                  // bool
    settings_vibration,                              // bool
    settings_enable_autozoom,                        // bool
    settings_turned_off_once_autozoom,               // bool
    locale,                                          // int
    ci_localnotif,                                   // bool
    loc,                                             // JSON progress of a location, per language; postfix: its index
    current_level,                                   // unused
    current_level_time,                              // int, per language
    current_level_free_game,                         // level id
    last_saved_level_state,                          // JSON array of word states, per language
    last_saved_level,                                // level id, per language
    last_location_with_upgrades,                     // int
    levels_completed_number,                         // int
    offer_disable_banner_levels_completed_for_show,  // int
    offer_disable_banner_inters_completed_for_show,  // int
    completed_location,                              // bool, per language; postfix: location index
    coins_by_location,                               // int, per language; postfix: location index
    get_reward_for_level,                            // bool, per language; postfix: level id
    inventory_items,                                 // JSON inventory
    set_default_inventory_item,                      // bool; postfix: EInventoryItem name
    remote_configs,                                  // JSON object: remote key to text
    dynamicLink,                                     // bool; postfix: link value
    daily_spin_last_time,                            // date-time
    request_notification_permission,                 // bool
    debug_log_level,                                 // int
    debug_stack_level,                               // int
    ads_campaign,                                    // text (campaign name)
    last_share_screen_time,                          // date-time
    can_share_screen,                                // bool
    show_dont_use_stars_for_location,                // bool, per language; postfix: location index
    disable_show_dont_use_stars_for_location,        // bool, per language
    daily_tasks,                                     // JSON
    achievements_tasks,                              // JSON
    activate_achievements,                           // bool
    first_open_shop,                                 // bool
    install_time,                                    // date-time
    first_session_per_day_start_time,                // date-time
    session_number,                                  // int
    session_number_per_day,                          // int
    time_in_app,                                     // float
    clothes_enable,                                  // bool
    clothes_join,                                    // bool
    first_clothes_date,                              // date-time
    current_clothes_date,                            // date-time
    clothes_dates,                                   // JSON
    clothes_unlock_lost,                             // unused
    clothes,                                         // JSON
    clothes_new,                                     // bool
    clothes_claim_reward,                            // bool
    clothes_reward_uid,                              // text (reward id)
    clothes_letter_cell,                             // JSON
    keys_and_chests_completed_tasks,                 // JSON, per language
    keys_and_chests_get_old_keys,                    // bool, per language
    keys_and_chests_count_keys,                      // int, per language
    keys_and_chests_by_location,                     // int, per language; postfix: location index
    comics_collect_items,                            // unused
    comics_diary_page_opening,                       // bool, per language
    comics_new_comics_item,                          // bool, per language
    ads_inter_number,                                // int
    ads_rewarded_number,                             // int
    ads_rewarded_show_time_shop_hint,                // date-time
    hint_use_number,                                 // int; postfix: EInventoryItem name
    hint_use_total,                                  // int
    hint_clicked_once,                               // bool
    hint_use_force_tutorial,                         // bool
    shuffle_clicked_once,                            // bool
    shuffle_use_force_tutorial,                      // bool
    special_mode_active,                             // bool
    special_lives,                                   // int, per language
    special_lives_time,                              // date-time, per language
    special_paris_unlock_location,                   // bool
    special_paris_has_certificate,                   // bool
    special_levels_last_saved_level,                 // level id, per language
    special_zoo_levels_last_saved_level,             // level id, per language
    special_clinic_levels_last_saved_level,          // level id, per language
    freegame_levels_last_saved_level,                // level id, per language
    casper_get_time,                                 // date-time
    casper_has_time,                                 // int
    casper_die_time,                                 // date-time
    daily7_active,                                   // bool
    daily7_next_open_time,                           // date-time
    daily7_open_chests,                              // int
    weekly_phrases_start_time,                       // date-time
    weekly_phrases_finish_time,                      // date-time
    weekly_phrases_current_phrase,                   // text (phrase id)
    weekly_phrases_current_letters,                  // JSON
    weekly_phrases_completed_phrases,                // JSON
    weekly_phrases_completed_rewarded,               // bool
    weekly_phrases_letter_cell,                      // JSON
    auto_upgrades_ask,                               // bool; postfix: location index
    auto_upgrades_enabled,                           // bool; postfix: location index
    playfab_enable,                                  // bool
    playfab_dev,                                     // bool
    playfab_ask_for_enable,                          // bool
    playfab_get_scores,                              // int
    playfab_first_scores_info,                       // bool
    leaderboard_claim_reward,                        // bool; postfix: leaderboard version
    leaderboard_temp_scores,                         // int
    special_offer_starter_kit_last_time,             // date-time
    special_offer_1_last_time,                       // date-time
    special_offer_1_active_time,                     // date-time
    special_zoo_activate_events,                     // int
    special_zoo_current_event,                       // JSON
    special_zoo_activate,                            // bool
    special_zoo_used_events,                         // JSON
    hint_next_letter_discount_seconds,               // int
    hint_next_letter_discount_time,                  // date-time
    hint_next_letter_discount_start_time,            // date-time
    game_hard_mode_enable,                           // bool
    game_hard_mode_nohint_levels,                    // int
    special_clinic_current_event,                    // JSON
    special_clinic_activate,                         // bool
    narrative_levels_opened,                         // bool, per language; postfix: level id, "_", True or False
    screens_rewarded_ads_show_time,                  // date-time
    screens_shop_ads_show_time,                      // unused
    last_game_mode,                                  // int
    game_mode_enter,                                 // int; postfix: EGameMode name
    stickers,                                        // JSON
    stickers_enable,                                 // bool
    stickers_opened_cards,                           // int
    upgrade_line_owed,                               // JSON, per language
    lucky_wheel_completed_levels,                    // int, per language
    casper_run_time,                                 // int: seconds from the last write of casper_die_time to it
    end_game_question_owed                           // bool, per language
);
// clang-format on
} // namespace VELKO::App
