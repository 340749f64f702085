#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// What features tell each other through GameEventsManager.
VELKO_ENUM(EGameAction, std::uint8_t, None, App_Start, App_Open, Gdpr_Accept, OpenGameInNewDay, OpenGameInDiffDay,
           SessionStart, App_from_minimize, ClearData, App_SceneLoaded, App_SceneUnloaded, Reserved11, Reserved12,
           LocationStart, LocationUpgrade, LocationFinish, LevelStart, LevelEnd, LevelFinish, LevelRewarded,
           Popup_Enable, Popup_Disable, Iap_Popup_Enable, Iap_Popup_Disable, Menu_Enable, Menu_Disable,
           Narrative_Enable, Narrative_Disable, LocationEnable, LocationDisable, GameEnable, GameDisable,
           GamePlayEnable, GamePlayDisable, StoreEnable, StoreDisable, Diary_Open, Diary_Close, ClothesSelect_Open,
           ClothesSelect_Close, StickersSelect_Open, StickersSelect_Close, Word, WordCompleted, Word_Solve,
           Word_Solve_ByHint, Word_Wrong, Word_Splash, Word_Extra, WordFillExtra, WordCombo, Game_Letter_Open,
           Shuffle_Start, Shuffle_Finish, Game_CheckToCompleteLevel, Diary_GetItem, LetterSelected,
           Hint_LetterSelect_Enable, Hint_LetterSelect_Disable, Hint, Hint_LetterNext, Hint_LetterRandom,
           Hint_LetterSelect, Hint_LettersOfWords, Hint_WordRandom, Hint_WordNext, Hint_WordSelect, CasperHintEnable,
           CasperHintDisable, FreeHintEnable, FreeHintDisable, EasyModeCombo, X2HintEnable, X2HintDisable, X2CoinsCombo,
           Ads_Interstitial_Shown, Ads_Interstitial_Complete, Ads_Rewarded_Shown, Ads_Rewarded_Complete,
           RewardWheelSpin, ChangeCoins, Reserved81, SpendCoins, AddCoins, AddCoinsWithX2, AddScore,
           AddCoinsByHintReward, DailyComplete, DailyClaim, DailyCompleteAll, AchievementComplete, AchievementClaim,
           ChangeLivesCount, WeeklyPhrase_LetterCollect, WeeklyPhrase_Complete, Leaderboard_AddScore,
           Leaderboard_AddScoreAnimation);
} // namespace VELKO
