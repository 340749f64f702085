#pragma once

#include "engine/scene/SceneManager.h"

namespace VELKO::App
{
/// Replaces the whole set of scenes by another scene.
class ScenesController
{
public:
    static void LoadMenu(bool /*withFade*/, bool /*manualFadeOut*/) { SceneManager::LoadSceneAsync("L1_Menu"); }
};
} // namespace VELKO::App
