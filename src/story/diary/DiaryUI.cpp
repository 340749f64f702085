/*
 * Runs the diary screen from the fade that covers the old view to the one that follows the book's
 * closing. Show() warms pictures behind the fade, then the animator's "shown" event picks the
 * opening page and "opened" lets the player act. _canAction is the gate for taps: it rises on
 * "opened" and falls as soon as Close() begins. Leaving for a level or a location goes through
 * Leave(), which closes the book first and opens the new scene once the screen is covered.
 */
#include "story/diary/DiaryUI.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/screens/FadeScreenController.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/GameScreenManager.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialGameModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "services/analytics/AnalyticsController.h"
#include "story/diary/DiaryBookUI.h"
#include "story/diary/FlipDiary.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Story
{
using namespace App;
using namespace Levels;
using namespace Modes;
using Screens::EScreenState;
using Screens::FadeScreenController;
using Services::AnalyticsController;

REGISTER_COMPONENT(DiaryUI);

namespace
{
constexpr float FadeTime = 0.5f;
constexpr float ClosingSpeed = 1.3f;

// Location types that are not listed have no condition of their own and count as open.
bool IsEventOpen(ELocationType type)
{
    switch (type)
    {
    case ELocationType::Special_Clinic: return SpecialClinicModeController::CanLoadLevel();
    case ELocationType::Special_Zoo: return SpecialZooModeController::CanLoadLevel();
    case ELocationType::Special_Paris: return SpecialParisModeController::CanLoadLevel(true, false);
    default: return true;
    }
}

/// The current location's page shows pictures chosen in code, which warming its template cannot know of: the
/// location's character and the letters of its open level.
void WarmCurrentLocationPage()
{
    // Takes the same level as OpenCurrentLocationPage() does by default: the current manager's, or
    // the simple one's when there is none. Without a level or its location nothing is warmed.
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (!manager)
        manager = ApplicationController::SimpleLevelsManager();
    const LevelItem* level = manager ? manager->CurrentLevel() : nullptr;
    if (!level || !level->LevelLocation())
        return;
    const SpriteDataConfigs* sprites = SpriteDataConfigs::Instance();
    const int location = level->LevelLocation()->LocationIndex();
    std::vector<TexturePtr> pictures{sprites->GetDiaryCharacter(location, true).GetTexture()};
    for (const char16_t letter : level->Letters)
        pictures.push_back(sprites->GetLetterSprite(letter).GetTexture());
    Renderer::Warm(pictures);
}
} // namespace

void DiaryUI::BindScreen(Fields& fields)
{
    fields.Required("diaryBook", _diaryBookUi);
    fields.Required("book", _book);
    fields.Required("bookAnimators", _bookAnimators);
    fields.Required("bookAnimatorReceiver", _bookAnimatorReceiver);
    fields.Required("view", _view);
    fields.Required("cameraSizeCurve", _cameraSizeCurve);
}

void DiaryUI::Start()
{
    _bookAnimatorReceiver->onEvent.Add(this, &DiaryUI::OnBookAnimatorEventsHandler);
    Screen::resized.Add(this, &DiaryUI::FitCamera);
}

void DiaryUI::Show(bool animated, bool force)
{
    // A wrapper only stands in for the loaded screen, so the call is passed on to that.
    if (IsResourcesWrapper())
        return Load()->Show(animated, force);
    if (ScreenState() != EScreenState::CLOSE && !force)
        return;
    // Drops the request of an earlier opening, which ChooseOpeningPage() would otherwise follow
    // again.
    _locationItem.reset();
    // The book comes once the screen has faded: that is time to read its pictures.
    Renderer::PreloadTemplates({"Diary/Diary", "Diary/LocationPage", "Diary/ComicsPage"});
    WarmCurrentLocationPage();
    AnalyticsController::TrackBookOpened();
    FadeScreenController::Instance()->FadeIn(
        FadeTime, true, Guarded(this, [this, animated] { IResourcesScreen::Show(animated, false); }));
}

void DiaryUI::Show(const LocationItem* location, bool isComplete, bool animated, bool force)
{
    // The request is stored after Show(), which clears it, and is read only when the animator
    // reports "shown".
    Show(animated, force);
    Load()->_locationItem = PageRequest{location, isComplete};
}

void DiaryUI::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    FitCamera();
    _diaryBookUi->Initialize(_book);
    SetScreenState(EScreenState::OPENING);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    GameEventsManager::LogActionHandler(EGameAction::Diary_Open);
    AnalyticsController::TrackWindowShow(EScreenId::Diary);
    // Kept for OnAfterHide(), which reports the hiding together with this time.
    _showTime = Clock::UtcNow();
}

