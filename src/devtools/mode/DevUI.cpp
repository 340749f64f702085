/*
 * Creates and keeps the single object that holds the developer-mode state, together with its
 * canvas and panel view. The static queries go through Instance, which creates the object on
 * demand until the application quits. On creation the starting mode is taken from the build
 * settings or the marker file and applied through SetIsActive, which drives the diagnostic logs,
 * the component, the panel object and the panel's visibility together.
 */
#include "devtools/mode/DevUI.h"

#include "app/build_settings/CustomBuildPipelineSettings.h"
#include "app/remote_config/RemoteConfigController.h"
#include "devtools/mode/DebugProperties.h"
#include "devtools/panel/DevPanel.h"
#include "engine/gui/GuiView.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/MonetizationController.h"
#include "monetization/offers/UIBaseSpecialOfferScreen.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "services/links/FirebaseDynamicLinksController.h"
#include "services/startup/FirebaseMessagingController.h"

namespace VELKO::DevTools
{
REGISTER_COMPONENT(DevUI);

namespace
{
/// The diagnostic switches that start on: a release build has them on only in developer mode.
void SetDiagnosticLogs(bool developerMode)
{
    const bool on = developerMode || DiagnosticLogsAtStart;
    for (bool* enabled :
         {&App::RemoteConfigController::EnableLogs, &Services::FirebaseDynamicLinksController::EnableLogs,
          &Services::FirebaseMessagingController::EnableLogs, &Ads::AdsManager::EnableLogs,
          &Ads::MonetizationController::EnableLogs, &Shop::SpecialOfferPopup::EnableLogs,
          &Words::SelectorLettersController::EnableLogs})
        *enabled = on;
}
} // namespace

Ref<DevUI> DevUI::Instance()
{
    Initialize();
    return _instance;
}

void DevUI::Initialize()
{
    if (!_instance && !_isShuttingDown)
        GameObject::Create("_DevUI")->AddComponent<DevUI>();
}

bool DevUI::IsDeveloperMode()
{
    // Instance() runs first, so _instance is dereferenced only when it exists; after quitting the
    // answer is false.
    return Instance() && _instance->_isActive;
}

bool DevUI::IsPanelOpen()
{
    return Instance() && _instance->_isVisible;
}

void DevUI::SetIsActive(bool active)
{
    // Only a change: a switch flipped in the panel or by a test stays as it was set.
    if (active != std::exchange(_isActive, active))
        SetDiagnosticLogs(active);
    SetEnabled(active);
    // The panel view is used unchecked, so it must have been instantiated before the first call.
    _panelView->Owner()->SetActive(active);
    if (!active)
        SetIsVisible(false);
}

void DevUI::SetIsVisible(bool visible)
{
    _isVisible = visible;
    if (_devCanvas)
        _devCanvas->SetEnabled(visible);
}

void DevUI::OnCreate()
{
    // A second DevUI removes its own object and leaves the registered one untouched.
    if (_instance && _instance != this)
        return Destroy(Owner());

    _instance = this;
    DontDestroyOnLoad(Owner());
    _devCanvas = Instantiate<Canvas>("DevTools/DevCanvasUI", Owner());
    _panelView = Instantiate(DevPanel::GUI_SKIN_PATH, Owner())->GetComponentInChildren<GuiView>();

    const auto build = App::CustomBuildPipelineSettings::Instance();
    // Either source is enough. The result goes back through the setter, so a build that enables
    // developer mode also leaves the marker file behind.
    DebugProperties::SetIsEnableByDefault((build && build->DevUI()) || DebugProperties::CheckEnableByDefaultFile());
    SetIsActive(DebugProperties::IsEnableByDefault());
}

void DevUI::OnApplicationQuit()
{
    if (_instance)
        Destroy(_instance->Owner());
    _instance = nullptr;
    // Without this flag, a late IsDeveloperMode call during shutdown would create the object
    // again.
    _isShuttingDown = true;
}
} // namespace VELKO::DevTools
