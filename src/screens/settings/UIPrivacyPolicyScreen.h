#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Screens
{
/// The privacy policy read in the game, for a desktop whose browser does not open it.
class UIPrivacyPolicyScreen : public IResourcesPopupScreen<UIPrivacyPolicyScreen>
{
public:
    /// `page` is the policy's page as it ships, whose text the popup shows.
    void ShowPage(const std::string& page);
    using IResourcesPopupScreen::Show;

    /// The words of a page of ours, with its headings in bold: tags and the head go, blocks become lines.
    static std::string PageText(std::string_view html);

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

private:
    Ref<Text> _policyText;
};
} // namespace VELKO::Screens
