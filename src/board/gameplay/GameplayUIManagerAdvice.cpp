// The advice chain: which one dialogue, popup or offer greets the player at a level's start.

#include "app/notifications/NotificationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "board/gameplay/GameplayUIManager.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/screen/GameScreenManager.h"
#include "levels/screen/LocationScreenManager.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "monetization/ads/MonetizationController.h"
#include "monetization/offers/SpecialOfferDisableBannerUI.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "screens/top_bar/TopBarAchievementButtonUI.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "services/leaderboard/UILeaderboardScreen.h"
#include "story/clothes/ClothesGameBoxController.h"
#include "story/narrative/LocationsNarrativesManager.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Board
{
using namespace App;
using namespace Levels;
using Services::AnalyticsController;
using Services::PlayFabController;
using Story::NarrativeController;

namespace
{
constexpr int FirstLocation = 1;
/// By this level of the first location the player has the stars for an upgrade.
constexpr int FirstUpgradeLevel = 2;
// Matched by equality with the index inside the location, whichever story location it is. A player
// who is not asked at this level of one location can therefore still be asked at the same index of
// a later one.
constexpr int NotificationsLevel = 7;
// Inclusive: 199 coins still allow the offer, 200 do not.
constexpr int MostCoinsForOffer = 199;
constexpr int ChecksBeforeSecondLeaderboardNote = 2;
/// Stars count as unused when they would buy more than this many upgrades.
constexpr int UnusedUpgrades = 5;

bool IsStory(const LevelItem* level)
{
    return level->LocationType() == ELocationType::Simple;
}

bool CanHoldCollectables(const LevelItem* level)
{
    return !level->IsCompleted() && level->IsInOrdinaryLocation();
}

// False in any later location, whatever the level. It is the index that counts here, not
// completion: level 2 of the first location qualifies as soon as it opens.
bool IsPastFirstLevel(const LevelItem* level)
{
    return level->LocationIndex == FirstLocation && level->LevelIndex >= FirstUpgradeLevel;
}

// Run as the callback of the first-scores dialogue. The bar or its button may be absent by then,
// in which case no finger appears.
void PointAtAchievementsButton()
{
    const auto topBar = Screens::TopBarUIManager::Instance();
    if (topBar && topBar->AchievementsButton())
        topBar->AchievementsButton()->ShowTutorialFinger();
}
} // namespace

// The wheel and the narrative chain exclude each other: when the wheel is due, none of the chain's
// checks run, so none of their tutorial steps or preferences are used up on this level. Either way
// the result tells the caller whether the player has been greeted.
bool GameplayUIManager::CheckAdviceScreen(LevelItem* level)
{
    if (!Rewards::UILuckyWheelScreen::CanShowNeeded(level))
        return ShowNarrativeAfterFade(level);
    const auto wheel = Rewards::UILuckyWheelScreen::Instance();
    wheel->Show();
    // The wheel takes the turn of the level's start, and the café's button is there already: its invitation must not
    // wait for another level.
    if (level->IsInOrdinaryLocation())
        wheel->AfterClosing(Guarded(this,
                                    [level]
                                    {
                                        // The wheel may close after the player has moved on. The
                                        // invitation is tied to the level that was starting, so it
                                        // is dropped if another level is now current.
                                        if (CurrentPlay::Level() == level)
                                            Modes::SpecialParisModeController::CheckActivateSpecialParisNarrative(
                                                level);
                                    }));
    return true;
}

// The order is the priority. The first check to return true ends the chain, and the later ones do
// not run at all, including their side effects such as the leaderboard count or the "already
// asked" marks. A check that shows something must therefore return true, or a second dialogue
// could open over the first.
bool GameplayUIManager::ShowNarrativeAfterFade(LevelItem* level)
{
    return CheckStartLevelNarrative(level) || CheckStartSpecialNarrative(level, true) || CheckSpecialOffers(level) ||
           CheckNewSpecialLevelNarrative(level) || CheckNotificationsNarrative(level) ||
           Rewards::UILuckyWheelScreen::CheckNarrative(level) || CheckPlayFabNarratives(level) ||
           CheckUserNotUserStars(level) || CheckUserDoesntWantToUpgrades(level);
}

// Shows the story written for the start or the end of a level, once per level, end and language.
// On false the callback has not been used, so a caller that continues through it must go on by
// itself.
bool GameplayUIManager::ShowLevelNarrativeOnce(const LevelItem* level, bool startLevel, Action callback)
{
    constexpr auto Key = EPlayerPrefsKey::narrative_levels_opened;
    // The start and the end of one level get separate marks, ending in "_True" and "_False". The
    // words are part of the saved key: spelling them differently would make stories already seen
    // appear again.
    const std::string postfix = fmt::format("{}_{}", level->LevelIndexString(), startLevel ? "True" : "False");
    if (PlayerPrefsManager::HasKey(Key, postfix, EPrefsScope::Language))
        return false;
    const auto narrative = Story::LocationsNarrativesManager::GetLevelNarrative(level, startLevel);
    // Leaves before the mark is written, so a level with no story stays unmarked and a story added
    // for it later can still be shown.
    if (!narrative)
        return false;
    narrative(std::move(callback));
    PlayerPrefsManager::SetBool(Key, postfix, true, EPrefsScope::Language);
    return true;
}

// The level's own story comes first and may belong to any kind of location. The upgrade lesson,
// the café invitation and the note about locations without upgrades follow for ordinary locations
// alone.
bool GameplayUIManager::CheckStartLevelNarrative(LevelItem* level)
{
    if (ShowLevelNarrativeOnce(level, true, {}))
        return true;
    if (!level->IsInOrdinaryLocation())
        return false;
    if (CheckFirstUpgradeNarrative(level) ||
        Modes::SpecialParisModeController::CheckActivateSpecialParisNarrative(level))
        return true;
    // The step is taken last: in a location with upgrades the condition ends before it, which
    // keeps the note for the first location that has none.
    if (level->LevelLocation()->WithUpgrades() ||
        !TutorialData::TakeTutorialStep(ETutorialStep::Narrative_End_Locations_With_Upgrades))
        return false;
    NarrativeController::ShowEndLocationsWithUpgrades();
    return true;
}

// Teaches the way to the location in two forms. Level 2 of the first location, with the step not
// done, gets the dialogue and then the finger. Otherwise, an uncompleted level from 2 on gets the
// finger alone until an item has been upgraded. The finger by itself also counts as the greeting
// and ends the chain.
bool GameplayUIManager::CheckFirstUpgradeNarrative(LevelItem* level)
{
    if (level->IsCompleted() || !IsPastFirstLevel(level))
        return false;
    if (level->LevelIndex == FirstUpgradeLevel &&
        !TutorialData::IsDoneTutorialStep(ETutorialStep::FirstUpgradeNarrative))
    {
        const auto sendToLocation = [this, level]
        {
            // Must come before the direct call below: it shows the finger and subscribes the
            // handler, and that handler is what hides the one and removes the other.
            FirstAwardNarrativeFinger(level);
            // A player who swiped while the level was opening is in the location already, and no swipe will come.
            const auto location = LocationScreenManager::Instance();
            if (!location || !location->IsGameScreen() || location->IsSwitchingScreen())
                OnTutorStepGoLocationComplete(ETutorialStep::SwipeToLocation);
        };
        NarrativeController::ShownL1Anna2(Guarded(this, sendToLocation));
        return true;
    }
    if (RemoteConfigValues::game_auto_swipe_to_location() || RemoteConfigValues::game_show_location_on_level_start() ||
        TutorialData::IsDoneTutorialStep(ETutorialStep::UpgradeItem))
        return false;
    FirstAwardNarrativeFinger(level);
    return true;
}

// Does nothing once both steps are done; a single unfinished one is enough to bring the finger
// back. The subscription is made even without a finger controller, so the swipe still completes
// the lesson.
void GameplayUIManager::FirstAwardNarrativeFinger(LevelItem* level)
{
    if (!IsPastFirstLevel(level) || (TutorialData::IsDoneTutorialStep(ETutorialStep::FirstUpgradeNarrative) &&
                                     TutorialData::IsDoneTutorialStep(ETutorialStep::UpgradeItem)))
        return;
    if (_tutorialFingerSwipeToLocationController)
        _tutorialFingerSwipeToLocationController->Show(true, EFingerGesture::SwipeDownToUp, 0);
    TutorialData::onTutorComplete.Add(this, &GameplayUIManager::OnTutorStepGoLocationComplete);
}

void GameplayUIManager::OnTutorStepGoLocationComplete(ETutorialStep step)
{
    // The event reports other tutorial steps too; the finger and the subscription must outlast
    // those.
    if (step != ETutorialStep::SwipeToLocation)
        return;
    TutorialData::onTutorComplete.Remove(this, &GameplayUIManager::OnTutorStepGoLocationComplete);
    if (_tutorialFingerSwipeToLocationController)
        _tutorialFingerSwipeToLocationController->HideFinger(false);
    // CheckFirstUpgradeNarrative reads this step: from here on, level 2 no longer opens the
    // dialogue and can get only the finger.
    TutorialData::FinishTutorialStep(ETutorialStep::FirstUpgradeNarrative);
}

bool GameplayUIManager::CheckStartSpecialNarrative(LevelItem* level, bool showNarrative)
{
    const ELevelType style = level->TableStyle;
    if (style == ELevelType::SpecialItems || style == ELevelType::SpecialScore)
    {
        // These two explain themselves in their rule panels.
        if (showNarrative)
            TutorialData::TakeTutorialStep(style == ELevelType::SpecialItems ? ETutorialStep::Game_SpecialItems
                                                                             : ETutorialStep::Game_SpecialScore);
        return false;
    }
    if (style != ELevelType::SpecialFood && style != ELevelType::SpecialTimer)
        return false;

    const bool isFood = style == ELevelType::SpecialFood;
    const ETutorialStep step = isFood ? ETutorialStep::Game_SpecialFood : ETutorialStep::Game_SpecialTimer;
    // Answers before the step is taken below, so that merely asking does not use up the
    // explanation.
    if (!showNarrative)
        return !TutorialData::IsDoneTutorialStep(step);
    if (!TutorialData::TakeTutorialStep(step))
        return false;
    if (isFood)
        NarrativeController::Show_SpecialFood_Tutorial();
    else
        NarrativeController::Show_Special_Timer_Tutorial();
    return true;
}

// TryShowSpecialOffer stands last because it may open the offer; the conditions before it only
// ask. For example, story level 4 with 150 coins can reach it, while level 5 with the same coins
// cannot.
bool GameplayUIManager::CheckSpecialOffers(LevelItem* level)
{
    std::string reason;
    if (!IsStory(level) || !Shop::SpecialOfferDisableBannerUI::NeedShow(reason) || level->LevelIndex % 2 != 0 ||
        ApplicationController::PlayerDataManager()->CoinsCount() > MostCoinsForOffer ||
        !Ads::MonetizationController::Instance()->TryShowSpecialOffer())
        return false;
    Log::Info("Offer special try show. {}", reason);
    return true;
}

bool GameplayUIManager::CheckNewSpecialLevelNarrative(LevelItem* level)
{
    if (!level->IsInOrdinaryLocation())
        return false;
    if (Modes::SpecialClinicModeController::ShowNarrativeForActivate(true, false))
        return true;
    // The clinic invitation above is open to story levels, the zoo one below is not: it is reached
    // only in ordinary locations of another type.
    if (IsStory(level))
        return false;
    Modes::SpecialZooModeController::Instance()->CheckLevelStart(level);
    return Modes::SpecialZooModeController::ShowNarrativeForActivate(true, false);
}

bool GameplayUIManager::CheckNotificationsNarrative(LevelItem* level)
{
    if (!IsStory(level) || level->IsCompleted() || level->LevelIndex != NotificationsLevel ||
        NotificationManager::IsAllowed() ||
        PlayerPrefsManager::GetBool(EPlayerPrefsKey::request_notification_permission, false, EPrefsScope::Global))
        return false;

    // In the first location a dialogue asks first, and only a yes goes on to the notification
    // manager. Later locations go to it directly. Both count as the greeting.
    if (level->LocationIndex != FirstLocation)
        NotificationManager::Instance()->InitializeAndAllowNext();
    else
        NarrativeController::ShowNotificationRequest(
            [](ENarrativeAnswer answer)
            {
                AnalyticsController::TrackNotificationNarrativeResult(answer);
                if (answer == ENarrativeAnswer::YES)
                    NotificationManager::Instance()->InitializeAndAllowNext();
            });
    return true;
}

bool GameplayUIManager::CheckPlayFabNarratives(LevelItem*)
{
    if (!PlayFabController::IsAvailable())
        return false;
    // Counts the times the chain gets this far with the backend available, not levels played. At
    // -1 it stands still. From 0, the first check makes it 1 and the second makes it 2, which lets
    // the second note show and puts it back to -1.
    if (_initPlayFabLevels >= 0)
        ++_initPlayFabLevels;

    const auto backend = PlayFabController::Instance();
    if (backend->NeedShowRewardScreen())
        Services::UILeaderboardScreen::Instance()->Show();
    else if (backend->CheckFirstScoresInfo(true))
        NarrativeController::Show_Leaderboard_FirstScores(PointAtAchievementsButton);
    else if (_initPlayFabLevels == ChecksBeforeSecondLeaderboardNote)
    {
        _initPlayFabLevels = -1;
        NarrativeController::Show_Leaderboard_SecondInfo();
    }
    else
        return false;
    return true;
}

bool GameplayUIManager::CheckUserNotUserStars(LevelItem* level)
{
    LocationItem* location = level->LevelLocation();
    if (!IsStory(level) || level->LocationIndex <= FirstLocation || level->IsCompleted() || !location->WithUpgrades() ||
        location->ShownDontUseStarsForLocation() ||
        PlayerPrefsManager::GetBool(EPlayerPrefsKey::disable_show_dont_use_stars_for_location, false,
                                    EPrefsScope::Language))
        return false;
    // The player must hold strictly more than the price: if the next five upgrades cost 50, then
    // 50 stars give no reminder and 51 do. WithUpgrades has been checked above, before the
    // upgrades are used here.
    if (location->UpgradesItem()->GetPriceForNextItems(UnusedUpgrades) >=
        ApplicationController::PlayerDataManager()->ScoreCount())
        return false;

    // Marked before the dialogue opens, so the location gives its reminder once, whatever the
    // answer.
    location->SetShownDontUseStarsForLocation(true);
    NarrativeController::ShowUserNotUsedStars(
        [](ENarrativeAnswer answer)
        {
            if (answer == ENarrativeAnswer::YES)
                GameScreenManager::Instance()->SwitchToLocationScreen(true, true, true);
        });
    return true;
}

bool GameplayUIManager::HasStarsForAutoUpgrade(const LocationItem* location)
{
    // Compares the stars in hand, not those earned, and half is enough: with 60 in the location,
    // 30 qualify.
    return RemoteConfigValues::location_auto_upgrade_enable() &&
           ApplicationController::PlayerDataManager()->ScoreCount() >= location->GetAllScore() / 2;
}

bool GameplayUIManager::CheckUserDoesntWantToUpgrades(LevelItem* level)
{
    const LocationItem* location = level->LevelLocation();
    const std::string postfix = std::to_string(level->LocationIndex);
    if (!HasStarsForAutoUpgrade(location) ||
        PlayerPrefsManager::GetBool(EPlayerPrefsKey::auto_upgrades_ask, postfix, false, EPrefsScope::Global))
        return false;

    // Having asked and having agreed are kept apart, both by location index. This one is set
    // before the answer, so a no is not asked again; the other is set only on a yes. The global
    // scope keeps a change of language from repeating the question.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::auto_upgrades_ask, postfix, true, EPrefsScope::Global);
    NarrativeController::ShowUserDoesntWantToUpgrades(
        [location, postfix](ENarrativeAnswer answer)
        {
            if (answer == ENarrativeAnswer::YES)
                PlayerPrefsManager::SetBool(EPlayerPrefsKey::auto_upgrades_enabled, postfix, true, EPrefsScope::Global);
            AnalyticsController::TrackLocationAutoUpgradeAnswer(location, answer);
        });
    return true;
}

// True also when a card was placed without any dialogue, as happens once the description has been
// shown. With `canShowNarrative` false even an owed pick waits.
bool GameplayUIManager::CheckClothes(LevelItem* level, bool canShowNarrative)
{
    if (!canShowNarrative || !CanHoldCollectables(level))
        return false;
    // A box opened before a kill on its cards is picked from before another is placed.
    const auto box = Story::ClothesGameBoxController::Instance();
    if (box->OfferOwedPick())
        return true;
    if (!box->CheckActivateLetterCell(level))
        return false;
    if (TutorialData::TakeTutorialStep(ETutorialStep::Clothes_Description))
        NarrativeController::ShowClothesDescription();
    return true;
}

// Unlike the clothes check, it ignores the second argument: a letter can be placed even when no
// dialogue may be shown.
bool GameplayUIManager::CheckWeeklyPhrases(LevelItem* level, bool)
{
    return CanHoldCollectables(level) && Rewards::WeeklyPhrasesController::Instance()->CheckActivateLetterCell(level);
}
} // namespace VELKO::Board
