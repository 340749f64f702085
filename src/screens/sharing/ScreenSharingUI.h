#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO
{
class IActionHandler;
}

namespace VELKO::Screens
{

/// Shares a picture of the board, for coins once a day. The first finished shuffle unlocks it.
class ScreenSharingUI : public IResourcesPopupScreen<ScreenSharingUI>
{
public:
    static bool CanShown() { return _canShareScreen; }
    static bool CanReward();

    /// The picture is what the cameras see, each over the one before.
    void Show(const std::vector<Ref<Camera>>& cameras);
    using IResourcesPopupScreen::Show;

    /// With CanReward and CanShown.
    static inline Event<bool> onChangeRewardState;
    static inline Event<bool> onChangeShownState;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnCloseClick() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    static DateTime LastTimeSharing();
    static void SetLastTimeSharing(DateTime time);
    static void SetCanShareScreen(bool canShare);
    static void AddCoins();

    void OnShuffledHandler(IActionHandler& actionHandler);
    void CreateScreenshot(const std::vector<Ref<Camera>>& cameras);
    void OnShareButtonClick();

    static inline std::optional<DateTime> _lastTimeSharing;
    static inline bool _canShareScreen = false;

    Ref<Canvas> _whiteFadeCanvas;
    Ref<Graphic> _whiteFadeImage;
    Ref<Button> _shareButton;
    Ref<RawImage> _rawImage;
    Ref<AspectFitter> _aspectRatioFitter;
    Ref<Text> _descriptionText;

    RenderTexturePtr _renderTexture;
    /// The PNG file, made at the first share.
    std::optional<std::string> _textureData;
    bool _shared = false;
    bool _sharedForReward = false;
    Sequence _screenSequence;
    std::shared_ptr<IActionHandler> _shuffledBySessionHandler;
};

} // namespace VELKO::Screens
