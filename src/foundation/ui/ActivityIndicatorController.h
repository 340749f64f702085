#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VELKO
{
/// Dims the screen and stops input while an answer is awaited. Its template is "App/ActivityIndicator".
class ActivityIndicatorController : public SceneSingleton<ActivityIndicatorController>
{
public:
    void LaunchIndicator();
    void StopIndicator(bool immediately = false);

    void Bind(Fields& fields) override;

private:
    void SetShown(bool shown);

    Ref<Canvas> _canvas;
    Ref<Graphic> _fadeImage;
    Sequence _fadeSequence;
};
} // namespace VELKO
