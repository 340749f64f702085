#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Screens
{

/// Whether the players of one language are asked for their consent.
struct GdprConfigModel
{
    void Describe(JsonMembers& json);

    ELanguage Language = ELanguage::None;
    bool Active = false;
};

/// Asks for the player's consent at the first start.
class GdprUI : public IResourcesPopupScreen<GdprUI>
{
public:
    /// Stores the consent of a player who need not be asked.
    static bool NeedGdprAccept();
    /// A saved level counts as consent.
    static bool CheckGdprAccept();
    static std::optional<GdprConfigModel> GetCurrentGdprConfig();

    /// The callback runs as the popup starts to hide, and is told whether the player accepted. It hides the plain
    /// Show on purpose: the consent popup opens only for someone who hears the answer.
    void Show(std::function<void(bool)> callback);

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    void OnAcceptClick();
    void OnPrivacyClick();

    Ref<Button> _privacyButton;
    Ref<Button> _acceptButton;
    bool _result = false;
    std::function<void(bool)> _closeCallback;
};

} // namespace VELKO::Screens
