#pragma once

#include "app/localization/ELocalizationItem.h"
#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Screens
{

/// Asks before something erases the player's progress.
class LoseProgressUI : public IResourcesPopupScreen<LoseProgressUI>
{
public:
    /// The callback runs as the popup starts to hide, and is told whether the player accepted.
    void Show(App::ELocalizationItem localizationItem, std::function<void(bool)> callback);
    using IResourcesPopupScreen::Show;

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeHide() override;

private:
    void OnAcceptClick();

    Ref<Text> _messageText;
    Ref<Button> _acceptButton;
    bool _result = false;
    std::function<void(bool)> _finishCallback;
};

} // namespace VELKO::Screens
