#include "devtools/mode/DevUI.h"

#include "app/build_settings/CustomBuildPipelineSettings.h"
#include "devtools/mode/DebugProperties.h"
#include "devtools/panel/DevPanel.h"
#include "engine/gui/GuiView.h"

namespace VELKO::DevTools
{
REGISTER_COMPONENT(DevUI);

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
    return Instance() && _instance->_isActive;
}

bool DevUI::IsPanelOpen()
{
    return Instance() && _instance->_isVisible;
}

void DevUI::SetIsActive(bool active)
{
    _isActive = active;
    SetEnabled(active);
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
    if (_instance && _instance != this)
        return Destroy(Owner());

    _instance = this;
    DontDestroyOnLoad(Owner());
    _devCanvas = Instantiate<Canvas>("DevTools/DevCanvasUI", Owner());
    _panelView = Instantiate(DevPanel::GUI_SKIN_PATH, Owner())->GetComponentInChildren<GuiView>();

    const auto build = App::CustomBuildPipelineSettings::Instance();
    DebugProperties::SetIsEnableByDefault((build && build->DevUI()) || DebugProperties::CheckEnableByDefaultFile());
    SetIsActive(DebugProperties::IsEnableByDefault());
}

void DevUI::OnApplicationQuit()
{
    if (_instance)
        Destroy(_instance->Owner());
    _instance = nullptr;
    _isShuttingDown = true;
}
} // namespace VELKO::DevTools
