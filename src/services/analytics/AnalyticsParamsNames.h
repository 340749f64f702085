/*
 * Holds the text keys under which event values travel to the analytics services, as compile-time
 * constants that need no object. Code that fills a parameter list and code that searches one meet
 * on the same constant: the cores pass them to FindParameter to pick out the values that trigger
 * extra events. The text on the right is what leaves the application, so renaming a member changes
 * nothing for the services, while changing the text changes the data they receive.
 */
#pragma once

#include "engine/Engine.h"

namespace VELKO::Services
{
/// The keys of the analytics parameters, as the services receive them.
struct AnalyticsParamsNames
{
    static constexpr const char* LocalizationCode = "loc_code";
    // EngineAnalyticsManagerCore::TrackPayment writes the same text as a literal, so a change here
    // does not reach its payment event.
    static constexpr const char* ParamProductId = "product_id";
    static constexpr const char* Level = "level";
    static constexpr const char* LevelUID = "level_uid";
    // AppsFlyerAnalyticsManagerCore looks this key up in LocationComplete events and appends the
    // value's text to the name of a second event; without the key that second event is not sent.
    static constexpr const char* Location = "location";
    static constexpr const char* GameMode = "mode";
    static constexpr const char* PreviousGameMode = "previus_mode";
    static constexpr const char* ModeEnterNumber = "enter_number";
    static constexpr const char* Time = "time";
    static constexpr const char* ParamCurrency = "currency";
    static constexpr const char* ParamMoneyCount = "money";
    static constexpr const char* ParamUpgradeLevel = "ulevel";
    static constexpr const char* ParamUpgradeId = "uid";
    static constexpr const char* ActionType = "action_type";
    static constexpr const char* Action = "action";
    static constexpr const char* Ab_group_name = "ab_group_name";
    static constexpr const char* Ab_group = "ab_group";
    static constexpr const char* NewUser = "new_user";
    static constexpr const char* TutorialStep = "tutorial_step";
    static constexpr const char* ObjectId = "object_id";
    static constexpr const char* UpgradeState = "upgrade_state";
    static constexpr const char* Uri = "uri";
    static constexpr const char* Used = "used";
    static constexpr const char* Language = "language";
    static constexpr const char* UseHard = "use_hard";
    static constexpr const char* Answer = "answer";
    static constexpr const char* Result = "result";
    static constexpr const char* Success = "success";
    static constexpr const char* Count = "count";
    static constexpr const char* HintNumber = "hint_number";
    // FirebaseAnalyticsManagerCore::TrackPayment spells this key and "currency" as literals, so
    // they have to be kept in step by hand.
    static constexpr const char* ItemId = "item_id";
    static constexpr const char* ItemType = "item_type";
    static constexpr const char* RewardId = "reward_id";
    static constexpr const char* Coins = "coins";
    static constexpr const char* CoinsBalance = "coins_balance";
    static constexpr const char* Step = "step";
    static constexpr const char* SessionNumber = "session_number";
    static constexpr const char* SessionNumberPerDay = "session_number_day";
    static constexpr const char* TimeInApp = "time_in_app";
    // The value has to be stored as an int: AppsFlyerAnalyticsManagerCore reads it with
    // std::get_if<int>, and a day held as another type gives no milestone event.
    static constexpr const char* GameDay = "game_day";
    static constexpr const char* LevelsCompletedPerSession = "levels_completed_session";
    static constexpr const char* LevelsCompleted = "levels_completed";
    static constexpr const char* Word = "word";
    static constexpr const char* LettersCount = "letters_count";
    static constexpr const char* LeftWords = "left_words";
    static constexpr const char* IsLastWord = "is_last_word";
    static constexpr const char* TriesCount = "tries_count";
    static constexpr const char* IsTrashOrSplash = "is_trash_or_splash";
    static constexpr const char* IsDuplicate = "is_dublicate";
    static constexpr const char* LevelTime = "level_time";
    static constexpr const char* DayInChain = "day_in_chain";
    static constexpr const char* SessionsBeforeClaimReward = "sessions_before_claim_reward";
    // The member and its text differ: it is sent as "window_name". EngineAnalyticsManagerCore
    // needs it in a WindowShow event to report a screen visit.
    static constexpr const char* WindowId = "window_name";
    static constexpr const char* ButtonId = "button_name";
    static constexpr const char* Reason = "reason";
    static constexpr const char* AdsInterNumber = "ads_inter_number";
    static constexpr const char* AdsRewardedNumber = "ads_rewarded_number";
    static constexpr const char* BalanceName = "balance_name";
    static constexpr const char* Placement = "placement";
    static constexpr const char* StickerType = "sticker";
};
} // namespace VELKO::Services
