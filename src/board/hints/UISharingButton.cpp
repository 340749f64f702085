/*
 * Offers to share a picture of the game and replaces the base class's slide with a "Show"
 * animation. Visibility depends on ScreenSharingUI alone, and is checked on a level reset, at the
 * start and when either of its two states changes.
 */
#include "board/hints/UISharingButton.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/scaling/CamerasController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "screens/sharing/ScreenSharingUI.h"

namespace VELKO::Board
{
using Screens::ScreenSharingUI;

REGISTER_COMPONENT(UISharingButton);

void UISharingButton::ResetStatus(const Levels::LevelItem* level)
{
    // The container is scaled to nothing before the base class can activate the panel, so it is
    // not seen ahead of its animation.
    _containerPanel->SetLocalScale(0);
    UIBaseGameHelpButton::ResetStatus(level);
}

void UISharingButton::OnButtonClick()
{
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::Share);
    const std::vector cameras = {CamerasController::GetCamera(ECameraType::GAME),
                                 CamerasController::GetCamera(ECameraType::UI)};
    ScreenSharingUI::Instance()->Show(cameras);
}

void UISharingButton::CheckVisibility(const Levels::LevelItem*)
{
    _coinsPanel->SetActive(false);
    if (ScreenSharingUI::CanShown())
        SetPresent(true, nullptr, nullptr);
    else
        _mainPanel->SetActive(false);
}

void UISharingButton::PlayMove(bool, Action)
{
    PlayAnimState("Show");
    ResetIdleTimer();
}

void UISharingButton::Bind(Fields& fields)
{
    UIBaseGameHelpButton::Bind(fields);
    fields.Required("coinsPanel", _coinsPanel);
    fields.Required("coinsText", _coinsText);
}

void UISharingButton::OnCreate()
{
    UIBaseGameHelpButton::OnCreate();
    // The argument is ignored and the state asked for anew. The base name is spelled out because
    // this class's own CheckVisibility hides the overload without a level.
    const auto refresh = [this](bool) { UIBaseGameHelpButton::CheckVisibility(); };
    ScreenSharingUI::onChangeRewardState.Add(this, refresh);
    ScreenSharingUI::onChangeShownState.Add(this, refresh);
}

void UISharingButton::Start()
{
    _coinsText->SetNumber(App::RemoteConfigValues::coins_for_share_screen());
    UIBaseGameHelpButton::CheckVisibility();
}
} // namespace VELKO::Board
