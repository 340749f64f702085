#pragma once

#include "engine/scene/Component.h"

namespace VELKO::App
{
/// Marks an object as a part of the sound mix; it has no behaviour.
class SoundMixerItem : public Component
{
};
} // namespace VELKO::App
