#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// Holds the developer-mode switch for the whole run, and is enabled exactly while it is on.
class DevUI : public Component
{
public:
    static constexpr float NativeWidth = 400;
    static constexpr float NativeHeight = 600;
    static constexpr float PanelWidth = 350;
    static constexpr float PanelHeight = 600;

    /// Created on first use; empty once the application quits.
    static Ref<DevUI> Instance();
    static void Initialize();
    /// These two are false once the application quits.
    static bool IsDeveloperMode();
    static bool IsPanelOpen();

    bool IsActive() const { return _isActive; }
    /// Switching off also closes the panel.
    void SetIsActive(bool active);
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible);

    void OnCreate() override;
    void OnApplicationQuit() override;

private:
    static inline Ref<DevUI> _instance;
    static inline bool _isShuttingDown = false;

    bool _isActive = false;
    bool _isVisible = false;
    /// Keeps touches on the open panel from the game.
    Ref<Canvas> _devCanvas;
    Ref<Graphic> _panelView;
};
} // namespace VELKO::DevTools