void DiaryUI::OnAfterShow()
{
    // The animators are off since the book last opened or hid, so they are enabled before they get
    // a trigger.
    SetStatusAnimators(true);
    SetTriggerAnimators("Show");
    SoundManager::PlaySound(ESound::book_falls_on_table);
    // Lifts the fade that Show() put up.
    FadeScreenController::Instance()->FadeOut(FadeTime);
}

void DiaryUI::OnAfterHide()
{
    _canAction = false;
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(EScreenId::Diary, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        GameEventsManager::LogActionHandler(EGameAction::Diary_Close);
    }
    IResourcesScreen::OnAfterHide();
    // Until this state is set, Show() without force does nothing.
    SetScreenState(EScreenState::CLOSE);
}

void DiaryUI::FitCamera()
{
    const Vec2 screen = Screen::Size();
    // The curve is read at height over width, and its value divides the size: a screen of 1000 by
    // 2000 reads it at 2, and a value of 1.25 there draws the table at 0.8.
    _view->SetLocalScale(1 / _cameraSizeCurve.Evaluate(screen.y / screen.x));
}

void DiaryUI::SetStatusAnimators(bool on)
{
    for (const auto& animator : _bookAnimators)
        animator->SetEnabled(on);
}

void DiaryUI::SetTriggerAnimators(std::string_view name)
{
    for (const auto& animator : _bookAnimators)
        animator->SetTrigger(name);
}

void DiaryUI::OnBookAnimatorEventsHandler(const std::string& text)
{
    if (text == "shown")
    {
        SetTriggerAnimators("Open");
        // The page is chosen now, but its opening is handed to the executor together with this
        // screen as the owner.
        CoroutineExecutor::Perform(ChooseOpeningPage(), 0, this);
    }
    else if (text == "opened")
    {
        // The book is at rest: the animators go off until Close() needs them, and taps count from
        // here on.
        SetStatusAnimators(false);
        _canAction = true;
        SetScreenState(EScreenState::OPEN);
    }
}

// Picks by priority: a requested location, then the comic when the player is in a location, then
// new clothes, then the current location. It returns an action, so the choice is made here and the
// page opens when the caller runs it.
Action DiaryUI::ChooseOpeningPage()
{
    // The request is copied into the action, so clearing _locationItem later does not disturb it.
    // A completed location opens without focus on the current level.
    if (_locationItem)
        return [this, request = *_locationItem]
        { OpenLocationPage(request.location, !request.isComplete, request.isComplete, true, true); };
    if (GameStateController::Instance()->InLocation)
        return [this] { OpenComicsPage(true, true); };
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::clothes_new, false, EPrefsScope::Global))
    {
        // Cleared only when this branch is taken, so new clothes passed over for a location or the
        // comic are still shown at a later opening.
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::clothes_new, false, EPrefsScope::Global);
        return [this] { OpenPageByType(EDiaryPageType::CLOTHES); };
    }
    return [this] { OpenCurrentLocationPage(false, true, true, true); };
}

void DiaryUI::OpenCurrentLocationPage(bool justSimple, bool focusCurrentLevel, bool animated, bool withFakePages)
{
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    // With `justSimple`, the simple levels win even while another manager is current.
    if (justSimple || !manager)
        manager = ApplicationController::SimpleLevelsManager();
    const LevelItem* level = manager ? manager->CurrentLevel() : nullptr;
    OpenLocationPage(level ? level->LevelLocation() : nullptr, focusCurrentLevel, false, animated, withFakePages);
}

void DiaryUI::OpenLocationPage(const LocationItem* location, bool focusCurrentLevel, bool complete, bool animated,
                               bool withFakePages)
{
    // Without a location, as when there is no current level, the book looks for a page of the
    // right type instead.
    if (location)
        _diaryBookUi->OpenLocationPage(location->LocationIndex(), focusCurrentLevel, complete, animated, withFakePages);
    else
        _diaryBookUi->OpenPageByType(EDiaryPageType::LOCATION, animated, withFakePages);
}

void DiaryUI::OpenComicsPage(bool animated, bool withFakePages)
{
    constexpr auto OpenedBefore = EPlayerPrefsKey::comics_diary_page_opening;
    if (PlayerPrefsManager::GetBool(OpenedBefore, false, EPrefsScope::Language))
        return OpenLastComicsPage(animated, withFakePages);
    // Marked before the page opens and kept in the language scope, so the next call in that scope
    // takes the newest page.
    PlayerPrefsManager::SetBool(OpenedBefore, true, EPrefsScope::Language);
    OpenFirstComicsPage(animated, withFakePages);
}

