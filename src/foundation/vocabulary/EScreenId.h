#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// The name goes to analytics as the name of the window.
VELKO_ENUM(EScreenId, int, None, MainMenu, Gameplay, LevelsMap, FinishGame, LevelStart, Location, LocationUpgrades,
           Shop, Settings, Diary, ExtraWords, LuckyWheel, BonusByLink, SpecialOffer, SpecialOffer_RestoreLife,
           SpecialOffer_1 = 17, SpecialOffer_StarterKit = 19, Achievements = 23, ClothesSelector, StickersSelector,
           ScreenSharing, Narrative, KeysAndChests, Daily7, WeeklyPhrases, Leaderboard);
} // namespace VELKO
