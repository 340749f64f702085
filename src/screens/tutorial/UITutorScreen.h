#pragma once

#include "foundation/screens/IResourcesScreen.h"

namespace VELKO
{
class UITutorialFingerController;
}

namespace VELKO::Screens
{
class UITutorInfoPanel;

/// Dims the screen and lifts a copy of one element above the dimming, so that only that can be tapped.
class UITutorScreen : public IResourcesScreen<UITutorScreen>
{
public:
    using InitCallback = std::function<void(GameObject* copy)>;

    /// The copy is made from the target's template. A request while the overlay is not closed is dropped.
    void Show(GameObject* target, const std::string& text, const InitCallback& initCallback, Action finishCallback);
    using IResourcesScreen::Show;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    GameObject* CreateTargetItem(GameObject* target);
    Vec2 GetPositionForTargetTransform(GameObject* target) const;
    void OnButtonClick();
    void ShowScreen();
    void HideScreen();

    Ref<Graphic> _fadeImage;
    float _fadeValue = 0.8f;
    Ref<GameObject> _rootTargetItems;
    Prefab<Button> _baseButton;
    Ref<UITutorInfoPanel> _infoPanel;
    Ref<UITutorialFingerController> _tutorialFingerForItem;

    Ref<GameObject> _createdItem;
    Action _finishCallback;
    Sequence _screenSequence;
};
} // namespace VELKO::Screens
