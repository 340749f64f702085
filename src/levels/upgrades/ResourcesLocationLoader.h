#pragma once

#include "engine/scene/Template.h"

#include <functional>

namespace VELKO::Levels
{
class LocationItem;

/// Loads the template of a location's scene, and keeps the one loaded last.
class ResourcesLocationLoader
{
public:
    /// The prefab is empty when the template is missing.
    using Callback = std::function<void(Prefab<GameObject>)>;

    static constexpr std::string_view LocationUpgradesPath = "LocationUpgrades/";
    static constexpr std::string_view LocationUpgradesMockupPath = "LocationUpgrades/LocationUpgradesMockup";

    /// Gives the mock-up for a location without upgrades or without a template. With `async` the callback comes on a
    /// later frame, and only if `targetObject` is still alive.
    static void GetLocationUpgrades(const LocationItem* location, GameObject* targetObject, bool async,
                                    Callback callback);
    static void GetLocationUpgradesByPath(std::string path, GameObject* targetObject, bool async, Callback callback);
    static void LoadLocationUpgrades(const std::string& path, const Callback& callback);

private:
    static Task LoadLocationUpgradesAsync(std::string path, Callback callback);

    static inline std::string _lastPath;
    static inline Prefab<GameObject> _lastObject;
};
} // namespace VELKO::Levels
