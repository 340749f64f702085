/*
 * Runs the main menu from its hidden first frame to the opened level. OnCreate hides the panels
 * and shows the screen, then Enter runs the start-up checks and, a frame later, animates the
 * panels in. The checks form a chain: consent comes first, and only when it needs no popup do the
 * reward screens get their turn, one after another as each closes. The static play methods share
 * one path: prepare the data, pick a level of the wanted location type, and hand it to LoadLevel.
 */
#include "screens/menu/MenuUIManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/sound/SoundManager.h"
#include "devtools/mode/DebugProperties.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/screens/FadeScreenController.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/files/LocationsConfigs.h"
#include "levels/managers/LevelsManager.h"
#include "levels/purchase/LocationUpgradesManager.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialGameModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "rewards/daily7/UIDaily7Screen.h"
#include "rewards/tasks/AchievementsScreenUI.h"
#include "screens/menu/GdprUI.h"
#include "screens/settings/UISettingsScreen.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "services/leaderboard/UILeaderboardScreen.h"
#include "story/diary/DiaryUI.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Screens
{

using namespace App;
using namespace Levels;
using namespace Modes;
using Services::PlayFabController;
using Story::NarrativeController;

REGISTER_COMPONENT(MenuUIManager);

namespace
{

// The start panels wait 1000 units below their place, and Enter brings their y from -1000 to 0
// within EntranceTime.
constexpr Vec2 PanelStartPosition{0, -1000};
constexpr float EntranceTime = 1;

void TrackClick(EButtonId button)
{
    Services::AnalyticsController::TrackButtonClick(EScreenId::MainMenu, button);
}

/// Null while the data is being cleared.
LevelsManager* PreparedManager(ELocationType type)
{
    // Initialization is requested before every lookup, because a menu button can be pressed before
    // any level has been opened.
    if (const auto root = ApplicationController::Instance())
        root->InitializeBeforeGame();
    return ApplicationController::GetLevelManager(type);
}

// Common path of the event modes. The open test comes in as a pointer because the modes name it
// differently: Paris passes IsAvailable, the zoo and the clinic pass IsActive. The other questions
// go to the EventController type. Without a manager or locations nothing happens, not even the
// locked message.
template <class EventController>
void PlayEventLevel(ELocationType type, bool (*isOpen)())
{
    const LevelsManager* manager = PreparedManager(type);
    const LocationsContainer* container = LocationsConfigs::Instance()->GetLocationContainer(type);
    if (!manager || !container || !container->HasLocations())
        return;
    if (!isOpen())
    {
        NarrativeController::ShowSpecialParisLevelLocked();
        return;
    }

    // Brought up to date before the lives are asked about at the end of this method.
    SpecialGameModeController::UpdateLiveTime();
    TrackClick(EButtonId::PlaySpecial);

    LevelItem* level = manager->GetFirstAvailableLevelItem();
    // A finished event can still yield a level, since the first available one may be an already
    // completed last level. In that case, and when only upgrades are left, the event opens at its
    // first level with the location view forced, and no life is asked for.
    if (!level || level->IsCompleted() || EventController::AvailableOnlyUpgrades())
        return MenuUIManager::LoadLevel(manager->GetFirstGameLevelItem(), true);
    if (!EventController::CanLoadLevel())
        return;

    // Without a life the shop opens instead, and the level follows a purchase.
    const auto load = [level] { MenuUIManager::LoadLevel(level, false); };
    if (SpecialModeLivesController::CanLoadLevel(true, load))
        load();
}

} // namespace

void MenuUIManager::LoadLevel(LevelItem* level, bool forceShowLocation)
{
    ApplicationController::Instance()->OpenGameScreen(level, forceShowLocation, true);
}

void MenuUIManager::PlaySimpleLevel(bool forceShowLocation)
{
    const LevelsManager* story = PreparedManager(ELocationType::Simple);
    if (!story)
        return;
    // A run that ended between the story's last completion and its closing question asks it before going on.
    if (LocationUpgradesManager::AskOwedEndGameQuestion([forceShowLocation] { PlaySimpleLevel(forceShowLocation); }))
        return;
    // Tracked below the question, so a press that only opens the question is not counted yet. Its
    // callback runs this method again from the top, and that pass is counted.
    TrackClick(EButtonId::Play);

    LevelItem* level = story->GetFirstAvailableLevelItem();
    if (!level)
        return PlayFreeGameLevel();
    // The key marks a player who has moved on to free play. Without it the next story level opens
    // directly; with it the new locations are announced first.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level_free_game, EPrefsScope::Global))
        return LoadLevel(level, forceShowLocation);

    // The player had gone on to free play, so these story levels came with an update.
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level_free_game, EPrefsScope::Global);
    // The key is already deleted here, so the announcement is not repeated at the next press. The
    // level and the flag are captured by value because the callback can run after this method has
    // returned.
    NarrativeController::ShowNewSimpleLocations([=] { LoadLevel(level, forceShowLocation); });
}

