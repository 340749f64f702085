/*
 * Slides the location's top bar and its garland in and out, each through its own sequence, so that
 * one can move without stopping the other. Both rest at anchor zero and go away to the shared
 * _hiddenPos, where the alpha of their canvas groups hides them. The score is read from
 * CurrentPlay when the bar is set up or enabled, and follows the player data's score event in
 * between. Start subscribes to the buttons and events, and needs the fields that Bind fills.
 */
#include "levels/screen/UILocationTopBar.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/screen/GameScreenManager.h"
#include "screens/settings/UISettingsScreen.h"
#include "screens/top_bar/TopBarDiaryButtonUI.h"
#include "screens/tutorial/UITutorScreen.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(UILocationTopBar);

namespace
{
constexpr float ShowTime = 0.5f;
constexpr float HideTime = 0.75f;
constexpr float FlowersTime = 0.5f;

/// Takes no time unless it is animated; then it calls back at once too.
Sequence Slide(const Object* owner, GameObject* object, Vec2 position, bool animated, float duration, Action onEnd)
{
    // Without animation onEnd runs before this returns, so a callback given to Show or Hide must
    // be ready to run inside that call. The empty sequence then stands for a slide that is already
    // over.
    if (animated)
        return Sequence(owner).Append(Tweens::AnchorPos(object, position, duration)).OnComplete(std::move(onEnd));
    object->SetAnchoredPosition(position);
    Invoke(onEnd);
    return {};
}
} // namespace

void UILocationTopBar::Initialize(const LocationItem* location)
{
    _scoreCount->SetNumber(CurrentPlay::Stars());
    // A location type without an icon keeps the sprite that was there; find, unlike operator[],
    // adds no empty entry to the map.
    if (const auto icon = _scoreImages.find(location->LocationType()); icon != _scoreImages.end())
        _scoreImage->SetSprite(icon->second);
}

void UILocationTopBar::OnEnableScreen()
{
    _scoreCount->SetNumber(CurrentPlay::Stars());
    _switchGameButton->Owner()->SetActive(GameScreenManager::CanSwipeToGame(false));
}

void UILocationTopBar::Show(bool animated, Action callback)
{
    // A slide still under way is stopped first, or two tweens would move the same container.
    _panelSequence.Kill();
    // Hide ends at alpha 0, so the bar must be made visible again before it slides in.
    _canvasGroup->SetAlpha(1);
    // Taps stay blocked until onShown, when the bar has arrived.
    CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup, false);
    const auto onShown = [this, callback]
    {
        CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup, true);
        Invoke(callback);
    };
    _panelSequence = Slide(this, _topBarContainer, Vec2(0), animated, ShowTime, onShown);
}

void UILocationTopBar::Hide(bool animated, Action callback)
{
    _panelSequence.Kill();
    CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup, false);
    const auto onHidden = [this, callback]
    {
        // Cleared only at the end, so that the bar is still seen while it slides out.
        _canvasGroup->SetAlpha(0);
        Invoke(callback);
    };
    _panelSequence = Slide(this, _topBarContainer, _hiddenPos, animated, HideTime, onHidden);
}

void UILocationTopBar::ShowTopFlowers(bool animated)
{
    _flowersSequence.Kill();
    _flowersCanvasGroup->SetAlpha(1);
    // Each show starts again from _hiddenPos, even if the garland was halfway, whereas Show moves
    // the bar on from where it stands.
    _topFlowersContainer->SetAnchoredPosition(_hiddenPos);
    _flowersSequence = Slide(this, _topFlowersContainer, Vec2(0), animated, FlowersTime, nullptr);
}

void UILocationTopBar::HideTopFlowers(bool animated)
{
    _flowersSequence.Kill();
    _flowersSequence = Slide(this, _topFlowersContainer, _hiddenPos, animated, FlowersTime,
                             [this] { _flowersCanvasGroup->SetAlpha(0); });
}

GameObject* UILocationTopBar::DiaryTargetTransform() const
{
    return _diaryButton->TargetTransform();
}

void UILocationTopBar::PlayDiaryButtonComplete()
{
    if (Owner()->ActiveInHierarchy())
        _diaryButton->PlayBookIn();
}

void UILocationTopBar::PlayDiaryTutorial()
{
    Screens::UITutorScreen::Instance()->Show(_diaryButton->Owner(), "", nullptr,
                                             Guarded(this, [this] { _diaryButton->OnButtonClick(); }));
}

void UILocationTopBar::OnChanceScore(int stars, bool update)
{
    // With update false the old number stays until Initialize or OnEnableScreen reads the stars
    // afresh, or a later event comes with update true.
    if (update)
        _scoreCount->SetNumber(stars);
}

void UILocationTopBar::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::Diary_GetItem)
        PlayDiaryButtonComplete();
}

void UILocationTopBar::OnSettingsButtonClick()
{
    ButtonFeedback::Light(EScreenId::Location, EButtonId::Settings);
    Screens::UISettingsScreen::Instance()->Show();
}

void UILocationTopBar::OnSwitchGameButtonClick()
{
    ButtonFeedback::Light(EScreenId::Location, EButtonId::Level);
    GameScreenManager::Instance()->SwitchToGameScreen(true, true);
}

void UILocationTopBar::Bind(Fields& fields)
{
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("topBarContainer", _topBarContainer);
    fields.Required("hiddenPos", _hiddenPos);
    fields.Required("flowersCanvasGroup", _flowersCanvasGroup);
    fields.Required("topFlowersContainer", _topFlowersContainer);
    fields.Required("settingsButton", _settingsButton);
    fields.Required("diaryButton", _diaryButton);
    fields.Required("switchGameButton", _switchGameButton);
    fields.Required("scoreCount", _scoreCount);
    fields.Required("scoreImage", _scoreImage);
    fields.ForEach("ScoreImage",
                   [this](Fields& record)
                   {
                       // The type is read first because it is the key of the sprite's slot; a
                       // second record of the same type writes to the same slot.
                       ELocationType type = ELocationType::None;
                       record.Required("locationType", type);
                       record.Required("sprite", _scoreImages[type]);
                   });
}

void UILocationTopBar::Start()
{
    _settingsButton->onClick.Add(this, &UILocationTopBar::OnSettingsButtonClick);
    _switchGameButton->onClick.Add(this, &UILocationTopBar::OnSwitchGameButtonClick);
    App::ApplicationController::PlayerDataManager()->onChangeScore.Add(this, &UILocationTopBar::OnChanceScore);
    GameEventsManager::onHappenedSceneAction.Add(this, &UILocationTopBar::OnGameEventHandler);
}
} // namespace VELKO::Levels
