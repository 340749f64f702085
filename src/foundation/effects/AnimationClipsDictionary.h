#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// The lengths of an object's animations in seconds, by the hash of the state's name.
struct AnimationClipsDictionary : std::map<int, float>
{
};

/// Reads "DeployObject:1.2 UpgradeObject1:1.5".
bool ParseField(Fields& fields, std::string_view text, AnimationClipsDictionary& clips);
} // namespace VELKO
