#pragma once

#include "engine/core/Enum.h"

namespace VELKO::App
{
/// What is shown to a player only once. The names are stored. The first visits of locations 1 to 10 must stay in a row.
VELKO_ENUM(ETutorialStep, int, None, FirstUpgradeNarrative, FirstSwipeToGame, SwipeToGame, SwipeToLocation, UpgradeItem,
           SwipeToGameAfterFirstUpgrade, Location_Finish_Click, FirstExtraWord, FirstShuffle, FirstHint,
           Hint_LetterNext_Discount, Hint_LetterSelect, Hint_LettersOfWords, Hint_WordRandom, Hint_WordSelect,
           First_AdsInter, FirstKitchenNarrative, FirstGardenNarrative, FirstL3Narrative, FirstL4Narrative,
           FirstL5Narrative, FirstL6Narrative, FirstL7Narrative, FirstL8Narrative, FirstL9Narrative, FirstL10Narrative,
           FirstL1001Narrative, FirstL1002Narrative, FirstDailyReward, FirstOpenDiaryLocationPage,
           Narrative_SpecialMode_Activate, Narrative_End_Locations_With_Upgrades, Casper_First,
           WeeklyPhrases_First_Letter_Cell_Click, WeeklyPhrases_First_Letter, WeeklyPhrases_First_Screen_Show,
           Level_Words_Combo_For_Easy, Comics_Chest_Narrative, Comics_Chest_Action, Comics_Part_Narrative,
           Comics_Part_Action, Comics_Page_Narrative, Comics_Page_Action, Clothes_Description, Clothes_GetFirstItem,
           Game_SpecialItems, Game_SpecialScore, Game_SpecialFood, Game_SpecialTimer, GAME_SPECIAL_CERTIFICATE_NEEDED,
           Meet_Batty);
} // namespace VELKO::App
