#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// The kind of a dialogue: it selects the view, and names the speaker's picture and the analytics item.
VELKO_ENUM(ENarrativeType, int, Tutorial_ExtraWord = 5, Tutorial_Shuffle = 6, Tutorial_Hint_LetterNext = 7,
           Tutorial_Diary = 8, Tutorial_KeysAndChests = 9, Tutorial_Hint_LetterSelect = 115,
           Tutorial_Hint_LetterOfWords = 117, Tutorial_Hint_WordRandom = 122, Tutorial_Hint_WordSelect = 125,
           DogNotification = 126, DogDailyReward = 127, DogRestartGame = 128, DogUserNotUsedStars = 129,
           Dog_Sport = 130, Dog_EndGame = 55, Dog_FirstAdsInter = 56, Dog_Suitcase = 57, Chef_Ask = 58, Chef_Info = 59,
           Special_Paris_LockedStoryMode = 1001001, L1Anna1, L1Anna2, L1Anna3, L1Anna4, L1Anna5, L1Anna6, L1Dog1,
           L2Anna1, L2Anna2, L2Anna3, L2Anna4, L2Anna5, L2Anna6, L2Tom1, L2_Anna_0_3_1, L2_Josephine_0_3_1,
           L2_Josephine_0_3_2, L2_Anna_1_4_1, L3Tom0, L3Tom1, L3Tom2, L3Tom3, L3_Anna_0_2_1, L3_Anna_3_3_1,
           L3_Tom_4_3_1, L3_Anna_4_3_1, L3_Tom_4_3_2, L4Anna2, L4Tom1, L4Jane1, L4_Tom_0_0_1, L4_Jane_0_0_1,
           L4_Anna_0_0_1, L4_Anna_3_1_1, L4_Jane_4_3_1, L4_Tom_4_3_1, L5Anna1, L5Anna2, L5Anna3, L5Tom1, L5Tom2,
           L5Jane1, L5Jane2, L6Anna1, L6Anna2, L6Tom1, L6Tom2, L6Jane1, L6Jane2, L6_Anna_1_4_1, L6_Jane_4_4_1, L7Anna0,
           L7Anna1, L7Anna2, L7Anna3, L7Anna4, L7Anna5, L7_Anna_3_2_1, L7_Anna_3_2_2, L7_Josephine_3_2_1,
           L7_Josephine_3_2_2, L8Anna0, L8Anna1, L8Anna2, L8Anna3, L8Anna4, L8Andres1, L8Andres2, L8Andres3, L8Jim1,
           L8Jim2, L8Jim3, L8Batty1, L9Anna1, L9Anna2, L9Anna3, L9Jim0, L9Jim1, L9Jim2, L9Jim3, L10_Anna_0, L10_Anna_1,
           L10_Gilroy_1, L10_Gilroy_2, L10_Sofia_1, L1001_Chef_0, L1001_Chef_1_2, L1001_Chef_2_1, L1001_Chef_3_3,
           L1001_Chef_4_2, L1002_Anna_0_0_1, L1002_Anna_0_1_1, L1002_Anna_4_3_1, L1002_Josephine_0_0_1,
           L1002_Josephine_0_4_1, L1003_Batty);
} // namespace VELKO