void DiaryUI::OpenFirstComicsPage(bool animated, bool withFakePages)
{
    _diaryBookUi->OpenComicsPage(true, animated, withFakePages);
}

void DiaryUI::OpenLastComicsPage(bool animated, bool withFakePages)
{
    _diaryBookUi->OpenComicsPage(false, animated, withFakePages);
}

void DiaryUI::OpenPageByType(EDiaryPageType type)
{
    _diaryBookUi->OpenPageByType(type, true, true);
}

void DiaryUI::OnCloseClick()
{
    // Close() makes the same test, but here it also keeps a tap that does nothing out of the
    // statistics.
    if (ScreenState() != EScreenState::OPEN || !_canAction)
        return;
    AnalyticsController::TrackButtonClick(EScreenId::Diary, EButtonId::Close);
    Close();
}

// Shuts the book, covers the screen, hides the diary and then runs the callback, in that order.
// Without a callback, the fade is lifted here.
void DiaryUI::Close(Action callback)
{
    // The state stays OPEN while the book shuts.
    if (ScreenState() != EScreenState::OPEN || !std::exchange(_canAction, false))
        return;
    // OnBookAnimatorEventsHandler() switched the animators off once the book was open.
    SetStatusAnimators(true);
    SetTriggerAnimators("Close");
    SoundManager::PlaySound(ESound::book_closing);
    if (!callback)
        // What the book uncovers has stood still behind it, so the first tap on it counts.
        callback = [] { FadeScreenController::Instance()->FadeOut(FadeTime, 0, nullptr, true); };

    const Action covered = Guarded(this,
                                   [this, callback]
                                   {
                                       // Hidden only when the fade covers the screen, so the diary
                                       // is not seen to vanish; the callback comes after, as it
                                       // may lift the fade or open a scene.
                                       Hide();
                                       callback();
                                   });
    _diaryBookUi->Close([covered] { FadeScreenController::Instance()->FadeIn(FadeTime, true, covered); }, ClosingSpeed);
}

// Returns to the level if it is the one being played, and otherwise opens it, provided that its
// event is open and lives allow it. `level` is kept as a bare pointer until the book is shut and
// the screen covered, so it must live that long.
void DiaryUI::LoadLevel(LevelItem* level)
{
    if (!_canAction)
        return;
    const GameStateController& state = *GameStateController::Instance();
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (state.InGamePlay && manager && level->Equals(manager->CurrentLevel()))
    {
        // The game is still there behind the location, so it is enough to switch screens and shut
        // the book; the null action makes Close() lift the fade itself.
        if (state.InLocation)
            GameScreenManager::Instance()->SwitchToGameScreen(false, true);
        return Leave(true, nullptr);
    }

    const ELocationType type = level->LevelLocation()->LocationType();
    if (!IsEventOpen(type))
        return;
    // A refusal leaves the diary open, since nothing has been closed yet.
    if (IsSpecialLocation(type) && !SpecialModeLivesController::CanLoadLevel(false, nullptr))
        return NarrativeController::ShowSpecialLevelNoLives();
    // From the menu there is no level to forfeit, so the exit check is skipped.
    Leave(state.InMenu || SpecialGameModeController::CanExitFromScene(),
          [level]
          {
              AnalyticsController::TrackBookStartLevel(level);
              ApplicationController::Instance()->OpenGameScreen(level, level->IsCompleted(), true);
          });
}

// Opens a location through its last level, with the flag that LoadLevel() fills from IsCompleted()
// set to true. Special locations do not react.
void DiaryUI::LoadLocation(const LocationItem* location)
{
    if (!_canAction || IsSpecialLocation(location->LocationType()))
        return;
    Leave(SpecialGameModeController::CanExitFromScene(),
          [location]
          {
              AnalyticsController::TrackBookTapChar(location->LocationIndex());
              ApplicationController::Instance()->OpenGameScreen(location->GetLastLevelItem(), true, true);
          });
}

void DiaryUI::Leave(bool isFree, Action openScene)
{
    const Action leave = Guarded(this,
                                 [this, openScene]
                                 {
                                     OnHide(nullptr);
                                     Close(openScene);
                                 });
    // If the exit has to be checked, the diary stays open and usable until the controller runs
    // `leave`.
    if (isFree)
        leave();
    else
        SpecialGameModeController::CheckExitAction(leave);
}
} // namespace VELKO::Story
