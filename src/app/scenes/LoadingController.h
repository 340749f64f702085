#pragma once

#include "engine/Engine.h"

namespace VELKO::App
{

/// The boot screen: starts the services and fills its bar, from grey to colour, while the menu loads.
class LoadingController : public Component
{
public:
    void SetProgress(float progress);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Start() override { StartTask(Boot()); }

private:
    /// A stage of the bar. It ends when its waiter is content or its time is up.
    struct WaiterModel
    {
        float Percents;
        float Time;
        std::function<bool()> Waiter;
    };

    static void CheckQuality();
    static void Initialize();
    static std::vector<WaiterModel> CreateStages(const SceneOperation& menuLoad);
    Task Boot();

    std::vector<Ref<Graphic>> _grayImages;
    Ref<Text> _progressText;
    Ref<Slider> _progressBar;
};

} // namespace VELKO::App
