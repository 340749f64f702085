/*
 * Dims the screen and puts a copy of one element above it, with a button, a pointing finger and an
 * optional text. Show stores the request, opens the screen, which fades in through OnBeforeShow
 * and ShowScreen, and then builds the copy. A tap on the copy starts HideScreen, and OnAfterHide
 * clears up once the fade is over. The screen state ties this together, since Show accepts a
 * request only in CLOSE.
 */
#include "screens/tutorial/UITutorScreen.h"

#include "foundation/events/GameEventsManager.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "screens/tutorial/UITutorInfoPanel.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(UITutorScreen);

namespace
{
constexpr float FadeTime = 0.8f;
constexpr float FingerDelay = 1;
} // namespace

void UITutorScreen::Show(GameObject* target, const std::string& text, const InitCallback& initCallback,
                         Action finishCallback)
{
    if (ScreenState() != EScreenState::CLOSE)
        return;
    if (IsResourcesWrapper())
        return Load()->Show(target, text, initCallback, std::move(finishCallback));

    _finishCallback = std::move(finishCallback);
    // Set before Show(), because ShowScreen asks HasText whether to fade the panel in. With an
    // empty text the panel keeps the zero alpha set by the next line.
    _infoPanel->SetText(text);
    _infoPanel->Hide(false);
    Show();
    // The callback gets the copy after it has been placed and given its button, so it can still
    // adjust both.
    Invoke(initCallback, CreateTargetItem(target));
}

GameObject* UITutorScreen::CreateTargetItem(GameObject* target)
{
    // A target without a template gets an empty object of the same name: it has the place and the
    // size, but no picture of its own.
    _createdItem = target->Source() ? Instantiate(target->Source(), _rootTargetItems)
                                    : GameObject::Create(target->Name(), _rootTargetItems);
    // Both anchors sit at the centre, so the copied size is taken as it is and does not stretch
    // with the parent.
    _createdItem->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    _createdItem->SetPivot(target->Pivot());
    _createdItem->SetSize(target->Size());
    _createdItem->SetLocalPosition(GetPositionForTargetTransform(target));
    _createdItem->SetLocalScale(target->LocalScale());

    Button* button = _baseButton.Instantiate(_createdItem);
    button->Owner()->Stretch();
    button->Owner()->SetActive(true);
    button->onClick.Add(this, &UITutorScreen::OnButtonClick);

    _tutorialFingerForItem->HideFinger(true);
    _tutorialFingerForItem->Owner()->SetParent(button->Owner());
    _tutorialFingerForItem->Owner()->SetLocalPosition(Vec2(0));
    _tutorialFingerForItem->Show(true, EFingerGesture::Click, FingerDelay);
    return _createdItem;
}

Vec2 UITutorScreen::GetPositionForTargetTransform(GameObject* target) const
{
    return Canvas::ScreenToLocal(_rootTargetItems, Canvas::ScreenPosition(target));
}

void UITutorScreen::OnButtonClick()
{
    _tutorialFingerForItem->HideFinger(false);
    HideScreen();
    // Runs while the state is still CLOSING, so a Show of this screen from inside the callback is
    // dropped.
    Invoke(_finishCallback);
}

void UITutorScreen::ShowScreen()
{
    _screenSequence.Kill();
    SetScreenState(EScreenState::OPENING);
    _fadeImage->SetAlpha(0);
    if (_infoPanel->HasText())
        _infoPanel->Show(true);
    _screenSequence = Sequence(this)
                          .Append(Tweens::Fade(_fadeImage, _fadeValue, FadeTime))
                          .OnComplete([this] { SetScreenState(EScreenState::OPEN); });
}

void UITutorScreen::HideScreen()
{
    // This path calls the hide hooks itself: this one now, and OnAfterHide when the fade ends.
    OnBeforeHide();
    _screenSequence.Kill();
    if (_infoPanel->HasText())
        _infoPanel->Hide(true);
    _screenSequence =
        Sequence(this).Append(Tweens::Fade(_fadeImage, 0, FadeTime)).OnComplete([this] { OnAfterHide(); });
}

void UITutorScreen::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    // The top bar also listens to this event and takes its shop bubble away.
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    ShowScreen();
}

void UITutorScreen::OnBeforeHide()
{
    IResourcesScreen::OnBeforeHide();
    if (_createdItem)
        _createdItem->SetActive(false);
    SetScreenState(EScreenState::CLOSING);
}

void UITutorScreen::OnAfterHide()
{
    _screenSequence.Kill();
    if (_showEvent)
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    IResourcesScreen::OnAfterHide();
    if (_createdItem)
    {
        _tutorialFingerForItem->HideFinger(true);
        // The finger is a child of the copy's button by now and would be destroyed along with it.
        _tutorialFingerForItem->Owner()->SetParent(_rootTargetItems);
        // The field is emptied in the same step, so another OnAfterHide skips this block.
        Destroy(std::exchange(_createdItem, nullptr));
    }
    SetScreenState(EScreenState::CLOSE);
}

void UITutorScreen::BindScreen(Fields& fields)
{
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("fadeValue", _fadeValue);
    fields.Required("rootTargetItems", _rootTargetItems);
    fields.Required("baseButton", _baseButton);
    fields.Required("infoPanel", _infoPanel);
    fields.Required("tutorialFingerForItem", _tutorialFingerForItem);
}
} // namespace VELKO::Screens