void MenuUIManager::PlayFreeGameLevel()
{
    LevelsManager* manager = PreparedManager(ELocationType::FreeGame);
    if (!manager)
        return;
    TrackClick(EButtonId::Play);

    // Free play starts over after its last level. The level end does that a moment after it stores the win, so a
    // kill in between leaves every level won, and the first available one is the last.
    LevelItem* level = manager->GetFirstAvailableLevelItem();
    if (!level || level->IsCompleted())
    {
        // A missing level also ends up here, so free play falls back to its first level in both
        // cases. The levels are closed before the first one is taken, so the new round does not
        // begin among won levels.
        manager->CloseAllLevels();
        level = manager->GetFirstGameLevelItem();
    }
    LoadLevel(level, false);
}

void MenuUIManager::PlaySpecialParisLevel()
{
    PlayEventLevel<SpecialParisModeController>(ELocationType::Special_Paris, SpecialParisModeController::IsAvailable);
}

void MenuUIManager::PlaySpecialZooLevel()
{
    // Stored ahead of the checks, so the flag stays set even when the event turns out to be closed
    // or has no locations.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_zoo_activate, true, EPrefsScope::Global);
    PlayEventLevel<SpecialZooModeController>(ELocationType::Special_Zoo, SpecialZooModeController::IsActive);
}

void MenuUIManager::PlaySpecialClinicLevel()
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_clinic_activate, true, EPrefsScope::Global);
    PlayEventLevel<SpecialClinicModeController>(ELocationType::Special_Clinic, SpecialClinicModeController::IsActive);
}

void MenuUIManager::BindScreen(Fields& fields)
{
    // The lists may stay empty, and the loops over them then do nothing. The buttons are required
    // because OnCreate subscribes to each of them without a test.
    fields.Optional("canvasGroups", _canvasGroups);
    fields.Optional("startPanels", _startPanels);
    fields.Optional("startObjects", _startObjects);
    fields.Required("playButton", _playButton);
    fields.Required("playFreeGameButton", _playFreeGameButton);
    fields.Required("playSpecialParisButton", _playSpecialParisButton);
    fields.Required("settingsButton", _settingsButton);
    fields.Required("diaryButton", _diaryButton);
    fields.Required("leaderboardScreenButton", _leaderboardScreenButton);
}

void MenuUIManager::OnCreate()
{
    IScreen::OnCreate();
    _playButton->onClick.Add(this, &MenuUIManager::OnPlayClick);
    _playFreeGameButton->onClick.Add(this, &MenuUIManager::OnPlayFreeGameClick);
    _playSpecialParisButton->onClick.Add(this, &MenuUIManager::OnPlaySpecialParisClick);
    _settingsButton->onClick.Add(this, &MenuUIManager::OnSettingsClick);
    _diaryButton->onClick.Add(this, &MenuUIManager::OnDiaryClick);
    _leaderboardScreenButton->onClick.Add(this, &MenuUIManager::OnLeaderboardScreenClick);

    // Everything that Enter animates is hidden before Show, or the menu would appear in its final
    // layout and then jump back to the start of the entrance.
    for (const auto& object : _startObjects)
        object->SetActive(false);
    for (const auto& panel : _startPanels)
        panel->SetAnchoredPosition(PanelStartPosition);
    for (const auto& group : _canvasGroups)
        group->SetAlpha(0);

    Show();
    GameEventsManager::onHappenedAction.Add(this, &MenuUIManager::OnGameEventHandler);
}

void MenuUIManager::OnAfterShow()
{
    _diaryButton->Owner()->SetActive(!AppDataManager::IsWeakDevice());
    GameEventsManager::LogActionHandler(EGameAction::Menu_Enable);
    SetScreenState(EScreenState::OPEN);
    if (CrossSceneController::ManualFadeout)
        FadeScreenController::Instance()->FadeOut();
}

void MenuUIManager::OnAfterHide()
{
    IScreen::OnAfterHide();
    GameEventsManager::LogActionHandler(EGameAction::Menu_Disable);
    SetScreenState(EScreenState::CLOSE);
}

Task MenuUIManager::Enter()
{
    // A fault in one of the checks must not keep the buttons away.
    LogExceptions([this] { CheckModes(); });
    // Wrapped on its own, so a fault in CheckModes does not cost the player the consent and reward
    // checks.
    LogExceptions([this] { CheckScreens(); });
    co_await NextFrame();

    // Tested after the frame, because the menu may have been left in the meantime. The entrance
    // and the music check are then skipped.
    if (!GameStateController::Instance()->InMenu)
        co_return;
    SoundManager::CheckCurrentMusic(false);
    for (const auto& object : _startObjects)
        object->SetActive(true);
    for (const auto& panel : _startPanels)
        Tweens::AnchorPosY(panel, 0, EntranceTime);
    for (const auto& group : _canvasGroups)
        Tweens::Fade(group, 1, EntranceTime);
}

