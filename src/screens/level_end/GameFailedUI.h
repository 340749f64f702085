#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Screens
{

/// Shown over a still picture of a lost event level: play again or get lives, and one way out.
class GameFailedUI : public IResourcesScreen<GameFailedUI>
{
public:
    void Show(TexturePtr renderTexture, const std::string& descriptionText);
    using IResourcesScreen::Show;

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;

private:
    static bool CanStoryModeButton();

    void OnChangeLivesCount(int livesCount);
    void CheckLivesCount(int livesCount);
    /// The cheer with a life left; without one, when the next comes, counting down and noticing it when it does, or
    /// only that none is left when none is on its way.
    void ShowLivesState();
    void HideButtons(bool animated, Action callback = nullptr);
    void ShowCurrentButton(bool animated);

    void OnRestartButtonClick();
    void OnGetLivesButtonClick();
    void OnGoToStoryModeButtonClick();
    void OnGoToSMenuButtonClick();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _screenAnimator;
    Ref<RawImage> _backRawImage;
    Ref<Image> _fadeImage;
    float _fadeValue = 0.8f;
    Ref<Button> _restartButton;
    Ref<Button> _getLiveButton;
    Ref<Button> _storyModeButton;
    Ref<Button> _goMenuButton;
    Ref<Text> _livesCountText;
    Ref<Text> _descriptionText;
    Ref<Text> _cheerText;
    Ref<BaseUITimerText> _nextLifeTimer;
    Sequence _screenSequence;
    Sequence _currentButtonSequence;
};

} // namespace VELKO::Screens
