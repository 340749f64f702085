#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/EGameAction.h"
#include "screens/top_bar/TopBarScoreUI.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Screens
{

/// Closes a finished level, location or game over a still picture of it. The caller has paid the reward already, and
/// its callback leaves the screen, which never hides itself.
class UILevelEndScreen : public IResourcesScreen<UILevelEndScreen>
{
public:
    /// Paces the interstitial at level ends. True when it takes charge, and then it runs the callback itself.
    static bool ShowAdsAfterLevelIfNeeded(const Levels::LevelItem* levelItem, Action callback);

    void Show(Levels::LevelItem* levelItem, bool isLocationEnd, bool isEndGame, Action continueCallback, int coins,
              int score, TexturePtr renderTexture);
    using IResourcesScreen::Show;
    void Hide(bool animated = true, bool force = false) override;

    void OnCreate() override;
    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override { SetScreenState(EScreenState::CLOSING); }
    void OnAfterHide() override;

private:
    static void OnGameEventHandler(EGameAction action, const ActionData& data);

    Levels::ELocationType LocationType() const;
    void CheckScores();
    void CheckDictionary();
    void RunFinishSequence(bool isEndGame);
    void ShowEndPopup(bool isEndGame);
    void OnScreenResized();
    void ShowContinuePanel();
    void RaiseOfferButton(Button* button);
    void ShowScoreCount();
    void ShowDictionaryPanel();
    void HideAllPopups();

    void Continue();
    void OnContinueClick();
    void OnStickerClick();
    void OnRateUsClick();
    void OnGoToStoryModeButtonClick();
    void OnDictionaryButtonClick();
    void DoubleCoinsByRewardOnClick();

    /// Counts eligible level ends up to zero, where the next interstitial is due.
    static inline std::optional<int> _ignoreInterCountLevels;

    Ref<Image> _fadeImage;
    float _fadeValue = 0.8f;
    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> _levelEndPopupRootTransform;
    std::string _locationEndPopupResourcesPath;
    std::map<Levels::ELocationType, std::string> _endPopupResources;
    Ref<GameObject> _endGame;
    Ref<GameObject> _continueButtonPanel;
    Ref<Button> _backButton;
    Ref<Button> _rateUsButton;
    Ref<Button> _storyModeButton;
    Ref<Button> _getStickerButton;
    Ref<Button> _doubleCoinsByRewardButton;
    Ref<RawImage> _bakedGameScreen;
    Ref<CanvasGroup> _scoreCountGroup;
    Ref<Text> _scoreCountText;
    Ref<Image> _scoreImage;
    ScoreImages _scoreImages;
    Ref<CanvasGroup> _dictionaryPanel;
    Ref<Button> _dictionaryButton;

    Levels::LevelItem* _levelItem = nullptr;
    int _coins = 0;
    int _scores = 0;
    bool _isLocationEnd = false;
    bool _useDoubleCoins = false;
    Action _continueCallback;
    Ref<GameObject> _currentEndPopup;
    Sequence _scoreSequence;
    Sequence _storyModeSequence;
    Sequence _rateUsSequence;
    Sequence _continueSequence;
    Sequence _raiseSequence;
    Sequence _pulseSequence;
    Tween _dictionaryTween;
};

} // namespace VELKO::Screens
