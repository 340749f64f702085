#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Board
{
class IEffectItem;

VELKO_ENUM(EEffect, std::uint8_t, NONE = 0, COINS_2 = 54, COINS_3 = 55);

/// Plays short celebrations over the whole screen. A scene gets one by including "Board/Effects/FullScreen".
class EffectsManager : public SceneSingleton<EffectsManager>
{
public:
    /// An effect without an item shows nothing and never calls back.
    void Play(EEffect effect, Action callback = nullptr);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Canvas> _mainCanvas;
    Ref<Canvas> _fadeCanvas;
    Ref<CanvasGroup> _fadeCanvasGroup;
    std::map<EEffect, Ref<IEffectItem>> _effects;
};
} // namespace VELKO::Board
