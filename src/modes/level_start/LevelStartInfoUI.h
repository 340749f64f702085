#pragma once

#include "foundation/screens/IResourcesScreen.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Modes
{
class BaseLevelStartInfoUI;
class LevelStartLevelPointsUI;

/// The intro that covers the loading of a level or a location. It goes on once it is allowed to and the player has
/// tapped, or a second has passed; a level of an event waits for its start button instead.
class LevelStartInfoUI : public Screens::IResourcesScreen<LevelStartInfoUI>
{
public:
    /// Whether the player tapped during the last intro.
    static inline bool WasSkipped = false;
    /// An event level's intro, from its show until its closing part has hidden it: it waits for its start button.
    static bool IsWaitingForStart();

    using IResourcesScreen::Show;
    /// `invokeCallback` runs when the closing part starts, and `finishCallback` near its end.
    void Show(Levels::LevelItem* level, bool isRestart, bool allowSkip, Action invokeCallback, Action finishCallback);
    void Show(Levels::LocationItem* location, bool allowSkip, Action invokeCallback, Action finishCallback);
    /// Tells the intro that loading is done.
    void SetAllowSkip();
    /// Whether an intro is on the screen, from its opening to the end of its closing part.
    static bool IsShowing();

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    void SetLocationInfo(const Levels::LocationItem& location);
    void SetLevelInfo(Levels::LevelItem& level);
    void SetLevelNumber(const Levels::LevelItem& level);
    void SetBackdrop(int locationIndex);
    void HideLevelInfos();
    void ResetAnimation();
    void SetParticlesActive(bool active);

    void StartIntro(bool withStartButton, bool allowSkip, Action invokeCallback, Action finishCallback);
    Task IntroRoutine(bool withStartButton, Action invokeCallback, Action finishCallback);
    void OnShowComplete(bool withStartButton);
    void PlayClosing(Action finishCallback);
    void OnClosed();
    void OnSkipClick();
    void OnStartButtonClick();

    Ref<Canvas> _canvas;
    Ref<Image> _backImage;
    Ref<CanvasGroup> _bottomCanvasGroup;
    Ref<GameObject> _levelNumberPanel;
    Ref<Text> _levelNumberText;
    Ref<Text> _levelNameText;
    Ref<Animator> _animator;
    Ref<Button> _skipButton;
    Ref<Button> _startButton;
    Ref<Animator> _startButtonAnimator;
    float _skipAnimationSpeed = 3;
    Ref<LevelStartLevelPointsUI> _levelPoints;
    std::map<Levels::ELevelType, Ref<BaseLevelStartInfoUI>> _levelInfos;
    std::vector<Ref<GameObject>> _particles;

    Sequence _sequence;
    bool _skipTapped = false;
    bool _allowSkip = false;
    bool _readyForTap = false;
    float _animationsTimeScale = 1;
};
} // namespace VELKO::Modes