void MenuUIManager::CheckModes()
{
    _playSpecialParisButton->Owner()->SetActive(false);
    // Free play has its own button only when the debug property asks for it. Otherwise
    // PlaySimpleLevel leads there once the story has no level to offer.
    _playFreeGameButton->Owner()->SetActive(DevTools::DebugProperties::ShowFreeGameButton);
    SpecialZooModeController::Instance()->CheckActive(false, false);
    SpecialClinicModeController::Instance()->CheckActive(false);
    Shop::UISpecialOffer1Screen::CheckShow();
}

void MenuUIManager::CheckScreens()
{
    // A consent popup uses up this round. Its callback does not continue with the rewards, so they
    // wait for a SessionStart event in the menu or for the menu's next start.
    if (!CheckGdprScreen())
        CheckRewardsScreens();
}

bool MenuUIManager::CheckGdprScreen()
{
    if (!GdprUI::NeedGdprAccept())
    {
        // App_Start is logged on both paths: at once when no popup is needed, otherwise from the
        // popup's callback, so it follows the consent step.
        GameEventsManager::LogActionHandler(EGameAction::App_Start);
        return false;
    }

    GdprUI::Instance()->Show(
        [](bool)
        {
            PlayerPrefsManager::SetBool(EPlayerPrefsKey::gdpr_accept, true, EPrefsScope::Global);
            GameEventsManager::LogActionHandler(EGameAction::App_Start);
            GameEventsManager::LogActionHandler(EGameAction::Gdpr_Accept);
        });
    return true;
}

// Shows at most one screen per call; ShowRewardScreen calls back here when that screen closes.
// With both due, the first call opens the calendar, the second arrives with calendarOffered true
// and opens the leaderboard, and the third finds nothing and returns false. The flag keeps a
// calendar that can still open from coming back in an endless loop. When the leaderboard comes
// first, the flag stays false and the calendar may still follow.
bool MenuUIManager::CheckRewardsScreens(bool calendarOffered)
{
    using Rewards::UIDaily7Screen;

    UIDaily7Screen::Initialize(false);
    if (!calendarOffered && UIDaily7Screen::CanOpen())
        ShowRewardScreen(UIDaily7Screen::Instance(), true);
    else if (PlayFabController::Instance()->NeedShowRewardScreen())
        ShowRewardScreen(Services::UILeaderboardScreen::Instance(), calendarOffered);
    else
        return false;
    return true;
}

void MenuUIManager::ShowRewardScreen(Ref<IScreen> screen, bool calendarOffered)
{
    screen->Show();
    // A frame later, since a popup announces that it is closed before it has put itself away.
    screen->OnHide(Guarded(
        this, [this, calendarOffered]
        { CoroutineExecutor::Perform([this, calendarOffered] { CheckRewardsScreens(calendarOffered); }, 0, this); }));
}

void MenuUIManager::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // A session that begins while the menu is up starts a new round, in which the calendar may be
    // offered again. In other states the event is ignored, so no reward screen opens over a level.
    if (action == EGameAction::SessionStart && GameStateController::CurrentState() == EGameState::Menu)
        CheckRewardsScreens();
}

void MenuUIManager::OnPlayClick()
{
    ButtonFeedback::Medium();
    PlaySimpleLevel(false);
}

void MenuUIManager::OnPlayFreeGameClick()
{
    ButtonFeedback::Medium();
    PlayFreeGameLevel();
}

void MenuUIManager::OnPlaySpecialParisClick()
{
    ButtonFeedback::Medium();
    PlaySpecialParisLevel();
}

void MenuUIManager::OnSettingsClick()
{
    ButtonFeedback::Light(EScreenId::MainMenu, EButtonId::Settings);
    UISettingsScreen::Instance()->Show();
}

void MenuUIManager::OnDiaryClick()
{
    ButtonFeedback::Light(EScreenId::MainMenu, EButtonId::Diary);
    ApplicationController::Instance()->InitializeBeforeGame();
    Story::DiaryUI::Instance()->Show(true, false);
}

void MenuUIManager::OnLeaderboardScreenClick()
{
    ButtonFeedback::Light(EScreenId::MainMenu, EButtonId::Leaderboard);
    const LevelsManager* story = PreparedManager(ELocationType::Simple);
    if (PlayFabController::IsEnable())
        return Rewards::AchievementsScreenUI::Instance()->Show(false, true, true, false);

    // The level is null both when the story data is unavailable and when the story has no level
    // left. Either way the service is initialized without asking CanInitialize, so the message
    // about unavailability appears only for a player whose current level does not qualify.
    const LevelItem* level = story ? story->GetFirstAvailableLevelItem() : nullptr;
    if (!level || PlayFabController::CanInitialize(level, true))
        PlayFabController::Instance()->CheckInitialize(level, true);
    else
        NarrativeController::Show_Leaderboard_NotAvailable();
}

} // namespace VELKO::Screens
