#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// Only the name goes to analytics.
VELKO_ENUM(EButtonId, int, None, Play, Start, Continue, Restart, Menu, Settings, Diary, Achievements, Shop = 9,
           Location, Level, FreeGame, SpecialLives, Tasks, Comics, Stickers, ExtraWords, LuckyWheel = 18, Letter,
           Hint = 20, LetterSelect = 21, Rotate, ClaimReward = 23, ClothesActivate, ClothesClaimReward, ClothesCard,
           StickerCard, Sounds, Musics, Vibration, Share = 31, RateUs, ContactUs, FbLike, FbLogin, Language, Info, Buy,
           Close = 39, Left, Right, Back, Skip, Next, No = 45, Yes = 46, Ads = 47, AutoZoom, Shuffle, Notifications,
           Leaderboard, PlaySpecial, Upgrades, UpgradeItem);
} // namespace VELKO
